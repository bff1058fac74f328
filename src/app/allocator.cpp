#include "app/allocator.h"

#include <malloc.h>

namespace velmora {
namespace {

/// Allocations from this size on get pages of their own, which go back to the system as soon as they are freed.
/// Left to itself the allocator raises this threshold after the first such block is freed, and bitmaps then leave
/// holes in the heap that it cannot give back.
constexpr int ownPagesFrom = 256 * 1024;

} // namespace

void tuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
    // The threads that make bitmaps for the frames allocate little, and briefly: in heaps of their own, what they
    // free would stay with each of them, so they share the main one.
    mallopt(M_ARENA_MAX, 1);
}

} // namespace velmora
