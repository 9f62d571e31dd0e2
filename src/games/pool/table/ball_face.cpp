#include "games/pool/table/ball_face.h"

#include <array>

#include "games/pool/rules/table_plan.h"

namespace qm::pool {
namespace {

constexpr Color kIvory = Color::Rgb(0xfffaf0);
constexpr Color kInk = Color::Rgb(0x1b1630);
constexpr Color kCueDot = Color::Rgb(0xff6b6b);
constexpr std::array kColors{Color::Rgb(0xffc21f), Color::Rgb(0x2f7bff), Color::Rgb(0xff4444),
                             Color::Rgb(0x9455f5), Color::Rgb(0xff8424), Color::Rgb(0x62c92e),
                             Color::Rgb(0xc22f6c), Color::Rgb(0x262238)};
constexpr int kLastSolid = 8;

// Radii of the painted circles, as fractions of the ball's.
constexpr float kNumberSpot = 0.58f;
constexpr float kStripeCap = 0.76f;
constexpr float kDot = 0.17f;

constexpr Rect kUnitDisc{Vec2(-1), Vec2(1)};

}  // namespace

BallFace::BallFace(int number) : _number(number) {
  if (number != kCueBallNumber) {
    const TextStyle style{.size = number < 10 ? 0.47f : 0.39f, .color = kInk, .fit = false};
    _label = Child("Canvas").Child("Text").Add<Text>(std::to_string(number), style);
  }
  Child("Gloss", Place::Center({0, 0}, Vec2(2 * kBallRadius))).Add<Image>("Art/Pool/ball_gloss.svg");
}

Color BallFace::ColorOf(int number) {
  return number == kCueBallNumber ? kIvory : kColors.at((number - 1) % kColors.size());
}

void BallFace::Roll(Vec2 distance) {
  const Vec2 way = Normalized(distance);
  if (way == Vec2(0)) return;
  TurnTo(glm::angleAxis(glm::length(distance) / kBallRadius, glm::vec3(-way.y, way.x, 0)) * _turn);
}

void BallFace::Settle(float fraction) {
  // The paint looks the same after half a turn about any axis, bar the number, which is drawn on the near
  // side.
  const bool flipped = (_turn * glm::vec3(0, 0, 1)).z < 0;
  const glm::quat upright = flipped ? glm::quat(0, 0, 1, 0) : glm::quat(1, 0, 0, 0);
  TurnTo(glm::slerp(_turn, upright, fraction));
}

void BallFace::TurnTo(const glm::quat& turn) {
  const glm::quat turned = glm::normalize(turn);
  if (turned != _turn) DrawnChanged();
  _turn = turned;
  if (!_label) return;

  // The number lies flat on its spot: squeezed towards the ball's edge, and turned with the ball.
  glm::vec3 pole = _turn * glm::vec3(0, 0, 1);
  if (pole.z < 0) pole = -pole;
  const Vec2 up(_turn * glm::vec3(0, 1, 0));
  const float bearing = AngleOf(Vec2(pole));
  const Vec2 radial = DirectionOf(bearing);
  const Vec2 flatUp(glm::dot(up, radial) / std::max(pole.z, 0.01f), Cross(radial, up));

  Object& spot = *_label->Parent();
  spot.SetPosition(Vec2(pole) * kBallRadius * std::sqrt(1 - kNumberSpot * kNumberSpot));
  spot.SetRotation(bearing);
  spot.SetScale({pole.z, 1});
  _label->SetRotation(AngleOf(flatUp) - 90);
  _label->SetAlpha(glm::smoothstep(0.15f, 0.45f, pole.z));
}

void BallFace::Draw(Painter& painter) {
  painter.DrawPicture(_disc, kUnitDisc, {.color = ColorOf(_number)},
                      Affine::From(Vec2(0), 0, Vec2(kBallRadius)));

  const auto nearSide = [this](glm::vec3 axis) {
    const glm::vec3 pole = _turn * axis;
    return pole.z < 0 ? -pole : pole;
  };
  const glm::vec3 stripe = nearSide({0, 1, 0});
  const glm::vec3 spot = nearSide({0, 0, 1});
  const bool cueBall = _number == kCueBallNumber;
  // The far side first, since drawing a cap there paints over part of the near side.
  for (const float side : {-1.0f, 1.0f}) {
    if (_number > kLastSolid) DrawCap(painter, side * stripe, kStripeCap, kIvory);
    if (side > 0 || _number <= kLastSolid)
      DrawCap(painter, side * spot, cueBall ? kDot : kNumberSpot, cueBall ? kCueDot : kIvory);
  }
}

// From above, a circle painted round `pole` is an ellipse. Where it reaches over the ball's edge, the part of
// the disc beyond the ellipse shows it too; of a cap on the far side, that part is all that shows.
void BallFace::DrawCap(Painter& painter, glm::vec3 pole, float radius, Color color) const {
  const float height = std::sqrt(1 - radius * radius);
  const float lean = glm::length(Vec2(pole));
  const Affine frame = Affine::From(Vec2(0), AngleOf(Vec2(pole)), Vec2(kBallRadius));
  if (lean > height) {
    painter.DrawPicture(_disc, kUnitDisc,
                        {.color = color, .fill = (1 - height / lean) / 2, .fillMode = FillMode::RightToLeft},
                        frame);
  } else if (pole.z < 0) {
    return;
  }
  painter.DrawPicture(_disc, kUnitDisc, {.color = pole.z < 0 ? ColorOf(_number) : color},
                      frame * Affine::From({lean * height, 0}, 0, {radius * std::abs(pole.z), radius}));
}

}  // namespace qm::pool
