#pragma once

#include <string>

#include "foundation/theme/parts.h"
#include "foundation/widgets/currency_manager.h"

namespace qm {
class Q4RPopups;
}

// The larger pieces of the theme: what every scene starts with, the top bar and a popup's frame.
namespace qm::theme {

// Both lie on the screen's safe area.
struct SceneFrame {
  // For the screen's own interface.
  Object& page;
  // Above it, for the top bar.
  Object& top;
};

// The first call of a scene's builder: the night backdrop behind the world, the standard canvases, sound and
// haptics, and the inline coin and ad icons.
SceneFrame SetUpScene();

// The night ground, filling `parent`.
Image& Backdrop(SceneItem& parent);

// The coin counter in the upper right corner of `parent`. It is drawn above popups, where coins are won and
// spent; InheritSorting() on it undoes that.
CurrencyManager& CoinBar(SceneItem& parent);

struct TopBarParts {
  Object& root;
  ButtonCustom& button;
  Text& title;
};

// A band of kTopBarHeight along the top of `parent`: an icon button on the left and a title, with room on the
// right for the CoinBar.
TopBarParts TopBar(SceneItem& parent, std::string title, std::string_view icon = "pause");
// The struck-out "AD" beside a top bar's button.
Object& NoAdsMark(SceneItem& topBar);

struct PopupParts {
  Image& background;
  // What scales and fades; the popup's content goes here.
  Object& panel;
  Image& ribbon;
  Text& title;

  // Sets the popup's Background, Panel and panelShiny.
  void Wire(Q4RPopups& popup) const;
};

// Makes `root` cover the screen with a dimmer and a centred panel of that size. The title ribbon straddles
// the panel's upper edge and takes its top 110 units.
PopupParts PopupFrame(Object& root, std::string title, Vec2 size, Color ribbonColor = kViolet);
// The button "Close" on a panel's upper right corner.
ButtonCustom& CloseButton(SceneItem& panel);

}  // namespace qm::theme
