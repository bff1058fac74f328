#pragma once

#include "registry/key.h"

/// Keys of the belts and the slot machine.
namespace velmora::key {

// Belt and medal tables
inline constexpr ListKey beltArr{"beltArr"};
inline constexpr ListKey beltcolArr{"beltcolArr"};
inline constexpr ListKey medalArr{"medalArr"};

// Each reel symbol's look and coin value, and the bag of outcomes
inline constexpr ListKey objtypeArr{"objtypeArr"};
inline constexpr ListKey objcoinArr{"objcoinArr"};
inline constexpr ListKey slotsArrO{"slotsArrO"};

// The last spin
inline constexpr NumberKey curcoins{"curcoins"};
inline constexpr NumberKey curgainedcoins{"curgainedcoins"};
inline constexpr TextKey wintype{"wintype"};
inline constexpr TextKey wintypeS{"wintypeS"};
inline constexpr TextKey curAudio{"curAudio"};

// Free spins
inline constexpr FlagKey spinautoslots{"spinautoslots"};
inline constexpr NumberKey spinautocounter{"spinautocounter"};
inline constexpr NumberKey totautospins{"totautospins"};

} // namespace velmora::key
