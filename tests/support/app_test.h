#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace qm {

// The app on a fresh data folder, for a test or a benchmark. `app->` is its Driver.
class TestApp {
 public:
  TestApp();

  // Quits a run that is under way, starts the real app and steps until start-up is over and `scene` (the home
  // scene when empty) has faded in. The data folder stays, so a second Launch is a restart.
  Driver& Launch(const std::string& scene = {});
  // The same, but stays on the first frame of the loading scene.
  Driver& Start(const std::string& scene = {});
  // Runs the bare engine on a scene of the test's own.
  Driver& Open(SceneBuilder scene);
  void Quit() { _driver.reset(); }
  bool Running() const { return _driver.has_value(); }

  // Puts a file in front of the shipped asset of that path, for the next run.
  void OverrideAsset(const std::string& path, std::string_view bytes) const;
  // The same with a shipped JSON asset in which `patch`'s members replace the asset's.
  void PatchAsset(const std::string& path, const nlohmann::ordered_json& patch) const;

  // When QUILLMARSH_SHOTS names a folder, saves a screenshot there as <name>.png; else does nothing.
  void Shot(const std::string& name);

  Driver* operator->() { return &_driver.value(); }
  Driver& operator*() { return _driver.value(); }

  // For the next run; the two folders are set already.
  DriverOptions options;

 private:
  TempFolder _folder;
  std::optional<Driver> _driver;
};

class AppTest : public testing::Test {
 protected:
  TestApp app;
};

}  // namespace qm
