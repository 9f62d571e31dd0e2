#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qm {

class Tracked;

namespace detail {

// A place in the table of tracked things. A place is reused under a new generation; generation 0 is nothing.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

struct HandleSlot {
  Tracked* target = nullptr;
  uint32_t generation = 0;
  uint32_t nextFree = 0;
};

inline std::vector<HandleSlot> handleSlots;

inline Tracked* Resolve(Handle handle) {
  if (handle.generation == 0) return nullptr;
  const HandleSlot& slot = handleSlots[handle.index];
  return slot.generation == handle.generation ? slot.target : nullptr;
}

// While one of these lives, a tree of objects is being copied: the copy of an enrolled thing takes the handle
// set aside for it, and a copied Ref to an enrolled thing points at that copy.
class CopyScope {
 public:
  CopyScope() { current = this; }
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;
  ~CopyScope() { current = nullptr; }

  void Enrol(const Tracked& original);
  static Handle Redirect(Handle handle) { return current ? current->CopyOf(handle) : handle; }

 private:
  Handle CopyOf(Handle original) const;

  static inline CopyScope* current = nullptr;
  std::unordered_map<uint32_t, std::pair<Handle, Handle>> _copies;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

// Something that a Ref can point at and that can own callbacks: every scene object and component, and any
// other class that derives from it or holds one as a member. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked& original);
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  bool IsDestroyed() const { return _destroyed; }
  detail::Handle TrackingHandle() const { return _handle; }

  // Wraps a callback so that it does nothing once this is destroyed. Use it for every callback that captures
  // `this` and is handed to something that may live longer: an ad, a popup, a static.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [ handle = _handle, callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::is_invocable_v<Callback&, Args...> {
      const Tracked* owner = detail::Resolve(handle);
      if (owner && !owner->_destroyed) callback(std::forward<Args>(args)...);
    };
  }

 protected:
  void MarkDestroyed() { _destroyed = true; }

 private:
  detail::Handle _handle;
  bool _destroyed = false;
};

// How one thing holds another: a handle that reads as empty from the moment its target is destroyed.
// `->` still reaches a target destroyed earlier in the same frame, and throws std::logic_error after that.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const Ref& other) : _handle(detail::CopyScope::Redirect(other._handle)) {}
  Ref& operator=(const Ref&) = default;

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& target) : _handle(target.TrackingHandle()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target)
      : _handle(target ? target->TrackingHandle() : detail::Handle{}) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _handle(other._handle) {}

  explicit operator bool() const {
    const Tracked* target = detail::Resolve(_handle);
    return target && !target->IsDestroyed();
  }

  T* operator->() const { return &**this; }
  T& operator*() const {
    Tracked* target = detail::Resolve(_handle);
    if (!target) detail::ThrowEmptyRef(typeid(T));
    return static_cast<T&>(*target);
  }

  // The same target as a derived type; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return *this ? dynamic_cast<U*>(&**this) : nullptr;
  }

  bool operator==(const Ref& other) const { return _handle == other._handle; }
  bool operator==(std::nullptr_t) const { return !static_cast<bool>(*this); }

 private:
  template <class>
  friend class Ref;

  detail::Handle _handle;
};

}  // namespace qm
