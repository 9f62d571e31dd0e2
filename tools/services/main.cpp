#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

#include "platform/quit_signal.h"
#include "services/local_assets.h"
#include "services/loopback_server.h"

namespace {

constexpr int kBadUsage = 2;
constexpr auto kSignalCheckInterval = std::chrono::milliseconds(100);

constexpr const char* kFooter =
    R"(Prints its URL as one line once it is ready, and runs until SIGINT or SIGTERM.
A PATH of * stands for every path. While it runs:
  GET  /control/received  what it has received
  POST /control/fault     {"path": "/ads-log", "fault": "stall|fail|rubbish|none"}
  POST /control/reply     {"path": "/country/", "status": 200, "body": "DE"}
  POST /control/restore   lifts every fault and reply)";

}  // namespace

int main(int argc, char** argv) try {
  using qm::ServerFault;
  int port = 0;
  std::string assetsFolder;
  // CLI11 fills these vectors through references taken below. A map keeps its elements in place
  // while further keys are added, so the earlier references stay valid.
  std::map<ServerFault, std::vector<std::string>> faults;

  CLI::App app("Stands in for the app's servers on a loopback port.");
  app.footer(kFooter);
  app.add_option("--port", port, "The port to listen on; a free one by default")->check(CLI::Range(0, 65535));
  app.add_option("--write-assets", assetsFolder, "Write settings that point here, for the app's --assets")
      ->type_name("DIR");
  app.add_option("--stall", faults[ServerFault::Stall], "Never answer at this path")->type_name("PATH");
  app.add_option("--fail", faults[ServerFault::Fail], "Answer 500 at this path")->type_name("PATH");
  app.add_option("--rubbish", faults[ServerFault::Rubbish], "Answer rubbish at this path")->type_name("PATH");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help ends in a ParseError too, with exit code 0. Real usage errors become 2,
    // apart from the 1 for failures at run time.
    return app.exit(error) == 0 ? 0 : kBadUsage;
  }

  qm::QuitSignal::Install();
  qm::LoopbackServer server(port);
  for (const auto& [fault, paths] : faults) {
    for (const std::string& path : paths) server.SetFault(path, fault);
  }
  if (!assetsFolder.empty()) qm::WriteLocalAssets(assetsFolder, server.Url());
  // std::endl flushes, so a reader on a pipe gets the URL while the program runs on.
  std::cout << server.Url() << std::endl;

  while (!qm::QuitSignal::Raised()) std::this_thread::sleep_for(kSignalCheckInterval);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
