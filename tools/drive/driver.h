#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/draw_list.h"

namespace qm {

struct DriverOptions {
  // Empty is the player's own folder.
  std::filesystem::path dataFolder;
  // Searched before the shipped assets.
  std::filesystem::path assetsFolder;
  Vec2i size{540, 960};
  // Opened after start-up in place of the home scene.
  std::string scene;
  uint64_t seed = 1;
  bool offline = false;
  // Builds the one scene of a run of the bare engine; with none, the real app starts.
  SceneBuilder bareScene;
};

// One run of the app with no window and a stepped clock, worked by scripted input. It is what
// quillmarsh-drive, the tests and the benchmarks share. One at a time in a process.
//
// Points are world points unless a name says pixels; pixels count from the top left. A path is the end of an
// active object's path, as for Stage::Find, and one that matches nothing throws.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  // What the app's own work in the frames took: update, physics and draw list.
  struct Timing {
    double worstMs = 0;
    double meanMs = 0;
  };

  explicit Driver(const DriverOptions& options);
  // The app's quit.
  ~Driver();

  // --- Time ---
  Timing Step(int frames = 1, float frameSeconds = kFrameSeconds);
  void Wait(float seconds);
  // Steps until the condition holds; false if it still does not after that long.
  bool WaitUntil(const std::function<bool()>& condition, float maxSeconds = 10);
  // Frames build their draw list unless this is turned off, as long simulations may.
  void SetDrawing(bool drawing);
  // Raised after every frame with the milliseconds it took.
  Event<double> FrameTimed;

  // --- Input; each call is followed by one frame ---
  void Down(Vec2 point, int finger = 0) { DownPixel(ToPixel(point), finger); }
  void Move(Vec2 point, int finger = 0) { MovePixel(ToPixel(point), finger); }
  void Up(Vec2 point, int finger = 0) { UpPixel(ToPixel(point), finger); }
  void DownPixel(Vec2 pixel, int finger = 0);
  void MovePixel(Vec2 pixel, int finger = 0);
  void UpPixel(Vec2 pixel, int finger = 0);
  void Wheel(Vec2 point, float notches);
  void Send(InputEvent event);
  void Key(std::string_view name);
  void Type(std::string_view text);
  void Focus(bool focused);
  // While paused, time passes but no frames run.
  void Pause(bool paused);

  // --- Gestures ---
  void Tap(Vec2 point);
  // At the middle of its rectangle; whatever covers it gets the tap instead.
  void Tap(const Ref<SceneItem>& item);
  void Tap(std::string_view path) { Tap(Get(path)); }
  // Down, that many moves along the straight line, up.
  void Drag(Vec2 from, Vec2 to, int moves = 4);

  // --- Looking ---
  static Vec2 ToPixel(Vec2 worldPoint);
  static Object& Get(std::string_view path);
  static bool Has(std::string_view path) { return static_cast<bool>(Stage::Find(path)); }
  // Of the first active Text at or below the object.
  static std::string TextOf(std::string_view path);
  // Whether some active Text is exactly this.
  static bool ShowsText(std::string_view text);
  static nlohmann::ordered_json Tree();
  // What the last frame drew, as the window would be handed it.
  const DrawList& LastFrame() const;
  Bitmap Screenshot();
  // What the last frame, or screenshot, drew.
  const DrawList& Drawn() const;
  // Whether a window would pass over drawing the next frame, if nothing changed in it: nothing that is drawn
  // has changed since the last one was. Each frame that the engine says so of is drawn anyway, and must be
  // the same as the one before.
  bool Unchanged() const;
  // Whether the last frame had to lay out; where it had not, it was laid out anyway, and changed nothing.
  bool LaidOut() const;
  void SaveScreenshot(const std::filesystem::path& file);

 private:
  struct Run;
  std::unique_ptr<Run> _run;
};

}  // namespace qm
