/*
 * Runs the puck from its serve to its end. Each physics step corrects its velocity and position
 * and then renews its damping, while each drawn frame fades it past the goal line. Contacts feed
 * the cushion, the effects and the bot's permission to hit, which a single timer gives back.
 */
#include "games/air_hockey/table/ball.h"

#include "foundation/foundation.h"
#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/match/general_data_manager.h"
#include "games/air_hockey/table/player_ai.h"
#include "games/air_hockey/table/table.h"
#include "games/air_hockey/view/pieces.h"
#include "games/air_hockey/view/table_view.h"

namespace qm::AirHockey {
namespace {

constexpr BodySettings kPuckBody{
    .mass = 1, .gravityScale = 0, .fixedRotation = true, .continuous = true, .canSleep = false};
constexpr PhysicsMaterial kPuckMaterial{.friction = 0, .bounciness = 0.7f, .bounceThreshold = 0};
// How much further to the side than a mallet's bounds the puck may be.
constexpr float kSideMargin = 0.3f;
constexpr float kBotRestSeconds = 1.2f;

}  // namespace

Ball::Ball(GamePlayScreenController& table)
    : ballRigidBody(Add<Body>(kPuckBody)),
      ballParticle(AddTrail(Obj())),
      _gpsci(table),
      _aiPlayer(table.AiPlayer),
      _look(DressPuck(Obj())),
      _cornerWatch(table.CornerPos) {
  Add<CircleCollider>(kPuckRadius).SetMaterial(kPuckMaterial);
  DropIn(*_look, kServeSeconds);
}

void Ball::OnStart() {
  // The first mallet must have its bounds by now. On a 1080 canvas the limit comes to about 2.59,
  // while a side wall already meets the puck at 2.48, so the clamp only acts on a puck that has
  // sunk into the wall.
  const Rect bounds = _gpsci->GeneratedPlayer.front()->Bounds.Grown(kSideMargin);
  _xMin = bounds.min.x;
  _xMax = bounds.max.x;
  ballParticle->SetActive(GeneralDataManager::IsParticleEffectOn());
  StartRoutine(Serve());
}

Routine Ball::Serve() {
  // False holds play and true lets it go on, for as long as the puck takes to drop in.
  _gpsci->PauseGame(false);
  co_await Seconds(kServeSeconds);
  _gpsci->PauseGame(true);
}

void Ball::FixedUpdate() {
  const Vec2 position = Position();
  if (const auto push = _cornerWatch.Step(position, Random::Shared())) {
    ballRigidBody->AddForce(*push * WorldScale().x);
  }
  SetVelocity(InSpeedRange(BentOffAxes(Velocity())));
  if (position.x < _xMin || position.x > _xMax)
    SetPosition({std::clamp(position.x, _xMin, _xMax), position.y});

  _cushion.Step(Time::Delta());
  BodySettings settings = kPuckBody;
  // The rest of the settings come fresh from kPuckBody, so only the damping changes between steps.
  settings.linearDamping = _cushion.Damping();
  ballRigidBody->Configure(settings);
}

// It slips out of sight as it crosses a goal line, however far its last step carries it.
void Ball::LateUpdate() {
  const float beyondLine = std::abs(Parent()->ToLocal(ballRigidBody->DrawnPosition()).y) - kHalfLength;
  // At 0.125 past the line it is half faded, and at 0.25 it is gone, just as its edge meets the
  // goal's trigger.
  _look->SetGroupAlpha(Clamp01(1 - beyondLine / kPuckRadius));
  if (beyondLine > kPuckRadius) ballParticle->Stop();
}

void Ball::OnCollisionEnter(const Contact& contact) {
  if (contact.other->Tag() == kPlayerTag) {
    OnMalletHit(contact);
    Sounds::PlaySound(Sounds::Sfx_Air_BallTouchMaterial);
  } else if (contact.other->Tag() == kWallTag) {
    _gpsci->View().ShowWallHit(_gpsci->root->ToLocal(contact.point), contact.normal);
    Sounds::PlaySound(Sounds::Sfx_Air_BallWall);
  } else {
    return;
  }
  VibrationManager::OnVibrateValue(HapticType::Medium);
}

void Ball::OnMalletHit(const Contact& contact) {
  const Player& mallet = *contact.other->Get<Player>();
  _cushion.OnHit(contact.speed / WorldScale().x);
  _gpsci->View().ShowMalletHit(_gpsci->root->ToLocal(contact.point), contact.normal, mallet.OwnedBy);
  if (!ballParticle->Playing() && GeneralDataManager::GameData.CurrentTheme == GamePlayData::kTrailTheme) {
    ballParticle->Play();
  }
  ballParticle->style.colors = {ColorOf(mallet.OwnedBy)};

  if (mallet.IsAI) {
    _aiPlayer->CanHit = false;
    // An earlier rest must not end this one early.
    _botRest.Stop();
    _botRest = After(kBotRestSeconds, [this] { MoveAi(); });
  } else if (Position().y <= 0) {
    // A person's touch in the lower half ends the bot's rest at once; one in the upper half leaves
    // it running.
    DestroyFunc();
  }
}

void Ball::MoveAi() {
  if (_aiPlayer) _aiPlayer->CanHit = true;
}

void Ball::DestroyFunc() {
  // The timer's callback holds `this`, so it must not outlive the puck.
  _botRest.Stop();
  MoveAi();
}

}  // namespace qm::AirHockey
