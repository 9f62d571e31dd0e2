/*
 * Takes the engine's systems through a frame in a fixed order. Step advances time and input,
 * catches physics up in fixed steps, updates objects, routines and tweens, lays out, and last
 * carries out the scene changes asked for through the catalogue. Draw notes the tree's version,
 * the size and the camera it drew from, and Unchanged compares them with the present ones. LayOut
 * keeps a similar stamp to skip a layout whose inputs are the same.
 */
#include "engine/run/frame_loop.h"

#include <fmt/format.h>

#include "engine/audio/mixer.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scene_view.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace qm {

// The tree comes last, so that its objects go while everything they use is still there.
struct Engine::Systems {
  explicit Systems(bool audible) : mixer(audible) {}

  Mixer mixer;
  PhysicsWorld physics;
  Catalogue catalogue;
  InputSystem input;
  SceneView view;
  Scheduler scheduler;
  SceneTree tree;
};

Engine::Engine(const EngineOptions& options) : _systems(std::make_unique<Systems>(options.audible)) {
  Screen::Set(options.screenSize, options.unsafe);
  Camera::Reset();
}

// An exception leaving a destructor would end the program, so errors are logged here and
// preferences are still saved.
Engine::~Engine() {
  try {
    _systems->tree.Quit();
    _systems->tree.DestroyRoots(true);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The app could not quit in good order: {}", error.what()));
  }
  Preferences::Save();
}

void Engine::Push(InputEvent event) { _systems->input.Push(std::move(event)); }

void Engine::Step(float seconds) {
  // Binds by position, so the names must follow the order and number of the members of Systems.
  auto& [mixer, physics, catalogue, input, view, scheduler, tree] = *_systems;
  Time::BeginFrame(seconds, tree.Held());
  Http::Poll();
  input.BeginFrame();
  RunFixedSteps();
  // The share of a fixed step not yet simulated: with steps of 0.02, a rest of 0.005 gives 0.25.
  const auto sinceStep = static_cast<float>(_unstepped / Time::kFixedDelta);
  physics.Interpolate(sinceStep);
  tree.Update();
  scheduler.RunRoutines();
  scheduler.RunTweens();
  tree.LateUpdate();
  LayOut();
  scheduler.RunEndOfFrame();
  // Once more, for bodies that the frame has moved by hand.
  physics.Interpolate(sinceStep);
  tree.Sweep();
  ChangeSceneNow();
}

// Laying out again what nothing has changed would only place everything where it is.
void Engine::LayOut() {
  SceneTree& tree = _systems->tree;
  const LaidOutFrom now{tree.DrawnVersion(), Camera::View(), Screen::Size()};
  _laidOutNow = now != _laidOut || tree.LaysOutRestlessly();
  if (_laidOutNow) {
    tree.Layout();
  } else if (_checkingQuiet) {
    tree.Layout();
    if (tree.DrawnVersion() != now.version)
      throw std::logic_error("laying out " + Stage::SceneName() + " changed it, though nothing it reads had");
  } else {
    tree.StartNew();
  }
  // Taken again after the layout, which may itself raise the version; keeping the earlier stamp
  // would make the next frame lay out for nothing.
  _laidOut = {tree.DrawnVersion(), Camera::View(), Screen::Size()};
}

void Engine::RunFixedSteps() {
  _unstepped += Time::Delta();
  _systems->tree.StartNew();
  Time::SetInFixedStep(true);
  // The slack lets a step run when rounding leaves the sum a hair short, and the maximum below
  // then keeps the rest from going negative.
  while (_unstepped >= Time::kFixedDelta - detail::kTimeSlack && !_systems->tree.Held()) {
    _unstepped = std::max(_unstepped - Time::kFixedDelta, 0.0);
    _systems->tree.FixedUpdate();
    _systems->physics.Step();
  }
  Time::SetInFixedStep(false);
}

void Engine::ChangeSceneNow() {
  Catalogue& catalogue = _systems->catalogue;
  // Requests are taken out before anything is built, so one made while a scene is being built
  // waits for the next call instead of being cleared.
  const auto next = std::exchange(catalogue.next, std::nullopt);
  const auto additions = std::exchange(catalogue.additions, {});
  if (next) {
    _systems->tree.DestroyRoots(false);
    _systems->physics.Reset();
    _unstepped = 0;
    Camera::Reset();
    catalogue.current = *next;
    BuildScene(*next);
  }
  for (const std::string& name : additions) BuildScene(name);
}

void Engine::BuildScene(const std::string& name) {
  SceneTree& tree = _systems->tree;
  tree.Building(SceneBuilder(_systems->catalogue.scenes.at(name)));
  _systems->catalogue.loaded(name);
  // Step has already laid out by the time it changes scenes, so the new objects get their places
  // here, before they are drawn.
  tree.Layout();
  tree.Sweep();
}

void Engine::Draw(DrawList& list, Vec2i pixels) {
  // Noted before drawing, so a change announced during it, as by text that wants an exact raster
  // next, makes Unchanged false.
  const Listed listed{_systems->tree.DrawnVersion(), pixels, Camera::View(), Camera::Background()};
  list.Reset(pixels, listed.background.WithAlpha(1));
  _systems->view.Draw(list, listed.view, true);
  _listed = listed;
}

bool Engine::Unchanged(Vec2i pixels) const {
  return _listed && _listed->version == _systems->tree.DrawnVersion() && _listed->pixels == pixels &&
         _listed->view == Camera::View() && _listed->background == Camera::Background() &&
         !_systems->tree.DrawsRestlessly();
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  _systems->tree.Focus(focused);
  if (focused) return;
  Push({InputEvent::Kind::CancelAll});
  Preferences::Save();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  _systems->mixer.Suspend(paused);
  _systems->tree.Pause(paused);
  if (!paused) return;
  // No frames run while paused, so this takes effect in the first one after resuming.
  Push({InputEvent::Kind::CancelAll});
  Preferences::Save();
}

}  // namespace qm
