#pragma once

#include "engine/engine.h"
#include "platform/per_run.h"

namespace qm {

enum class CurrencyType { Coin = 0, Diamond = 1 };

// A handful of coins that burst from a point and fly to the counter. It runs in real time, and the standard
// buttons are deaf until the first one lands.
class FxCurrency : public Component {
 public:
  static constexpr char kView[] = "Prefabs/Effect/FX Currency";

  // Points are in the world; a zero `start` is the middle of the screen. `onFinish` runs when the first coin
  // lands (at once unless `value` is positive), `onCollideFx` when each does.
  static void Show(CurrencyType type, Vec2 start, double value, Vec2 to, Action onFinish,
                   Action onCollideFx = {});

  FxCurrency();

  // Coins in a flight; more than twenty count as twenty.
  int maxObjects = 5;

 protected:
  void OnDisable() override { ResetTween(); }

 private:
  void Animate(double value);
  Routine RunAnimation();
  void Run(Object& coin);
  void Land(Object& coin);
  void ResetTween();

  static inline Ref<FxCurrency> Instance;
  static inline const PerRun kReset{Instance};

  ObjectPool _pool;
  CurrencyType _type = CurrencyType::Coin;
  Vec2 _vectorShow{0};
  Vec2 _target{0};
  Action _onFinish;
  Action _onCollideFx;
  bool _updateTextAnim = false;
  Tween _moveTweener;
};

}  // namespace qm
