/*
 * Builds a player's plate once, with a portrait, a name and a row of lamps, and then only changes
 * what it shows. Introduce fills in the player and puts the lamps out, and LightLamp turns on one
 * lamp per goal. Both work on the lamp list that the constructor fills from left to right.
 */
#include "games/air_hockey/view/nameplate.h"

#include "foundation/theme/theme.h"
#include "games/air_hockey/view/pieces.h"

namespace qm::AirHockey {
namespace {

constexpr float kPortraitSize = 120;
constexpr float kLampSize = 58;
constexpr float kLampPitch = 74;
constexpr float kLampPopSeconds = 0.4f;

}  // namespace

Nameplate::Nameplate(PlayerInfo player, int goalsToWin) {
  constexpr float kEndRadius = kSize.y / 2;
  const Color color = ColorOf(player);
  SetSize(kSize);
  Add<Image>(theme::FramePicture(theme::kWell, color.Darker(0.25f), kEndRadius, 5));
  _portrait = theme::Sprite(*this, "Portrait", Place::Left({kEndRadius + 4, 0}, Vec2(kPortraitSize)), {});

  const float lampsWidth = kLampPitch * static_cast<float>(goalsToWin);
  _name = theme::Label(*this, "Name", Place::Fill({kSize.y + 14, 0, lampsWidth + 60, 0}), "",
                       theme::Aligned(theme::Heading(54), Align::Left));
  for (int lamp = 0; lamp < goalsToWin; ++lamp) {
    // Counted back from the right end, so the last lamp always sits at -78. With five goals to
    // win, the first is at -78 - 74 * 4 = -374.
    const float x = -kEndRadius - kLampPitch * static_cast<float>(goalsToWin - 1 - lamp);
    Image& socket =
        theme::Sprite(*this, "Socket", Place::Right({x, 0}, Vec2(kLampSize)), Picture::Disc(), theme::kCell);
    Image& light = theme::Sprite(socket, "Lamp", Place::Fill(), Picture::Disc(), color);
    AddGlow(light, {0, 0}, Vec2(2.2f * kLampSize), color.WithAlpha(0.6f));
    theme::Sprite(light, "Star", Place::Fill(10), theme::Icon("star"));
    // The glow and star are children of the light, so switching that off leaves just the empty
    // socket.
    _lamps.emplace_back(light);
  }
}

void Nameplate::Introduce(const std::string& name, const Picture& portrait) {
  _name->SetPlainText(name);
  _portrait->SetPicture(portrait);
  for (const auto& lamp : _lamps) lamp->SetActive(false);
}

// Score 1 lights lamp 0. A score below 1 or above the number of lamps makes at() throw.
void Nameplate::LightLamp(int score) {
  Image& lamp = *_lamps.at(score - 1);
  lamp.SetActive(true);
  lamp.SetScale(0);
  TweenScale(lamp, 1, kLampPopSeconds).Ease(Ease::OutBack);
}

}  // namespace qm::AirHockey
