#pragma once

#include "engine/engine.h"

namespace qm::blocks {

// The view of one cell of a piece, of its shadow or of the board: a sprite, a highlight over it, and the mark
// of a cell that a hint has put in place.
class BlocksCellController : public Component {
 public:
  BlocksCellController();

  void SetSprite(Picture sprite, bool isShadow);
  void setColor(Color color) { _image->SetColor(color); }
  void enableLight() { _lightImage->SetEnabled(true); }
  void showHintedImage() { _hintedImage->SetEnabled(true); }
  bool ShowsHintedImage() const { return _hintedImage->Enabled(); }

  // As faint as a cell of the tutorial's ghost.
  void InitFade();
  // Fades out and in again until stopped.
  void animFade();
  void stopAnim() { _mySequence.Stop(); }

 private:
  // A ghost's sprite alone would turn to mud on the dark board, so it lies in a socket edged with its colour.
  Ref<Image> _edge;
  Ref<Image> _socket;
  Ref<Image> _image;
  Ref<Image> _lightImage;
  Ref<Image> _hintedImage;
  Tween _mySequence;
};

}  // namespace qm::blocks
