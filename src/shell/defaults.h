#pragma once

namespace velmora::shell {

/// Writes what the registry holds before anybody has signed in.
void writeDefaults();

} // namespace velmora::shell
