#pragma once

// The shell's small files in the app's own folder.
namespace velmora::shell {

/// The phone number that this install signs in with.
inline constexpr const char* phoneFile = "initinfo.txt";
/// Exists once a subject module has been seen.
inline constexpr const char* subjectsSeenFile = "subfile.txt";
inline constexpr const char* socialIdFile = "vxfbuid.txt";

} // namespace velmora::shell
