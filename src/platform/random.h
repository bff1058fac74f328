#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>

namespace velmora {

/// A source of chance that repeats itself for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// From 0 up to, but never, 1.
    double fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

    /// A whole number with both ends included.
    int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        std::shuffle(std::begin(list), std::end(list), engine_);
    }

private:
    std::mt19937_64 engine_;
};

/// The app's one generator. Assign to it to replace it.
Random& chance();

} // namespace velmora
