#pragma once

#include "engine/scene/object.h"
#include "platform/per_run.h"

namespace qm {

// The base of a manager that lives on a scene object and is reached through T::Instance(). The newest one is
// the instance, except that a persistent class keeps its first across scenes and destroys later ones.
template <class T>
class Singleton : public Component {
 public:
  // Empty while there is none; never creates one.
  static Ref<T> Instance() { return Current().template As<T>(); }

  bool IsPersistence;

 protected:
  explicit Singleton(bool isPersistence = false) : IsPersistence(isPersistence) {}

  // An override calls this first. A persistent duplicate comes back from it with IsDestroyed() true.
  void OnCreate() override {
    if (IsPersistence && Current()) return Destroy();
    Current() = *this;
    if (IsPersistence) KeepAcrossScenes();
  }

 private:
  static Ref<Component>& Current() {
    static Ref<Component> instance;
    static const PerRun kReset{instance};
    return instance;
  }
};

// A place for a port's native plug-in to hang on.
class Q4RPlugin : public Singleton<Q4RPlugin> {};

}  // namespace qm
