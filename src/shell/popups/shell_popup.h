#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/foundation.h"
#include "foundation/scenes/views.h"

namespace qm {

// What the shell's popups share: the opening and closing, with or without the animation, and the close action
// that runs once. A popup's constructor lays its view out.
class ShellPopup : public Q4RPopups {
 public:
  void Appear() override;
  // An animated popup closes, deaf from this moment on. Any other stays until Disable.
  void Disappear() override;
  void Disable() override;

  // Opening or open, and not yet closing.
  bool IsOpen() const { return _state == State::Opening || _state == State::Open; }

 protected:
  enum class Entrance { Animated, Instant };

  explicit ShellPopup(Entrance entrance) : _entrance(entrance) {}

  // Gives the popup its dimmer and its titled Panel, and returns the title.
  Text& Frame(std::string title, Vec2 size, Color ribbonColor = theme::kViolet);
  // The opening has finished.
  virtual void OnShown() {}
  void RunCloseAction();
  // Runs `show` now or, while the popup is closing, as soon as it has closed.
  void WhenReady(Action show);

  Action _onClose;

 private:
  enum class State { Closed, Opening, Open, Closing };

  void OnOpened();
  void OnClosed();

  Entrance _entrance;
  State _state = State::Closed;
  std::vector<Action> _showsAfterClose;
};

// Gives the popup class T its one instance in a scene, built on first use from the view at `T::kView`.
template <class T>
class LoadedPopup : public ShellPopup {
 public:
  // Empty until the view has loaded.
  static Ref<T> Instance() { return State().instance; }

  // Hands the instance to `completed`: at once if there is one, else when it has loaded. Calls that come
  // meanwhile share that load and are answered in order.
  static void CheckInstance(std::function<void(T&)> completed) {
    Loading& state = State();
    if (state.instance) return Deliver(*state.instance, std::move(completed));
    if (!state.load.Running()) {
      state.waiting.clear();
      const std::string view = DefaultView(T::kView, [](Object& root) { root.Add<T>(); });
      state.load = Stage::InstantiateAsync(view, CanvasPopup3(), OnLoaded);
    }
    state.waiting.push_back(std::move(completed));
  }

 protected:
  using ShellPopup::ShellPopup;

 private:
  struct Loading {
    Ref<T> instance;
    Task load;
    std::vector<std::function<void(T&)>> waiting;
  };

  static Loading& State() {
    static Loading state;
    static const PerRun kReset{state};
    return state;
  }

  static void OnLoaded(Object& root) {
    const Ref<T> popup = State().instance = root.Get<T>();
    if (!popup) return root.Destroy();
    for (auto& completed : std::exchange(State().waiting, {})) Deliver(*popup, std::move(completed));
  }

  static void Deliver(T& popup, std::function<void(T&)> completed) {
    popup.WhenReady([&popup, completed = std::move(completed)] { completed(popup); });
  }
};

}  // namespace qm
