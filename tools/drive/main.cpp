/*
 * Starts a driver from the parsed options and lets it serve commands from standard input until
 * they end. The shared options are copied inside the callback, because they hold the user's values
 * only after parsing.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/protocol.h"
#include "platform/quit_signal.h"

int main(int argc, char** argv) {
  CLI::App app{"Quillmarsh with no window and a stepped clock, worked by commands on its input.",
               "quillmarsh-drive"};
  qm::CommandLine common;
  qm::DriverOptions options;
  common.AddTo(app);
  app.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
  app.add_flag("--offline", options.offline, "Report the network as unreachable");
  return qm::CommandLine::Run(app, argc, argv, [&] {
    options.dataFolder = common.dataFolder;
    options.assetsFolder = common.assetsFolder;
    // Without a size option the default from DriverOptions stays.
    options.size = common.size.value_or(options.size);
    options.scene = common.scene;
    qm::QuitSignal::Install();
    qm::Driver driver(options);
    qm::ServeCommands(driver, std::cin, std::cout);
  });
}
