/*
 * Copies the shipped settings with their addresses pointed at a given server. A table names the
 * members to change; each file is read once, patched in memory and written only after all the
 * members have been found, so a missing one stops the work before anything reaches the folder.
 */
#include "services/local_assets.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "platform/files.h"
#include "platform/json.h"
#include "services/service_routes.h"

namespace qm {
namespace {

// A setting that holds an address, or a list or map of addresses.
struct Address {
  const char* asset;
  const char* member;  // a JSON pointer
  // Appended to the server's URL as it stands; an empty one leaves the URL bare.
  std::string_view path;
};

constexpr Address kAddresses[] = {
    {"Q4RNetworkData.json", "/hostProduct", "/"},
    {"Setting/ServiceHosts.json", "/probeUrl", service_path::kProbe},
    {"Setting/ServiceHosts.json", "/countryLookupHost", "/"},
    {"Setting/ServiceHosts.json", "/remoteConfigUrl", service_path::kRemoteConfig},
    {"Setting/Tybrel.json", "/collectorHost", ""},
    {"Setting/Tybrel.json", "/abGatewayHost", ""},
    {"Setting/Tybrel.json", "/probeSites", service_path::kProbe},
    {"Setting/TicTacToe.json", "/probeAddresses", service_path::kProbe},
};

OrderedJson ReadShipped(const char* asset) {
  auto settings = ParseOrderedJson(Files::Read(Assets::ShippedFolder() / asset).bytes);
  if (!settings) throw AssetError(asset, "is missing or is not JSON");
  return std::move(*settings);
}

}  // namespace

void WriteLocalAssets(const std::filesystem::path& folder, const std::string& serverUrl) {
  std::map<std::string, OrderedJson> copies;
  for (const auto& [asset, member, path] : kAddresses) {
    // Several rows may name the same file, as with the three for ServiceHosts.json. They have to
    // share one copy, or a later row would undo the changes of an earlier one.
    if (!copies.contains(asset)) copies[asset] = ReadShipped(asset);
    const OrderedJson::json_pointer pointer(member);
    if (!copies[asset].contains(pointer)) throw AssetError(asset, fmt::format("has no {}", member));
    // Walking a single text yields that text.
    for (OrderedJson& address : copies[asset][pointer]) address = serverUrl + std::string(path);
  }
  for (const auto& [asset, settings] : copies) {
    if (const auto error = Files::Replace(folder / asset, settings.dump(2) + '\n', Files::kReadableByAll)) {
      throw std::runtime_error(
          fmt::format("Cannot write {}: {}", (folder / asset).string(), error.message()));
    }
  }
}

}  // namespace qm
