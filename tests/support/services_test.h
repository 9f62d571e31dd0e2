#pragma once

#include "platform/json.h"
#include "platform/log.h"
#include "services/loopback_server.h"
#include "support/analytics.h"
#include "support/app_test.h"

namespace qm {

// The entries of a journal, each as its event's name, a space and its parameters.
std::vector<std::string> JournalEvents(std::string_view journal = "analytics");

// The real app, for tests of its services. They run on the SDK test scene, which asks nothing of them by
// itself.
class ServicesTest : public AppTest {
 protected:
  // While the log is still being captured.
  void TearDown() override { app.Quit(); }

  void Launch() { app.Launch("SdkTest"); }

  // These change the settings of the next run.
  void PatchSdk(const OrderedJson& patch) { app.PatchAsset("Q4RSDK/Q4RSDKSettings.json", patch); }
  void PatchServices(const OrderedJson& patch) { app.PatchAsset("Q4RSDK/Q4RServiceSettings.json", patch); }
  void PatchHosts(const OrderedJson& patch) { app.PatchAsset("Setting/ServiceHosts.json", patch); }
  void PatchRemote(const OrderedJson& patch) { app.PatchAsset("Config/remote_config.json", patch); }
  void ShowDebugLogs() { PatchSdk({{"ShowDebugLogs", true}}); }

  // Steps frames, while real time passes for the network, until the condition holds; false if it never does.
  bool Await(const std::function<bool()>& condition) { return StepUntil(app, condition); }
  // Until no request is under way and the answers have been dealt with. Game time moves by one frame.
  void AwaitReplies();

  // An action that adds `name` to `calls`.
  Action Note(std::string name) {
    return [this, name = std::move(name)] { calls.push_back(name); };
  }
  // Gives `calls` and empties it.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  LogCapture log;
};

}  // namespace qm
