/*
 * Builds the app's shared interface parts, each a named child of the parent it is given. The parts
 * are layered: Surface makes a bare image, Slab, Card and Panel give it a look, Caption adds its
 * text and MakeButton makes it pressable. Slabs take their corner radius from their actual size,
 * and lip, icon and caption are measured from that, so a surface has to exist at its size before
 * its contents are added.
 */
#include "foundation/theme/parts.h"

#include "foundation/config/game_constant.h"

namespace qm::theme {
namespace {

// Text and icons as shares of the height of what they stand on.
constexpr float kTextShare = 0.42f;
constexpr float kIconShare = 0.6f;
constexpr float kMinTextSize = 34;

Image& Surface(SceneItem& parent, std::string name, const Place& place, Picture picture, Color tint = {}) {
  return parent.Child(std::move(name), place).Add<Image>(std::move(picture), tint);
}

// In steps of four, so that slabs of much the same size share a picture.
float RadiusFor(const SceneItem& slab) {
  const float side = std::min(slab.Size().x, slab.Size().y);
  // A slab without a size yet gets the fixed radius.
  if (side <= 0) return kSlabRadius;
  // A side of 110 gives 30.8, which rounds to 32, and so does a side of 120 with 33.6. A side of
  // 200 gives 56 and is held at 48.
  return std::clamp(4 * std::round(side * 0.28f / 4), 8.0f, 48.0f);
}

// The one text of a surface, clear of its rounded ends and above its lip.
Text& Caption(SceneItem& surface, std::string text, float share, float lip = 0, float indent = 0) {
  const float height = surface.Size().y;
  const float side = std::min(height, surface.Size().x) * 0.18f;
  // A height of 110 with a lip of 10 and a share of 0.42 gives size 42. A height of 60 without a
  // lip gives 25, which is raised to the minimum of 34, so text on low surfaces takes more than
  // its share.
  const float size = std::max(kMinTextSize, std::round((height - lip) * share));
  return Label(surface, "Label", Place::Fill({side + indent, 0, side, lip}), std::move(text), Heading(size));
}

// A glyph over its own soft shadow, as text on a slab has.
class ShadowedIcon : public Image {
 public:
  using Image::Image;

 protected:
  void Draw(Painter& painter) override {
    constexpr float kDrop = 0.045f;
    const Affine below = Affine::From({0, -painter.Area().Height() * kDrop});
    // Drawn before the glyph so that it lies beneath, and scaled by the icon's own alpha so that
    // both fade together.
    painter.DrawPicture(GetPicture(), painter.Area(), {.color = kWell.WithAlpha(0.22f * Alpha())}, below);
    Image::Draw(painter);
  }
};

// A bar that shortens with its fill amount instead of being cut, so that both ends stay round.
class RoundedFill : public Image {
 public:
  using Image::Image;

 protected:
  void Draw(Painter& painter) override {
    // Without this an empty bar would still show a full circle, the shortest shape the formula
    // below gives.
    if (fillAmount <= 0) return;
    const Rect track = painter.Area();
    const PictureStyle style{.color = GetColor().Lighter(0.3f), .bottomColor = GetColor(), .grey = grey};
    // The length runs from the track's height to its full width: on a track of 400 by 40, half
    // full ends at 220, not 200.
    const float end = track.min.x + Lerp(track.Height(), track.Width(), Clamp01(fillAmount));
    if (end >= track.max.x) return painter.DrawPicture(GetPicture(), track, style);
    // The straight part is the whole track's picture cut short, which keeps its triangles as the end moves,
    // so that only the round end and the piece before it are drawn again; a square's right half is the end.
    const float radius = track.Height() / 2;
    PictureStyle straight = style;
    // In that example the straight part stops at 200, a fill of 0.5. The square for the round end
    // spans 180 to 220, and only its right half is drawn, so the two pieces meet without
    // overlapping.
    straight.fill = (end - radius - track.min.x) / track.Width();
    painter.DrawPicture(GetPicture(), track, straight);
    PictureStyle round = style;
    round.fill = 0.5f;
    round.fillMode = FillMode::RightToLeft;
    painter.DrawPicture(GetPicture(), {{end - 2 * radius, track.min.y}, {end, track.max.y}}, round);
  }
};

}  // namespace

Text& Label(SceneItem& parent, std::string name, const Place& place, std::string text,
            const TextStyle& style) {
  return parent.Child(std::move(name), place).Add<Text>(std::move(text), style);
}

Image& Sprite(SceneItem& parent, std::string name, const Place& place, Picture picture, Color tint) {
  Image& image = Surface(parent, std::move(name), place, std::move(picture), tint);
  image.keepAspect = true;
  return image;
}

Image& Slab(SceneItem& parent, std::string name, const Place& place, Color color) {
  // Starts without a picture because the radius depends on the size, which can be read only once
  // the child exists.
  Image& slab = Surface(parent, std::move(name), place, {});
  Recolor(slab, color);
  return slab;
}

// The colour is part of the picture, not a tint, so a new picture is set, with the radius taken
// from the current size. The item must carry an Image.
void Recolor(SceneItem& slab, Color color) {
  slab.Get<Image>()->SetPicture(SlabPicture(color, RadiusFor(slab)));
}

Image& Well(SceneItem& parent, std::string name, const Place& place) {
  return Surface(parent, std::move(name), place, WellPicture());
}

Image& Tray(SceneItem& parent, std::string name, const Place& place) {
  return Card(parent, std::move(name), place, kWell.WithAlpha(0.4f), 44);
}

Image& Panel(SceneItem& parent, std::string name, const Place& place) {
  Image& panel = Surface(parent, std::move(name), place, PanelPicture());
  panel.Add<Blocker>();
  return panel;
}

Image& Card(SceneItem& parent, std::string name, const Place& place, Color color, float radius) {
  return Surface(parent, std::move(name), place, Picture::RoundedRect(radius), color);
}

Image& Dimmer(SceneItem& parent, std::string name) {
  Image& dimmer = Surface(parent, std::move(name), Place::Fill(), {}, kWell.WithAlpha(0.8f));
  dimmer.Add<Blocker>();
  return dimmer;
}

Text& Ribbon(SceneItem& parent, std::string name, const Place& place, std::string text, Color color) {
  Image& slab = Slab(parent, std::move(name), place, color);
  // The size has not changed since Slab chose its picture, so this gives the same radius, and the
  // lip matches the one drawn.
  return Caption(slab, std::move(text), 0.5f, LipOf(RadiusFor(slab)));
}

Text& PriceTag(SceneItem& parent, std::string name, const Place& place, std::string text) {
  // Half the height makes the ends fully round. It is read from the place, so the place has to
  // state a height of its own.
  return Caption(Card(parent, std::move(name), place, kWell.WithAlpha(0.6f), place.size.y / 2),
                 std::move(text), 0.56f);
}

Text& Badge(SceneItem& parent, std::string name, const Place& place, std::string text, Color color) {
  const Picture pill = FramePicture(color, Color::White(), place.size.y / 2, 5);
  return Caption(Surface(parent, std::move(name), place, pill), std::move(text), 0.54f);
}

std::string Price(int coins) { return TextConstants::GetIconText(IconText::Coin) + std::to_string(coins); }

ButtonCustom& MakeButton(SceneItem& item) { return item.Add<ButtonCustom>(kTouchSize); }

ButtonCustom& IconButton(SceneItem& parent, std::string name, const Place& place, std::string_view icon,
                         Color color) {
  Image& slab = Slab(parent, std::move(name), place, color);
  const float lip = LipOf(RadiusFor(slab));
  // The icon fits the face above the lip: 110 by 110 with a lip of 10 gives 60, raised by 3.5
  // towards the middle of that face.
  const float size = std::min(slab.Size().x, slab.Size().y - lip) * kIconShare;
  slab.Child("Icon", Place::Center({0, lip * 0.35f}, Vec2(size))).Add<ShadowedIcon>(Icon(icon));
  return MakeButton(slab);
}

ButtonCustom& TextButton(SceneItem& parent, std::string name, const Place& place, std::string text,
                         Color color, std::string_view icon) {
  Image& slab = Slab(parent, std::move(name), place, color);
  const float lip = LipOf(RadiusFor(slab));
  // Zero without an icon, which also removes the caption's indent below. An icon of 60 indents the
  // caption by 66 on top of its side margin.
  const float iconSize = icon.empty() ? 0 : (slab.Size().y - lip) * kIconShare;
  if (!icon.empty()) {
    slab.Child("Icon", Place::Left({iconSize * 0.9f, lip * 0.35f}, Vec2(iconSize)))
        .Add<ShadowedIcon>(Icon(icon));
  }
  Caption(slab, std::move(text), kTextShare, lip, iconSize * 1.1f);
  return MakeButton(slab);
}

Image& ProgressBar(SceneItem& parent, std::string name, const Place& place, Color color) {
  const float radius = place.size.y / 2;
  // A height of 40 gives a radius of 20, an inset of 6 and a fill 28 high with corners of 14. That
  // is half the fill's height, which RoundedFill relies on for its round end.
  const float inset = std::round(radius * 0.3f);
  Image& track = Card(parent, std::move(name), place, kWell.WithAlpha(0.55f), radius);
  return track.Child("Fill", Place::Fill(inset))
      .Add<RoundedFill>(Picture::RoundedRect(radius - inset), color);
}

TextField& InputField(SceneItem& parent, std::string name, const Place& place, std::string placeholder,
                      int maxLength) {
  Image& box =
      Surface(parent, std::move(name), place, FramePicture(Color::White(), kChrome.Lighter(0.4f), 30, 5));
  // The side padding of 32 keeps the text clear of the frame's corners, whose radius is 30.
  return box.Add<TextField>(TextFieldStyle{.text = Aligned(Ink(48), Align::Left),
                                           .placeholder = std::move(placeholder),
                                           .padding = {32, 12, 32, 12},
                                           .maxLength = maxLength});
}

Image& Rays(SceneItem& parent, std::string name, const Place& place, Color color) {
  constexpr float kTurnSeconds = 24;
  Image& rays = Sprite(parent, std::move(name), place, kRays, color);
  // A whole turn at even speed, so the loop restarts without a jump; unscaled, so it goes on while
  // game time is stopped.
  rays.TweenRotation(rays, -360, kTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever).Unscaled();
  return rays;
}

HandTutorial& Hand(SceneItem& parent, float height) {
  constexpr Vec2 kFingertip{0.375f, 0.94f};
  constexpr float kAspect = 0.8f;
  constexpr float kTiltDegrees = 20;
  Object& hand = parent.Child("Hand");
  // The pivot puts the fingertip, not the picture's middle, at the hand's origin, and the tilt
  // turns about it. The tilt is on the picture alone, so the object that carries HandTutorial
  // stays unrotated.
  const Place place = Place::Center({0, 0}, {height * kAspect, height}).WithPivot(kFingertip);
  Sprite(hand, "Picture", place, kHand).SetRotation(kTiltDegrees);
  return hand.Add<HandTutorial>();
}

}  // namespace qm::theme
