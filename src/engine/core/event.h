#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace qm {

using Action = std::function<void()>;

// A list of handlers, called in the order they subscribed. A subscription ends with its owner. Handlers may
// subscribe, unsubscribe and destroy things, the event included. A copy of an event has no subscribers.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event(Event&&) noexcept = default;
  Event& operator=(Event other) noexcept {
    Clear();
    _subscribers = std::move(other._subscribers);
    return *this;
  }

  void Subscribe(const Tracked& owner, Handler handler) { Add(owner, true, std::move(handler)); }

  // `button.Clicked.Subscribe(screen, &Screen::OnPause)`
  template <class Owner, class Base>
  void Subscribe(Owner& owner, void (Base::*method)(Args...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Lasts as long as the event: only for a handler that captures nothing shorter-lived.
  void Subscribe(Handler handler) { Add(nullptr, false, std::move(handler)); }

  void Unsubscribe(const Tracked& owner) {
    for (const auto& subscriber : _subscribers) {
      if (subscriber->owner == Ref<const Tracked>(owner)) subscriber->removed = true;
    }
  }

  void Clear() {
    for (const auto& subscriber : _subscribers) subscriber->removed = true;
    _subscribers.clear();
  }

  bool HasSubscribers() const {
    for (const auto& subscriber : _subscribers) {
      if (subscriber->Live()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    const auto subscribers = _subscribers;
    for (const auto& subscriber : subscribers) {
      if (subscriber->Live()) subscriber->handler(args...);
    }
  }

 private:
  struct Subscriber {
    Ref<const Tracked> owner;
    bool owned = false;
    Handler handler;
    bool removed = false;

    bool Live() const { return !removed && (!owned || owner); }
  };

  void Add(const Ref<const Tracked>& owner, bool owned, Handler handler) {
    std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->Live(); });
    if (handler)
      _subscribers.push_back(std::make_shared<Subscriber>(Subscriber{owner, owned, std::move(handler)}));
  }

  std::vector<std::shared_ptr<Subscriber>> _subscribers;
};

}  // namespace qm
