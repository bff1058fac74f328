#pragma once

namespace velmora {

/// Sets the C allocator up for a process that shows the app: called first thing in `main`, as it holds for every
/// thread of the process.
void tuneAllocator();

} // namespace velmora
