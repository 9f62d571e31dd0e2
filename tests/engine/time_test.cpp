/*
 * Tests everything that waits or changes over time: eases, delayed calls, routines, tweens,
 * sequences and the animator. The fixture opens an empty scene with one object, and the tests
 * start work on it and let the app run. Note stamps each event with the frame in which it happens,
 * so at 60 frames a second an entry of "real 60" means after one second.
 */
#include "probe.h"
#include "support/app_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

class TimeTest : public testing::Test {
 protected:
  TimeTest() {
    app.Open([] {});
    thing = Stage::Root("Thing");
  }

  Action Note(const std::string& what) {
    // The frame is read when the action runs, not when Note is called. Calling Note alone writes
    // nothing.
    return [this, what] { journal.push_back(fmt::format("{} {}", what, Time::Frame())); };
  }

  Routine Outer() {
    co_await Then(Seconds(0.5f), Note("inner"));
    co_await thing->TweenX(thing, 1, 0.25f);
    Note("tweened")();
    // This stops the very routine that is running. It goes on to its next wait and is never
    // resumed from there.
    thing->StopTasks();
    co_await NextFrame();
    Note("stopped itself too late")();
  }

  Journal journal;
  TestApp app;
  Ref<Object> thing;
};

TEST(Eases, AreContinuousFromZeroToOne) {
  // Relies on the eases being numbered from 0 without gaps, with InOutBounce as the last.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int i = 0; i < 2000; ++i)
      ASSERT_NEAR(Evaluate(ease, i / 2000.0f), Evaluate(ease, (i + 1) / 2000.0f), 0.04f) << index;
  }
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
  // Halfway between the last two keys InQuad gives 0.25, so the value is 4 - 4 * 0.25 = 3. The
  // ease of a key shapes the stretch that leads up to it.
  EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 4}, {2, 0, Ease::InQuad}})(1.5f), 3);
}

TEST_F(TimeTest, WaitsFollowTheTimeScaleUnlessTheyAreReal) {
  Time::SetScale(0.5f);
  thing->After(1, Note("game"));
  thing->AfterRealTime(1, Note("real"));
  thing->TweenX(thing, 1, 0.25f).OnComplete(Note("tween"));
  thing->TweenY(thing, 1, 0.25f).Unscaled().OnComplete(Note("unscaled"));
  thing->After(0.1f, Note("cancelled")).Stop();
  app->Wait(3);
  // At half speed one second of game time takes 120 frames, and the scaled tween of 0.25 seconds
  // takes 30.
  EXPECT_THAT(journal, ElementsAre("unscaled 15", "tween 30", "real 60", "game 120"));
}

TEST_F(TimeTest, RoutinesNestAndStopThemselves) {
  thing->StartRoutine(Outer());
  app->Wait(2);
  EXPECT_THAT(journal, ElementsAre("inner 30", "tweened 45"));
}

TEST_F(TimeTest, DeactivationStopsRoutinesButNotDelayedCalls) {
  thing->StartRoutine(Then(Seconds(0.1f), Note("routine")));
  thing->After(0.1f, Note("call"));
  thing->SetActive(false);
  thing->SetActive(true);
  app->Wait(1);
  EXPECT_THAT(journal, ElementsAre("call 6"));
}

TEST_F(TimeTest, TweensStartFromWhereTheValueIsAndLoop) {
  struct Case {
    LoopMode mode;
    float afterLoopAndAQuarter;
    float end;
  };
  for (const Case& c :
       {Case{LoopMode::Restart, 3, 6}, Case{LoopMode::Yoyo, 5, 2}, Case{LoopMode::Incremental, 7, 10}}) {
    const Tween tween = thing->TweenX(thing, 6, 1).Ease(Ease::Linear).Delay(0.5f).Loops(2, c.mode);
    // Moved after the tween was made but during its delay, so the tween must read its start of 2
    // when it begins.
    thing->SetPosition({2, 0});
    app->Wait(1.75f);
    // 0.5 of delay and one loop have passed, plus a quarter of the second. A quarter of the way
    // from 2 to 6 is 1, giving 2 + 1, 6 - 1 or 6 + 1 by mode.
    EXPECT_NEAR(thing->Position().x, c.afterLoopAndAQuarter, 1e-3f);
    app->Wait(0.75f);
    EXPECT_EQ(thing->Position().x, c.end);
    EXPECT_FALSE(tween.Running());
  }
}

TEST_F(TimeTest, ASequencePlaysItsStepsInTurnAndLoops) {
  thing->Sequence()
      .Append(thing->TweenX(thing, 4, 0.5f).Ease(Ease::Linear))
      .Join(thing->TweenScale(thing, 3, 0.25f).OnComplete(Note("joined")))
      .AppendCallback(Note("between"))
      .AppendInterval(0.25f)
      .Append(thing->TweenX(thing, 8, 0.25f))
      .Loops(2)
      .OnComplete(Note("done"));
  app->Wait(1.25f);
  // One pass lasts a second. A quarter second into the next, x is halfway from 0 to 4, so the loop
  // restarted from its first value and not from 8.
  EXPECT_NEAR(thing->Position().x, 2, 1e-3f);
  app->Wait(1);
  EXPECT_EQ(thing->Position().x, 8);
  EXPECT_THAT(journal, ElementsAre("joined 15", "between 30", "joined 75", "between 90", "done 120"));
}

TEST_F(TimeTest, StoppingLeavesTheValueAndCompletingSetsIt) {
  thing->TweenX(thing, 1, 1).OnComplete(Note("stopped"));
  app->Wait(0.5f);
  thing->StopTweens();
  thing->TweenY(thing, 2, 1).OnComplete(Note("completed")).Complete();
  thing->TweenShake(thing, 5, 0.3f);
  app->Wait(1);
  // The default ease slows toward its end and has reached 0.75 at half time. The shake, long over,
  // must have put x back there.
  EXPECT_NEAR(thing->Position().x, 0.75f, 1e-4f);
  EXPECT_EQ(thing->Position().y, 2);
  EXPECT_THAT(journal, ElementsAre("completed 30"));
}

TEST_F(TimeTest, AnAnimatorRaisesItsCuesAndMovesOn) {
  auto& animator =
      thing->Add<Animator>(std::vector<AnimationState>{{.name = "Show",
                                                        .seconds = 0.5f,
                                                        .pose = [this](float t) { thing->SetScale(t); },
                                                        .next = "Idle",
                                                        .cues = {{0.24f, "half"}}},
                                                       {.name = "Idle"}});
  animator.CueReached.Subscribe([this](const std::string& cue) { Note(cue)(); });
  animator.SetTrigger("Show");
  EXPECT_EQ(thing->Scale().x, 0);
  app->Wait(1);
  EXPECT_EQ(thing->Scale().x, 1);
  EXPECT_EQ(animator.State(), "Idle");
  // The cue time is in seconds: frame 14 is at 0.233 and frame 15 at 0.25, the first to pass 0.24.
  EXPECT_THAT(journal, ElementsAre("half 15"));
}

}  // namespace
}  // namespace qm
