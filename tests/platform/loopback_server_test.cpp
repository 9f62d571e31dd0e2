/*
 * Exercises the loopback HTTP server over real requests. Orders posted under /control/ set what a
 * path answers, and the second test writes local assets aimed at the server, then walks the
 * shipped JSON files and sends a HEAD request to each probe URL it finds.
 */
#include "services/loopback_server.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "platform/files.h"
#include "services/local_assets.h"
#include "support/temp_folder.h"

namespace qm {
namespace {
namespace fs = std::filesystem;

TEST(LoopbackServer, TakesOrdersOverHttp) {
  const LoopbackServer server;
  const auto order = [&](const char* command, const char* body) {
    return Http::Fetch(
        {server.Url("/control/") + command, "POST", {{"Content-Type", "application/json"}}, body});
  };
  const auto country = [&] { return Http::Fetch({server.Url("/country/")}); };

  EXPECT_TRUE(order("reply", R"({"path": "/country/", "body": "DE"})").Ok());
  EXPECT_EQ(country().body, "DE");
  // The "*" fault covers /country/ but not the control paths: the next order still gets its own
  // 400 rather than a 500.
  EXPECT_TRUE(order("fault", R"({"path": "*", "fault": "fail"})").Ok());
  EXPECT_EQ(country().status, 500);
  EXPECT_EQ(order("fault", R"({"path": "*", "fault": "explode"})").status, 400);
  EXPECT_TRUE(order("restore", "").Ok());
  EXPECT_EQ(country().body, "US");
  // Only the three /country/ fetches count. The four orders are not recorded, and "restore" does
  // not empty the list.
  EXPECT_EQ(ParseJson(Http::Fetch({server.Url("/control/received")}).body).value().size(), 3u);
}

// Fails when a probe is added to the settings but not to the table in local_assets.cpp.
TEST(LoopbackServer, LocalAssetsPointEveryProbeAtIt) {
  const LoopbackServer server;
  const TempFolder local;
  WriteLocalAssets(local.Path(), server.Url());

  int probes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Assets::ShippedFolder())) {
    if (entry.path().extension() != ".json") continue;
    const fs::path copy = local.Path() / fs::relative(entry, Assets::ShippedFolder());
    // A written copy takes the place of the shipped file. Flattening turns nested members into
    // pointer and value pairs, so a probe is found at any depth.
    const Json members = Json::parse(Files::Read(fs::exists(copy) ? copy : entry.path()).bytes).flatten();
    for (const auto& [pointer, value] : members.items()) {
      // Matches both "Probe" and "probe".
      if (pointer.find("robe") == std::string::npos || !value.is_string()) continue;
      ++probes;
      const std::string url = value;
      ASSERT_THAT(url, testing::StartsWith(server.Url())) << entry.path() << pointer;
      EXPECT_TRUE(Http::Fetch({url, "HEAD"}).Ok()) << url;
    }
  }
  // Without this, a loop that found no probes would pass.
  EXPECT_GT(probes, 0);
}

}  // namespace
}  // namespace qm
