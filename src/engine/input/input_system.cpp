/*
 * Turns queued input events into touches that components poll and into calls on pointer, drag and
 * keyboard handlers. BeginFrame ages the touches of the last frame, then takes events from the
 * queue until one has to wait for a later frame. Handle passes finger events to Press, Slide and
 * Lift, which update the finger, publish the touches and only then call handlers, so that a
 * handler that polls sees the state its event describes. While the scene is held, fingers already
 * down on it are marked as interrupted and take no more events. The Input functions read what was
 * published last.
 */
#include "engine/input/input_system.h"

#include <SDL2/SDL_keyboard.h>

#include "engine/input/single_touch.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scene_view.h"
#include "engine/scene/stage.h"

namespace qm {
namespace {

using Kind = InputEvent::Kind;

// How far a finger may wander before it drags: 8 pixels on a screen 540 wide.
constexpr float kDragThresholdOfWidth = 0.015f;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<Object>& object) {
  if (!object) return {};
  auto components = object->GetAll<Component>();
  std::erase_if(components,
                [](const Ref<Component>& c) { return !c->IsRunning() || !dynamic_cast<Handler*>(&*c); });
  return components;
}

// The object, from `hit` upwards, that gets events of this kind.
template <class Handler>
Ref<Object> Receiver(const Ref<Object>& hit) {
  for (Ref<Object> object = hit; object; object = object->Parent()) {
    // The nearest object with a running handler decides: if it is not interactable nobody gets the
    // event, rather than a parent behind it.
    if (!HandlersOn<Handler>(object).empty()) return SceneView::Interactable(*object) ? object : nullptr;
  }
  return {};
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& object, void (Handler::*method)(Parameter), const Argument& argument) {
  for (const auto& component : HandlersOn<Handler>(object)) {
    // An earlier handler in this loop may have destroyed or stopped a later one, so each is
    // checked again just before its call.
    if (component && component->IsRunning()) (dynamic_cast<Handler&>(*component).*method)(argument);
  }
}

Ref<Object> Topmost(Vec2 screen) {
  const auto hits = Input::Raycast(screen);
  return hits.empty() ? nullptr : hits.front();
}

KeyboardHandler* AsKeyboard(const Ref<Component>& component) {
  // A destroyed component reads as empty here, so keys go to polling again without anyone clearing
  // the focus.
  return component ? dynamic_cast<KeyboardHandler*>(&*component) : nullptr;
}

}  // namespace

void InputSystem::BeginFrame() {
  // Ended touches were kept for one frame so that they could be polled; they go before new events
  // are handled.
  std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.Ended(); });
  for (Finger& finger : _fingers) {
    finger.touch.phase = Touch::Phase::Stationary;
    finger.touch.delta = Vec2(0);
  }
  _keys.clear();

  // The scene hears of its cancelled fingers when it runs again.
  if (!SceneTree::Current().Held()) {
    for (Finger& finger : _fingers) {
      if (finger.interrupted) Lift(finger, true);
    }
  }

  for (;;) {
    // Asked before each event, since the one before it may have brought up an ad.
    const bool held = SceneTree::Current().Held();
    // A finger pressed while the scene was already held belongs to what lies over it, and goes on
    // working.
    for (Finger& finger : _fingers) finger.interrupted |= held && !finger.overHeldScene;
    // Only the front is looked at, so one waiting event holds back all behind it and the order is
    // kept.
    if (_queue.empty() || MustWait(_queue.front())) break;
    const InputEvent event = std::move(_queue.front());
    _queue.pop_front();
    Handle(event);
  }
  Publish();
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
  // Interrupted fingers are passed over, so the same id can come down anew while its old touch
  // still awaits its cancelling.
  const auto found = std::ranges::find_if(
      _fingers, [id](const Finger& finger) { return finger.touch.finger == id && !finger.interrupted; });
  return found == _fingers.end() ? nullptr : &*found;
}

// Whoever polls must see each touch begin where it began, and end, each in a frame of its own.
bool InputSystem::MustWait(const InputEvent& event) {
  if (event.kind == Kind::CancelAll) {
    return std::ranges::any_of(_fingers, [](const Finger& finger) { return finger.touch.Began(); });
  }
  if (event.kind != Kind::Down && event.kind != Kind::Move && event.kind != Kind::Up) return false;
  const Finger* finger = FindFinger(event.finger);
  // With Down and Up in one frame, Down is handled and Up waits; the next BeginFrame makes the
  // touch stationary and Up goes through. A second Down of that finger then waits until the ended
  // touch is erased.
  return finger && (finger->touch.Began() || finger->touch.Ended());
}

void InputSystem::Handle(const InputEvent& event) {
  Finger* finger = FindFinger(event.finger);
  KeyboardHandler* keyboard = AsKeyboard(_keyboard);
  switch (event.kind) {
    case Kind::Down:
      // A Down for a finger that is already down counts as a move.
      if (!finger) return Press(event.finger, event.screen);
      [[fallthrough]];
    case Kind::Move:
      if (finger) Slide(*finger, event.screen);
      break;
    case Kind::Up:
      // The finger is unknown when its press was refused or it has been interrupted.
      if (!finger) break;
      // The last stretch is handled as a move first, so that a drag reaches the point of release
      // before it ends.
      Slide(*finger, event.screen);
      Lift(*finger, false);
      break;
    case Kind::CancelAll:
      for (Finger& each : _fingers) {
        if (!each.touch.Ended() && !each.interrupted) Lift(each, true);
      }
      break;
    case Kind::Wheel:
      Send(Receiver<DragHandler>(Topmost(event.screen)), &DragHandler::OnWheel, event.notches);
      break;
    case Kind::Key:
      // A focused handler takes the key for itself, and KeyPressed does not see it.
      if (keyboard) return keyboard->OnKey(event.text);
      if (!event.repeat) _keys.push_back(event.text);
      break;
    case Kind::Text:
      if (keyboard) keyboard->OnText(event.text);
      break;
    case Kind::Composition:
      if (keyboard) keyboard->OnComposition(event.text);
      break;
  }
}

PointerEvent InputSystem::Describe(const Finger& finger, Vec2 delta) {
  return {.finger = finger.touch.finger,
          .screen = finger.touch.screen,
          .world = Camera::ScreenToWorld(finger.touch.screen),
          .delta = delta,
          .pressScreen = finger.pressScreen,
          .pressWorld = Camera::ScreenToWorld(finger.pressScreen),
          .over = Topmost(finger.touch.screen)};
}

void InputSystem::Enter(Finger& finger, const Ref<Object>& object, const PointerEvent& event) {
  if (object == finger.entered) return;
  // The new object is stored before the calls, and the old one hears of the exit before the new
  // one hears of the entry.
  Send(std::exchange(finger.entered, object), &PointerHandler::OnPointerExit, event);
  Send(object, &PointerHandler::OnPointerEnter, event);
}

void InputSystem::Press(int id, Vec2 screen) {
  // No popup's dimmer covers the bars beside a letterboxed screen.
  if (screen != glm::clamp(screen, Vec2(0), Screen::Size())) return;
  // Ended and interrupted fingers linger in the list but do not count as being down.
  const bool alone =
      std::ranges::all_of(_fingers, [](const Finger& f) { return f.touch.Ended() || f.interrupted; });
  // A running SingleTouch refuses further fingers. Their later moves and releases find no finger
  // and do nothing.
  if (!alone &&
      std::ranges::any_of(Stage::FindAll<SingleTouch>(), [](auto rule) { return rule->IsRunning(); })) {
    return;
  }
  Finger& finger = _fingers.emplace_back(Finger{.touch = {.finger = id, .screen = screen},
                                                .pressScreen = screen,
                                                .primary = alone,
                                                .overHeldScene = SceneTree::Current().Held()});
  Publish();
  const PointerEvent event = Describe(finger, Vec2(0));
  finger.pressed = Receiver<PointerHandler>(event.over);
  finger.draggable = Receiver<DragHandler>(event.over);
  // Pressing anything but the focused component's object drops the focus. This comes before
  // OnPointerDown, so that the pressed object can take the focus there and keep it.
  if (_keyboard && finger.pressed != _keyboard->Obj()) KeyboardHandler::SetFocus(nullptr);
  Enter(finger, finger.pressed, event);
  Send(finger.pressed, &PointerHandler::OnPointerDown, event);
}

void InputSystem::Slide(Finger& finger, Vec2 screen) {
  const Vec2 delta = screen - std::exchange(finger.touch.screen, screen);
  if (delta == Vec2(0)) return;
  finger.touch.phase = Touch::Phase::Moved;
  // Several moves in a frame add up: 3 and then 4 pixels give the polled touch 7, while the two
  // events carry 3 and 4.
  finger.touch.delta += delta;
  Publish();
  const PointerEvent event = Describe(finger, delta);
  Enter(finger, Receiver<PointerHandler>(event.over), event);

  // Measured straight from the point of the press, not along the path: on a screen 1080 wide the
  // drag begins at 16.2 pixels.
  const bool wandered = glm::distance(screen, finger.pressScreen) >= kDragThresholdOfWidth * Screen::Size().x;
  if (finger.draggable && !finger.dragging && wandered) {
    finger.dragging = true;
    // A drag that starts on a button inside a scrolling list takes the press from the button,
    // which gets a cancelled release and, as pressed is now empty, no click. An object that
    // handles both keeps its press and can still be clicked.
    if (finger.pressed != finger.draggable) {
      PointerEvent takenOver = event;
      takenOver.cancelled = true;
      Send(std::exchange(finger.pressed, {}), &PointerHandler::OnPointerUp, takenOver);
    }
    Send(finger.draggable, &DragHandler::OnBeginDrag, event);
  }
  // The move that begins a drag is also its first OnDrag, so its distance is not lost.
  if (finger.dragging) Send(finger.draggable, &DragHandler::OnDrag, event);
}

void InputSystem::Lift(Finger& finger, bool cancelled) {
  finger.touch.phase = cancelled ? Touch::Phase::Cancelled : Touch::Phase::Ended;
  Publish();
  PointerEvent event = Describe(finger, Vec2(0));
  // What has gone deaf since it was pressed, such as a screen on its way out, must not act on the release.
  event.cancelled = cancelled || (finger.pressed && !SceneView::Interactable(*finger.pressed));
  // A click needs the release to land on the receiver that was pressed. If both are empty this is
  // true as well, but Send does nothing for an empty object.
  const bool clicked = !event.cancelled && Receiver<PointerHandler>(event.over) == finger.pressed;
  Send(finger.pressed, &PointerHandler::OnPointerUp, event);
  if (clicked) Send(finger.pressed, &PointerHandler::OnClick, event);
  if (finger.dragging) Send(finger.draggable, &DragHandler::OnEndDrag, event);
  // Leaving comes last, after the release, the click and the end of the drag.
  Enter(finger, nullptr, event);
}

void InputSystem::Publish() {
  _touches.clear();
  _primary.reset();
  for (Finger& finger : _fingers) {
    // Fingers over a held scene still send events to handlers, but the scene's components do not
    // see them when polling.
    if (finger.overHeldScene) continue;
    finger.touch.world = Camera::ScreenToWorld(finger.touch.screen);
    _touches.push_back(finger.touch);
    // An ended primary finger may still be listed when the next one comes down; the older is
    // published until it is erased.
    if (!finger.primary || _primary) continue;
    _primary = finger.touch;
    // Not reset when there is no primary finger, which is how PointerScreen can tell where it was
    // last.
    _pointer = finger.touch.screen;
  }
}

const std::vector<Touch>& Input::Touches() { return InputSystem::Current()._touches; }
std::optional<Touch> Input::Primary() { return InputSystem::Current()._primary; }
Vec2 Input::PointerScreen() { return InputSystem::Current()._pointer; }
// Converted when asked for, so it follows a camera that has moved since the touches were
// published.
Vec2 Input::PointerWorld() { return Camera::ScreenToWorld(PointerScreen()); }

bool Input::Pressed() {
  const auto touch = Primary();
  return touch && touch->Began();
}

bool Input::Held() {
  const auto touch = Primary();
  return touch && !touch->Ended();
}

bool Input::Released() {
  const auto touch = Primary();
  return touch && touch->phase == Touch::Phase::Ended;
}

bool Input::KeyPressed(std::string_view name) {
  const auto& keys = InputSystem::Current()._keys;
  return std::ranges::find(keys, name) != keys.end();
}

std::string Input::KeyName(const std::string& name) {
  return SDL_GetKeyName(SDL_GetKeyFromName(name.c_str()));
}

std::vector<Ref<Object>> Input::Raycast(Vec2 screenPoint) {
  return SceneView::Raycast(Camera::ScreenToWorld(screenPoint));
}

bool Input::IsOverUi(Vec2 screenPoint) {
  return std::ranges::any_of(Raycast(screenPoint),
                             [](const auto& object) { return object->Layer() == Layers::kUi; });
}

void KeyboardHandler::SetFocus(const Ref<Component>& component) {
  // The focus changes before either handler is told, so Focused already gives the new component
  // inside OnKeyboardFocus. Setting the same one again tells nobody.
  const Ref<Component> old = std::exchange(InputSystem::Current()._keyboard, component);
  if (old == component) return;
  if (KeyboardHandler* handler = AsKeyboard(old)) handler->OnKeyboardFocus(false);
  if (KeyboardHandler* handler = AsKeyboard(component)) handler->OnKeyboardFocus(true);
}

Ref<Component> KeyboardHandler::Focused() { return InputSystem::Current()._keyboard; }

}  // namespace qm
