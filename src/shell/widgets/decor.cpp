/*
 * Builds ornaments for the shell's screens: avatar badges, a bobbing motion, a prize backdrop and
 * two particle effects. Sizes inside a badge or a celebration are shares of its diameter, so one
 * number scales the piece. The bobbing and the confetti run on unscaled time and go on while game
 * time stands still.
 */
#include "shell/widgets/decor.h"

#include "foundation/animations/to_and_fro.h"
#include "foundation/config/menu_data.h"
#include "foundation/theme/theme.h"

namespace qm {
namespace {

// Around a celebration, as shares of its diameter.
struct Twinkle {
  // Offset from the centre: at a diameter of 400 the first star sits 172 left and 104 up and is 46
  // across.
  Vec2 at;
  float size;
  Color color;
};
constexpr Twinkle kTwinkles[] = {{{-0.43f, 0.26f}, 0.115f, theme::kPink},
                                 {{0.45f, 0.18f}, 0.095f, theme::kSky},
                                 {{0.39f, -0.27f}, 0.07f, theme::kLime},
                                 {{-0.45f, -0.17f}, 0.06f, theme::kViolet}};

}  // namespace

Image& AvatarBadge(SceneItem& parent, Vec2 anchor, Vec2 position, float diameter) {
  constexpr float kRingShare = 0.05f;
  Image& ring = theme::Sprite(parent, "Avatar", Place::At(anchor, position, Vec2(diameter)), Picture::Disc());
  return theme::Sprite(ring, "Picture", Place::Fill(std::round(diameter * kRingShare)), {});
}

void ShowAvatar(Image& image, int avatar) { image.SetPicture(GameDataTmp::Instance().listAvatar.at(avatar)); }

void Bob(SceneItem& item, float distance, float seconds) {
  // The goal is reckoned from the position at the call, so place the item first.
  ToAndFro(item.TweenY(item, item.Position().y + distance, seconds)).Unscaled();
}

Object& Celebration(SceneItem& parent, Vec2 position, float diameter) {
  Object& root = parent.Child("Celebration", Place::Center(position, Vec2(diameter)));
  theme::Rays(root, "Rays", Place::Fill());
  // The stars take 0.7, 0.85, 1.0 and 1.15 seconds a swing, so they drift out of step.
  float seconds = 0.7f;
  for (const Twinkle& twinkle : kTwinkles) {
    const Place place = Place::Center(twinkle.at * diameter, Vec2(twinkle.size * diameter));
    Bob(theme::Sprite(root, "Star", place, theme::Icon("star"), twinkle.color), 14, seconds);
    seconds += 0.15f;
  }
  return root;
}

Particles& Confetti(SceneItem& parent, Vec2 position) {
  // With playOnEnable off, nothing flies until the caller plays the returned Particles. The
  // directions fan 50 degrees to either side of straight up.
  return parent.Child("Confetti", Place::Center(position))
      .Add<Particles>(ParticleStyle{.pictures = {theme::CellPicture(), Picture::Disc(), theme::Icon("star")},
                                    .colors = {theme::kAccents.begin(), theme::kAccents.end()},
                                    .burst = 60,
                                    .area = {500, 40},
                                    .lifetime = {1.1f, 1.7f},
                                    .size = {20, 38},
                                    .speed = {700, 1700},
                                    .direction = {40, 140},
                                    .rotation = {0, 360},
                                    .spin = {-400, 400},
                                    .gravity = {0, -1700},
                                    .drag = 2,
                                    .unscaledTime = true,
                                    .playOnEnable = false});
}

void Fireflies(SceneItem& parent) {
  // At 3 a second with lives of 3 to 6 seconds, about 13 specks are alive at once. The area is the
  // parent's size at this moment, so the parent must have its size by now.
  parent.Child("Fireflies")
      .Add<Particles>(ParticleStyle{
          .pictures = {Picture::Glow()},
          .colors = {theme::kAmber, theme::kLime, theme::kTeal},
          .rate = 3,
          .area = parent.Size(),
          .lifetime = {3, 6},
          .size = {22, 44},
          .speed = {10, 34},
          .colorOverLife = {{0, Color::White(0)}, {0.4f, Color::White(0.8f)}, {1, Color::White(0)}},
          .blend = Blend::Additive});
}

}  // namespace qm
