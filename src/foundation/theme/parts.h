#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/ui/text_field.h"
#include "foundation/theme/pictures.h"
#include "foundation/widgets/button_custom.h"
#include "foundation/widgets/hand_tutorial.h"

// The building blocks of every screen. Each makes a child `name` of `parent` at `place`, and returns the
// component that the caller is most likely to need, which can be the parent of more.
namespace qm::theme {

// --- Text and pictures ---
Text& Label(SceneItem& parent, std::string name, const Place& place, std::string text,
            const TextStyle& style = Heading());
// Keeps the picture's shape.
Image& Sprite(SceneItem& parent, std::string name, const Place& place, Picture picture, Color tint = {});

// --- Surfaces ---
// Its corners suit its size.
Image& Slab(SceneItem& parent, std::string name, const Place& place, Color color);
Image& Well(SceneItem& parent, std::string name, const Place& place);
// A dark translucent area on the night ground.
Image& Tray(SceneItem& parent, std::string name, const Place& place);
// Blocks pointers.
Image& Panel(SceneItem& parent, std::string name, const Place& place);
// A flat rounded area: by default a row or a box on a panel.
Image& Card(SceneItem& parent, std::string name, const Place& place, Color color = kCard, float radius = 32);
// Darkens and blocks the whole parent.
Image& Dimmer(SceneItem& parent, std::string name);

// --- Text on a surface. The text is the child "Label"; its Parent() is the whole part. ---
Text& Ribbon(SceneItem& parent, std::string name, const Place& place, std::string text,
             Color color = kViolet);
// A dark pill for a price (see Price), a score or a count.
Text& PriceTag(SceneItem& parent, std::string name, const Place& place, std::string text);
// A small mark with a white edge, such as "NEW".
Text& Badge(SceneItem& parent, std::string name, const Place& place, std::string text, Color color = kCoral);
// The coin icon and the number, for any label.
std::string Price(int coins);

// --- Buttons. `place` gives a size; the children are "Icon" and "Label". ---
// Makes any object a standard button.
ButtonCustom& MakeButton(SceneItem& item);
ButtonCustom& IconButton(SceneItem& parent, std::string name, const Place& place, std::string_view icon,
                         Color color = kChrome);
// With an `icon`, that stands to the left of the text.
ButtonCustom& TextButton(SceneItem& parent, std::string name, const Place& place, std::string text,
                         Color color = kGreen, std::string_view icon = {});
// Gives a slab, or a button made of one, another colour.
void Recolor(SceneItem& slab, Color color);

// --- Other parts ---
// Returns the fill; set its `fillAmount`. `place` gives the height.
Image& ProgressBar(SceneItem& parent, std::string name, const Place& place, Color color = kLime);
// A white field for a panel.
TextField& InputField(SceneItem& parent, std::string name, const Place& place, std::string placeholder = {},
                      int maxLength = 0);
// Slowly turning rays, to stand behind a reward.
Image& Rays(SceneItem& parent, std::string name, const Place& place, Color color = kAmber.WithAlpha(0.3f));
// Its position is its fingertip. `height` is in the parent's units: about 200 on a canvas.
HandTutorial& Hand(SceneItem& parent, float height);

}  // namespace qm::theme
