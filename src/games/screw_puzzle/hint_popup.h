#pragma once

#include "foundation/foundation.h"

namespace qm::ScrewPuzzle {

// Shows the picture of the level's start, in which the first screws to move are numbered. It is hidden until
// it is opened.
class HintPopup : public Component {
 public:
  HintPopup();

  // Photographs the wall as it is now, at the size that the popup shows it.
  Picture Capture() const;
  void SetPicture(Picture picture) { _picture->SetPicture(std::move(picture)); }

  void Open();
  void Close();

 private:
  Ref<Image> _background;
  Ref<Object> _panel;
  Ref<Image> _picture;
};

}  // namespace qm::ScrewPuzzle
