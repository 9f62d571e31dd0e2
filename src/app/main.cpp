/*
 * Starts the app in a window. Run parses the arguments before it calls the lambda, so the options
 * are filled by the time the platform and the asset folder are set up from them.
 */
#include "app/app.h"
#include "app/command_line.h"
#include "engine/assets/assets.h"
#include "engine/run/window_loop.h"
#include "platform/platform.h"
#include "platform/quit_signal.h"

int main(int argc, char** argv) {
  CLI::App app{"Nine small games behind one home screen.", "quillmarsh"};
  qm::CommandLine options;
  options.AddTo(app);
  return qm::CommandLine::Run(app, argc, argv, [&options] {
    qm::QuitSignal::Install();
    const qm::Platform platform({.dataFolder = options.dataFolder});
    qm::Assets::SetOverrideFolder(options.assetsFolder);
    try {
      qm::RunInWindow({.title = "Quillmarsh", .icon = "Art/app_icon.svg", .size = options.size},
                      [&options] { qm::StartApp(options.scene); });
    } catch (const std::exception& error) {
      // Reported here, while the platform still exists, then rethrown so that Run prints the
      // message and returns status 1.
      qm::ReportCrash(error);
      throw;
    }
  });
}
