/*
 * Holds at most one run of the app and builds each from the same options, so a restart finds the
 * data and overridden assets of the run before. Asset changes are written as files to a folder of
 * the test's own and leave the shipped ones alone.
 */
#include "support/app_test.h"

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once unloaded, what it still holds counts as leaked by a
// module without a name, which no suppression can match.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace qm {

TestApp::TestApp() {
  options.dataFolder = _folder.Path() / "data";
  options.assetsFolder = _folder.Path() / "assets";
  std::filesystem::create_directories(options.assetsFolder);
}

Driver& TestApp::Start(const std::string& scene) {
  Quit();
  options.scene = scene;
  // The options outlive a run, so a scene left by Open must be cleared here.
  options.bareScene = nullptr;
  return _driver.emplace(options);
}

Driver& TestApp::Launch(const std::string& scene) {
  constexpr float kFadeInSeconds = 0.8f;
  Driver& driver = Start(scene);
  const std::string wanted = scene.empty() ? "Home" : scene;
  if (!driver.WaitUntil([&wanted] { return Stage::SceneName() == wanted; })) {
    throw std::runtime_error("start-up did not reach " + wanted);
  }
  // The scene's name is right before its fade-in is over, hence the extra wait.
  driver.Wait(kFadeInSeconds);
  return driver;
}

Driver& TestApp::Open(SceneBuilder scene) {
  Quit();
  options.bareScene = std::move(scene);
  return _driver.emplace(options);
}

void TestApp::OverrideAsset(const std::string& path, std::string_view bytes) const {
  const auto file = options.assetsFolder / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void TestApp::PatchAsset(const std::string& path, const nlohmann::ordered_json& patch) const {
  // A second patch of the same asset builds on the first one's result. In a merge patch, a null
  // removes a member and an array is replaced whole.
  const bool overridden = std::filesystem::exists(options.assetsFolder / path);
  auto asset = nlohmann::ordered_json::parse(
      std::ifstream((overridden ? options.assetsFolder : Assets::ShippedFolder()) / path));
  asset.merge_patch(patch);
  OverrideAsset(path, asset.dump());
}

void TestApp::Shot(const std::string& name) {
  const char* folder = std::getenv("QUILLMARSH_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  _driver.value().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace qm
