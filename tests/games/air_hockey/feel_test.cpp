#include "games/air_hockey/player.h"

namespace qm::AirHockey {
namespace {

class FeelTest : public testing::Test, protected HockeyPlayer {
 protected:
  // Strikes the opening puck of a duel with an even stroke, and answers with how long it takes from there to
  // the far quarter of the table.
  float FlightSeconds(float strokeSpeed, float framesPerSecond) {
    Reload();
    StartDuel();
    Vec2 finger(-1.5f, -3);
    const Vec2 stroke = Normalized(-finger) * strokeSpeed / framesPerSecond;
    app->Down(OnTable(finger));
    app->Wait(0.2f);
    float seconds = 0;
    const Ref<Ball> puck = Table().GeneratedBall;
    while (puck->ballRigidBody->DrawnPosition().y < 3.5f && seconds < 2) {
      if (finger.y < 0) finger += stroke;
      InputSystem::Current().Push(
          {.kind = InputEvent::Kind::Move, .screen = Camera::WorldToScreen(OnTable(finger))});
      app->Step(1, 1 / framesPerSecond);
      if (puck->Position() != Vec2(0)) seconds += 1 / framesPerSecond;
    }
    app->Up(OnTable(finger));
    return seconds;
  }
};

TEST_F(FeelTest, AHarderStrokeMakesAFasterPuckAtAnyFrameRate) {
  OpenMenu();
  const float soft = FlightSeconds(5, 60);
  const float hard = FlightSeconds(22, 60);
  EXPECT_LT(hard, 0.8f * soft);
  for (const float framesPerSecond : {30.0f, 144.0f}) {
    EXPECT_NEAR(FlightSeconds(5, framesPerSecond), soft, 0.045f) << framesPerSecond;
    EXPECT_NEAR(FlightSeconds(22, framesPerSecond), hard, 0.045f) << framesPerSecond;
  }
}

TEST_F(FeelTest, TheMalletIsUnderTheFingerInTheNextFrameButNeverInThePuck) {
  app.options.size = {540, 1260};
  OpenMenu();
  StartDuel();
  const Player& mallet = Mallet(PlayerInfo::PlayerOne);
  // Six frames make five physics steps, so every phase between the two comes up.
  for (int frame = 0; frame < 12; ++frame) {
    const Vec2 finger = Vec2(0, -2.5f) + DirectionOf(40.0f * static_cast<float>(frame));
    frame == 0 ? app->Down(OnTable(finger)) : app->Move(OnTable(finger));
    EXPECT_LT(glm::distance(mallet.ShownPosition(), finger), 0.01f) << frame;
  }
  app->Move(OnTable({0, -2}));
  app->Wait(0.1f);
  const Body& puck = *Table().GeneratedBall->ballRigidBody;
  for (const float y : {-1.6f, -1.2f, -0.8f, -0.4f, 0.0f, 0.0f}) {
    app->Move(OnTable({0, y}));
    const float gap = glm::distance(mallet.ShownPosition(), Table().root->ToLocal(puck.DrawnPosition()));
    EXPECT_GT(gap, kMalletRadius + kPuckRadius - 0.1f) << y;
  }
  EXPECT_GT(puck.Velocity().y, 0);
}

TEST_F(FeelTest, SlowEachBotIsHarderToBeatThanTheLast) {
  constexpr int kMatches = 30;
  OpenMenu();
  std::vector<int> wins;
  for (int difficulty = 0; difficulty < 4; ++difficulty) {
    wins.push_back(CountWins(static_cast<AirHockeyDifficulty>(difficulty), kMatches));
  }
  EXPECT_GT(wins.front(), kMatches * 3 / 4);
  EXPECT_LT(wins.back(), kMatches / 4);
  EXPECT_TRUE(std::ranges::adjacent_find(wins, std::less_equal()) == wins.end())
      << testing::PrintToString(wins);
}

// Fails the test when the puck is where it cannot be, or stays in one spot.
class PuckWatch {
 public:
  void Check() {
    if (!PuckIsLive()) {
      _frames = 0;
      return;
    }
    const Vec2 puck = Table().GeneratedBall->Position();
    const TableLayout& layout = Table().Layout();
    const bool inMouth = std::abs(puck.x) < layout.HalfMouth();
    ASSERT_LT(std::abs(puck.x), layout.halfWidth);
    ASSERT_LT(std::abs(puck.y), kHalfLength + (inMouth ? kLastStep : 0)) << "at x " << puck.x;
    if (glm::distance(puck, _spot) > 1) {
      _spot = puck;
      _frames = 0;
    }
    ASSERT_LT(++_frames, 5 * 60) << "stuck at " << puck.x << ", " << puck.y;
  }

 private:
  // How far a puck at full speed gets into a goal before it is taken out.
  static constexpr float kLastStep = 2.5f;

  Vec2 _spot{0};
  int _frames = 0;
};

TEST_F(FeelTest, SlowInAnHourThePuckNeverEscapesOrSticks) {
  constexpr int kFramesPerShape = 20 * 60 * 60;
  Random random(7);
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(720, 960)}) {
    app.options.size = size;
    app.Launch("AirHockey");
    app->SetDrawing(false);
    for (int frame = 0, match = 0; frame < kFramesPerShape; ++match) {
      // Every other match, the finger jumps about and rams the puck into walls and corners.
      const bool wild = match % 2 == 1;
      StartBotMatch(static_cast<AirHockeyDifficulty>(match / 2 % 4));
      ScriptedPerson person(match);
      PuckWatch watch;
      Vec2 finger = ScriptedPerson::kHome;
      app->Down(OnTable(finger));
      for (; !MatchIsOver() && frame < kFramesPerShape; ++frame) {
        if (!wild) {
          finger = person.Step();
        } else if (Table().GeneratedBall && random.Chance(0.25f)) {
          finger = Table().GeneratedBall->Position() +
                   DirectionOf(random.Range(0.0f, 360.0f)) * random.Range(0.0f, 2.0f);
        }
        app->Move(OnTable(finger));
        ASSERT_NO_FATAL_FAILURE(watch.Check()) << "match " << match << " on " << size.x << "x" << size.y;
      }
      app->Up(OnTable(finger));
      Reload();
    }
  }
}

}  // namespace
}  // namespace qm::AirHockey
