#pragma once

#include "engine/scene/object.h"

// Components that show how the analytics component is used. No scene of the app holds them.
namespace qm {

// Prints RealConfig's values once the gateway has been asked.
class TybrelAbConfig : public Component {
  void OnStart() override;
  static Routine PrintWhenUpdated();
};

// A column of four buttons, each of which logs a sample record. It belongs under a canvas.
class TybrelLogSample : public Component {
 public:
  TybrelLogSample();

 private:
  void AddButton(const char* label, void (*log)());
};

}  // namespace qm
