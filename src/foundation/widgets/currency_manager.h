#pragma once

#include "engine/render/text.h"
#include "foundation/core/singleton.h"

namespace qm {

// The coin counter on screen (theme::CoinBar builds one). The count itself is the player record's.
class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  // Its own object is the whole bar.
  CurrencyManager(Ref<Text> txtCoin, Ref<Object> imgCoin) : _txtCoin(txtCoin), _imgCoin(imgCoin) {}

  static int Coin();
  // Changes the record in memory, and the scene's counter if it has one.
  static void SetCoin(int value);
  // The developer's cheat; it needs the TestTool switch.
  static void OnHackCoin();

  // The coin icon, which flying coins head for.
  Object& CoinGo() const { return *_imgCoin; }
  Object& CoinRoot() const { return Obj(); }

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();

  Ref<Text> _txtCoin;
  Ref<Object> _imgCoin;
};

}  // namespace qm
