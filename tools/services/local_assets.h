#pragma once

#include <filesystem>
#include <string>

namespace qm {

// Fills `folder` with copies of the shipped settings in which every host and probe is the loopback server
// at `serverUrl` (as LoopbackServer::Url gives it). The app takes the folder as `--assets`, the driver as
// `assetsFolder`. Throws std::runtime_error when a file cannot be read or written, or lacks its member.
void WriteLocalAssets(const std::filesystem::path& folder, const std::string& serverUrl);

}  // namespace qm
