#include "platform/quit_signal.h"

#include <atomic>
#include <csignal>

#include "platform/per_run.h"

namespace qm {
namespace {

std::atomic<bool> raised = false;
const PerRun kReset = PerRun::Calling([] { raised = false; });

}  // namespace

void QuitSignal::Install() {
  // No SA_RESTART: a loop that is blocked on its input must wake up to see the flag.
  struct sigaction action {};
  action.sa_handler = [](int) { raised = true; };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignal::Raised() { return raised; }

}  // namespace qm
