#pragma once

#include "games/pool/table/ball.h"

namespace qm::pool {

// A pocket, centred on its hole. It takes every solid ball that enters the trigger on its object.
class PEPocket : public Component, public ContactHandler {
 public:
  PEPocket(int index, const Ref<Image>& line) : index(index), line(line) {}

  void OnTriggerEnter(const Contact& contact) override;
  // Pulses the rim.
  void Potted();

  // Showing gives the rims of the side pockets, 4 and 5, the colours `smallBlind` and `bigBlind`.
  bool show() const { return _show; }
  void SetShow(bool show);
  void SetColors(Color c1, Color c2);

  int index;
  // The rim.
  Ref<Image> line;
  Color smallBlind;
  Color bigBlind;
  Event<PEPocket&, PEBall&> pottedBall;

 private:
  void ShowFall(const PEBall& ball);

  bool _show = false;
};

}  // namespace qm::pool
