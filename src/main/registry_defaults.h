#pragma once

namespace velmora {

/// Writes the start values and tables that the main module's screens rely on.
void writeRegistryDefaults();

} // namespace velmora
