#pragma once

#include <memory>
#include <optional>

#include "engine/input/input_system.h"
#include "engine/render/draw_list.h"

namespace qm {

struct EngineOptions {
  // In pixels.
  Vec2i screenSize{540, 960};
  // What notches and system bars cover of it.
  Insets unsafe;
  bool audible = false;
};

// One run of the engine: it owns every system and takes them through a frame. It knows nothing of windows or
// real time; RunInWindow and the driver feed it. It lives inside a Platform, and its end is the app's quit.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  // Takes effect in the next frame.
  void Push(InputEvent event);
  // A frame of that much real time, up to but not including the drawing.
  void Step(float seconds);
  // Does the scene change that has been asked for, without a frame; how the first scene comes on stage.
  void ChangeSceneNow();
  // The frame as it stands, for a picture of that many pixels.
  void Draw(DrawList& list, Vec2i pixels);
  // Whether drawing now would give what the last Draw gave: nothing that is drawn has changed since, at that
  // size and through the same camera, and nothing runs that draws what the tree is not told of.
  bool Unchanged(Vec2i pixels) const;
  // Lays out also where nothing that layout reads has changed, and throws if that changes anything.
  void CheckQuiet(bool checking) { _checkingQuiet = checking; }
  // Whether the last frame had to lay out.
  bool LaidOut() const { return _laidOutNow; }

  void SetFocus(bool focused);
  // No frames are to be run while paused.
  void SetPaused(bool paused);
  bool Paused() const { return _paused; }

 private:
  struct Systems;

  void RunFixedSteps();
  void LayOut();
  void BuildScene(const std::string& name);

  std::unique_ptr<Systems> _systems;
  // Game time that physics has yet to catch up with.
  double _unstepped = 0;
  // What the last Draw drew from.
  struct Listed {
    uint64_t version = 0;
    Vec2i pixels{0};
    Rect view;
    Color background;
  };
  std::optional<Listed> _listed;
  // What the last layout laid out from.
  struct LaidOutFrom {
    uint64_t version = 0;
    Rect view;
    Vec2 screen{0};

    bool operator==(const LaidOutFrom&) const = default;
  };
  std::optional<LaidOutFrom> _laidOut;
  bool _checkingQuiet = false;
  bool _laidOutNow = false;
  bool _focused = true;
  bool _paused = false;
};

}  // namespace qm
