#pragma once

#include "engine/engine.h"

namespace qm::Noughtix {

// The line through a winning run. Its object covers the grid, and its strokes are stacked from a pale
// background one through the outermost to the innermost. Widths are in canvas units.
class ScaleConnectors : public Component {
 public:
  static constexpr bool kCopyable = true;

  // Makes the strokes as its children.
  explicit ScaleConnectors(int strokes = 3);

  // Makes the next frame work everything out anew.
  void Init();
  // Lays the strokes out if the rectangle has changed; or in any case.
  void UpdateSize();
  void UpdateSizeNow();
  // Recolours the strokes when the canvas above has changed its alpha or has been switched.
  void UpdateVisibility();
  void MoveParticles(float x, float y);

  // Cells, counted from the lower left.
  Vec2i StartPos{0};
  Vec2i EndPos{0};
  int BoardSize = 3;
  Color EdgeLineColor;
  Color InnerLineColor;
  Color BGColor = Color::White();  // without effect: the background stroke has fixed colours
  float EdgeLineWidth = 14;
  float InnerLineWidth = 4;
  // Of the background stroke; a menu's line keeps the width it was built with.
  float CurrentLineWidth = 24;
  bool isMenuLine = false;
  // How much of the line is drawn, 0 to 1.
  float CurrentSize = 1;
  // Effects that ride on the growing end; may be empty.
  Ref<Object> Particles;
  Ref<Polyline> BGLine;

 protected:
  void OnEnable() override { Init(); }
  void LateUpdate() override;

 private:
  void SetLineColor(int index, Polyline& line) const;
  float Inwardness(int index) const;

  std::vector<Ref<Polyline>> _lines;
  Vec2 _size{-1};
  float _visibility = -1;
};

}  // namespace qm::Noughtix
