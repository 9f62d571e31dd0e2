/*
 * Runs the app without a window, one simulated frame at a time, for scripted input and inspection.
 * Input calls and gestures end in Step, which advances the clock, runs the engine, builds the draw
 * list and raises the timing event. Two draw lists are kept, so that a frame the engine calls
 * unchanged can be compared with the one before. Lookups go through the global Stage, Camera and
 * Screen, which is why several are static and only one run may exist at a time.
 */
#include "drive/driver.h"

#include <chrono>
#include <fstream>

#include "app/app.h"
#include "engine/core/type_name.h"
#include "engine/render/display.h"
#include "engine/run/frame_loop.h"
#include "engine/run/paused_tick.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace qm {
namespace {

using Kind = InputEvent::Kind;

// Pixels count from the top and screen points from the bottom, so this converts both ways.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// Works in double, so that 12.3456 is written to JSON as 12.35 without the stray digits of a
// float.
double Rounded(float pixels) { return std::round(pixels * 100.0) / 100; }

// Walks depth first, a parent before its children, extending the path by one name per level.
void Describe(const Object& object, const std::string& parentPath, nlohmann::ordered_json& objects) {
  // Skips the whole subtree, not just this object.
  if (!object.IsActive()) return;
  const std::string path = parentPath + object.Name();
  std::vector<std::string> components;
  for (const auto& held : object.GetAll<Component>()) {
    const Component& component = *held;
    components.push_back(TypeName(typeid(component)));
  }
  const Rect rect = object.WorldRect();
  // World y points up and pixel y down, so the top left corner is At({0, 1}). Subtracting it from
  // the bottom right one gives a positive width and height.
  const Vec2 corner = Driver::ToPixel(rect.At({0, 1}));
  const Vec2 size = Driver::ToPixel(rect.At({1, 0})) - corner;

  nlohmann::ordered_json entry{
      {"path", path},
      {"components", components},
      {"rect", {Rounded(corner.x), Rounded(corner.y), Rounded(size.x), Rounded(size.y)}}};
  if (const auto text = object.Get<Text>()) entry["text"] = text->GetText();
  objects.push_back(std::move(entry));
  for (const auto& child : object.Children()) Describe(*child, path + "/", objects);
}

}  // namespace

// Members are destroyed in reverse order, so the engine shuts down while the platform it runs on
// still exists. Keep platform first.
struct Driver::Run {
  explicit Run(const DriverOptions& options)
      : platform({.dataFolder = options.dataFolder,
                  .seed = options.seed,
                  .simulated = true,
                  .offline = options.offline}),
        engine({.screenSize = options.size}) {}

  Platform platform;
  Engine engine;
  DrawList list;
  // The frame before, to hold the engine to its word where it says that nothing drawn has changed.
  DrawList before;
  bool drawing = true;
  int frame = 0;
};

Driver::Driver(const DriverOptions& options) : _run(std::make_unique<Run>(options)) {
  _run->engine.CheckQuiet(true);
  // Has to come before a scene is built, or its assets would be looked up in the shipped folder
  // only.
  if (!options.assetsFolder.empty()) Assets::SetOverrideFolder(options.assetsFolder);
  if (options.bareScene) {
    Stage::AddScene("Bare", options.bareScene);
    Stage::Load("Bare");
  } else {
    StartApp(options.scene);
  }
  _run->engine.ChangeSceneNow();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Run to delete it.
Driver::~Driver() = default;

Driver::Timing Driver::Step(int frames, float frameSeconds) {
  Timing timing;
  for (int i = 0; i < frames; ++i) {
    Clock::Advance(frameSeconds);
    // A paused step moves the clock but draws nothing, leaves the frame number alone and does not
    // raise FrameTimed.
    if (_run->engine.Paused()) {
      PausedTick();
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    _run->engine.Step(frameSeconds);
    // A window passes over the drawing of a frame in which nothing drawn has changed; this draws it anyway.
    const bool unchanged = _run->drawing && _run->engine.Unchanged(Screen::Size());
    if (_run->drawing) {
      // The last frame's list becomes the one to compare with, and the older one is reused for
      // drawing.
      std::swap(_run->list, _run->before);
      _run->engine.Draw(_run->list, Screen::Size());
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++_run->frame;
    // Compared after the time is taken, so the check does not count towards the frame's
    // milliseconds.
    if (unchanged && _run->list != _run->before) {
      throw std::logic_error("frame " + std::to_string(_run->frame) + " in " + Stage::SceneName() +
                             " differs from the one before, though nothing that is drawn was changed");
    }
    timing.worstMs = std::max(timing.worstMs, ms);
    timing.meanMs += ms / frames;
    FrameTimed(ms);
  }
  return timing;
}

// Rounds up to whole frames. The small slack absorbs float error: half a second is 30 frames, and
// a quotient a hair above 30 must not make it 31.
void Driver::Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3f))); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
  // The condition is tested before the first step and again after the last, so 10 seconds allow
  // 600 steps and 601 tests. One that already holds costs no frame.
  for (auto left = std::lround(maxSeconds / kFrameSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::SetDrawing(bool drawing) { _run->drawing = drawing; }

// One frame per event, so two events sent from here never share a frame.
void Driver::Send(InputEvent event) {
  _run->engine.Push(std::move(event));
  Step();
}

void Driver::DownPixel(Vec2 pixel, int finger) { Send({Kind::Down, finger, Flipped(pixel)}); }
void Driver::MovePixel(Vec2 pixel, int finger) { Send({Kind::Move, finger, Flipped(pixel)}); }
void Driver::UpPixel(Vec2 pixel, int finger) { Send({Kind::Up, finger, Flipped(pixel)}); }
void Driver::Key(std::string_view name) { Send({.kind = Kind::Key, .text = std::string(name)}); }
void Driver::Type(std::string_view text) { Send({.kind = Kind::Text, .text = std::string(text)}); }

void Driver::Wheel(Vec2 point, float notches) {
  Send({.kind = Kind::Wheel, .screen = Camera::WorldToScreen(point), .notches = notches});
}

void Driver::Focus(bool focused) {
  _run->engine.SetFocus(focused);
  Step();
}

void Driver::Pause(bool paused) {
  _run->engine.SetPaused(paused);
  Step();
}

void Driver::Tap(Vec2 point) {
  // Converted once, so that down and up hit the same pixel even if the camera moves in the frame
  // between them.
  const Vec2 pixel = ToPixel(point);
  DownPixel(pixel);
  UpPixel(pixel);
}

void Driver::Tap(const Ref<SceneItem>& item) { Tap(item->WorldRect().Center()); }

void Driver::Drag(Vec2 from, Vec2 to, int moves) {
  const Vec2 start = ToPixel(from);
  const Vec2 end = ToPixel(to);
  DownPixel(start);
  // Counting from 1 puts the last move exactly on the end: four moves land at 1/4, 2/4, 3/4 and
  // 4/4. With the down and the up, that makes six frames.
  for (int i = 1; i <= moves; ++i)
    MovePixel(Lerp(start, end, static_cast<float>(i) / static_cast<float>(moves)));
  UpPixel(end);
}

Vec2 Driver::ToPixel(Vec2 worldPoint) { return Flipped(Camera::WorldToScreen(worldPoint)); }

Object& Driver::Get(std::string_view path) {
  const Ref<Object> found = Stage::Find(path);
  if (!found)
    throw std::out_of_range("no active object " + std::string(path) + " in scene " + Stage::SceneName());
  return *found;
}

std::string Driver::TextOf(std::string_view path) {
  for (const auto& text : Get(path).GetAllInChildren<Text>()) {
    // Texts that are not running are passed over, so a hidden label ahead of the visible one does
    // not answer for it.
    if (text->IsRunning()) return text->GetText();
  }
  throw std::out_of_range("no text in " + std::string(path));
}

bool Driver::ShowsText(std::string_view text) {
  return std::ranges::any_of(Stage::FindAll<Text>(),
                             [text](const auto& label) { return label->GetText() == text; });
}

nlohmann::ordered_json Driver::Tree() {
  auto objects = nlohmann::ordered_json::array();
  for (const auto& root : Stage::Roots()) Describe(*root, "", objects);
  return {{"scene", Stage::SceneName()}, {"objects", std::move(objects)}};
}

// The reference stays good while the driver lives, but the next drawn step or screenshot replaces
// the contents; copy the list to compare frames.
const DrawList& Driver::LastFrame() const { return _run->list; }

Bitmap Driver::Screenshot() {
  // Draws the present state afresh, so it works with drawing turned off as well. It overwrites the
  // last frame's list.
  _run->engine.Draw(_run->list, Screen::Size());
  return Display::RenderToBitmap(_run->list);
}

const DrawList& Driver::Drawn() const { return _run->list; }

bool Driver::Unchanged() const { return _run->engine.Unchanged(Screen::Size()); }

bool Driver::LaidOut() const { return _run->engine.LaidOut(); }

void Driver::SaveScreenshot(const std::filesystem::path& file) {
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the test below, so that an error in the final write is noticed too. A file that
  // could not be opened ends in the same exception.
  stream << Screenshot().EncodePng() << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace qm
