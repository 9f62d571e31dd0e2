/*
 * Pins down how the object tree behaves over time: the order of a frame, layout, references,
 * copies, scene changes, holds, pools and events. Tests build a scene in the callback given to
 * app.Open, drive it frame by frame or with taps, and then compare a shared journal or the state
 * of the tree. Because the journal keeps order, one list shows both what ran and what did not.
 * Several tests destroy or change something from inside its own callback, where a stale reference
 * would do the most harm.
 */
#include "engine/time/request.h"
#include "probe.h"
#include "support/app_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public testing::Test {
 protected:
  // Declared before app, so it is destroyed after it and can take whatever the closing scene still
  // writes.
  Journal journal;
  TestApp app;
};

struct Pointing : Component {
  static constexpr bool kCopyable = true;
  Ref<Object> inside;
  Ref<Object> outside;
};

TEST_F(SceneTest, AFrameRunsInItsOrder) {
  app.Open([this] {
    auto& probe = Stage::Root("A", Place::Center({0, 0}, {1, 1})).Add<Probe>(journal);
    // Set after Add has returned, and "create" is still recorded, so the life hooks wait until the
    // object has been set up.
    probe.notesLife = true;
  });
  EXPECT_THAT(journal, ElementsAre("A create", "A enable", "A start"));

  app->Step();
  journal.clear();
  Probe& probe = *Stage::FindFirst<Probe>();
  probe.notesFrames = true;
  // The routine, the tween and the call are started in the reverse of the order in which they must
  // run. The expected list therefore comes from the phases of the frame and not from the order of
  // these lines.
  probe.StartRoutine(Then(EndOfFrame(), [&] {
    probe.Note("end");
    probe.Destroy();
  }));
  probe.TweenScale(probe, 2, 0).OnComplete([&] { probe.Note("tween"); });
  probe.After(0, [&] { probe.Note("call"); });
  app->Down({0, 0});
  EXPECT_THAT(journal, ElementsAre("A down", "A fixed", "A update", "A call", "A tween", "A late", "A end",
                                   "A disable", "A destroy"));
}

// The tree calls only the frame hooks that a component's class has of its own, wherever they are declared,
// and draws only the components whose class draws.
class Counted : public Component {
 public:
  static constexpr bool kCopyable = true;
  explicit Counted(Journal& journal) : journal(&journal) {}
  // A pointer, so that a copied component writes to the same journal as its original.
  Journal* journal;
};

class PublicUpdate : public Counted {
 public:
  using Counted::Counted;
  void Update() override { journal->push_back(Name() + " update"); }
};

class PrivateHooks : public Counted {
 public:
  using Counted::Counted;

 private:
  void FixedUpdate() override { journal->push_back(Name() + " fixed"); }
  void LateUpdate() override { journal->push_back(Name() + " late"); }
  void Draw(Painter& /*painter*/) override { journal->push_back(Name() + " draw"); }
};

class InheritedHooks : public PrivateHooks {
 public:
  using PrivateHooks::PrivateHooks;

 protected:
  void OnLayout() override { journal->push_back(Name() + " layout"); }
};

TEST_F(SceneTest, EveryHookOfItsOwnRunsWhateverItsAccessAndWhereverItIsDeclared) {
  app.Open([this] {
    Object& both = Stage::Root("Public");
    both.Add<PublicUpdate>(journal);
    both.Add<PrivateHooks>(journal);
    Stage::Root("Private").Add<PrivateHooks>(journal);
    Object& inherited = Stage::Root("Inherited");
    inherited.Add<InheritedHooks>(journal);
    // The copy was never given its component through Add, yet its hooks must be found and called
    // like those of the original.
    inherited.Copy({}).SetName("Copy");
  });
  // Gone before the next frame, it must not be drawn from where it was.
  Stage::Find("Public")->Get<PrivateHooks>()->Remove();
  app->Step();
  journal.clear();
  app->Step();
  // The list goes phase by phase and, within a phase, in tree order. It is taken from the second
  // frame, when the removed component has been swept away.
  EXPECT_THAT(journal, ElementsAre("Private fixed", "Inherited fixed", "Copy fixed", "Public update",
                                   "Private late", "Inherited late", "Copy late", "Inherited layout",
                                   "Copy layout", "Private draw", "Inherited draw", "Copy draw"));
}

class Laid : public Counted {
 public:
  using Counted::Counted;
  void OnLayout() override { journal->push_back(Obj().Path() + " layout"); }
};

// Layout passes over whatever has nothing below it that lays out, so it must keep count through every change.
TEST_F(SceneTest, LayoutReachesEveryLayingOutComponentWhereverItIsMovedCopiedOrLeftAlone) {
  app.Open([this] {
    Object& a = Stage::Root("A");
    a.Child("B").Child("C");
    a.Child("Stay").Add<Laid>(journal);
    Stage::Root("D");
  });
  // Twice, for what the first frame's sweep has taken away.
  const auto laidOut = [this] {
    journal.clear();
    app->Step();
    const Journal first = journal;
    journal.clear();
    app->Step();
    EXPECT_EQ(journal, first);
    return first;
  };
  Object& b = *Stage::Find("A/B");
  b.Find("C")->Add<Laid>(journal);
  EXPECT_THAT(laidOut(), ElementsAre("A/B/C layout", "A/Stay layout"));

  b.SetParent(Stage::Find("D"));
  EXPECT_THAT(laidOut(), ElementsAre("A/Stay layout", "D/B/C layout"));

  // Others on the way, gone again, leave the rest counted.
  b.Add<Laid>(journal).Remove();
  Stage::Find("A")->Child("Gone").Add<Laid>(journal).Obj().Destroy();
  EXPECT_THAT(laidOut(), ElementsAre("A/Stay layout", "D/B/C layout"));

  // The copy is appended after Stay, so its layout comes second. Destroying the original's C right
  // after must lower the count under D without touching that of the copy.
  b.Copy(Stage::Find("A"));
  Stage::Find("D/B/C")->Destroy();
  EXPECT_THAT(laidOut(), ElementsAre("A/Stay layout", "A/B/C layout"));
}

// Lays out from nothing but what tells the tree.
class QuietlyLaid : public Laid {
 public:
  static constexpr bool kLaysOutWatchedState = true;
  using Laid::Laid;
};

// Layout that reads only what tells the tree runs in the frames after a change, and then rests; the driver
// lays out the frames between anyway and fails one where that changes anything.
TEST_F(SceneTest, LayoutThatReadsOnlyWhatTellsTheTreeRunsOnlyAfterAChange) {
  app.Open([this] {
    Object& column = Stage::Root("Column", Place::Center({0, 0}, {100, 300}));
    column.Add<VerticalLayout>();
    column.Add<QuietlyLaid>(journal);
    for (const char* name : {"Top", "Bottom"}) column.Child(name, Place::Center({0, 0}, {50, 50}));
  });
  // In how many of these frames layout had to run.
  const auto layouts = [this](int frames) {
    int count = 0;
    for (int i = 0; i < frames; ++i) {
      app->Step();
      count += app->LaidOut() ? 1 : 0;
    }
    return count;
  };
  Object& column = *Stage::Find("Column");
  Object& top = *Stage::Find("Column/Top");
  // Lets the layout of the new scene settle, so that the next frames can be expected to rest.
  layouts(2);
  EXPECT_EQ(layouts(10), 0);
  const float gap = top.LocalPosition().y - Stage::Find("Column/Bottom")->LocalPosition().y;

  column.Get<VerticalLayout>()->style.Update([](LayoutStyle& style) { style.spacing = 20; });
  EXPECT_GE(layouts(10), 1);
  EXPECT_FLOAT_EQ(top.LocalPosition().y - Stage::Find("Column/Bottom")->LocalPosition().y, gap + 20);
  EXPECT_EQ(layouts(10), 0);

  top.SetSize({50, 80});
  EXPECT_GE(layouts(10), 1);
  // Distances are between centres. The top grew by 30, half of which lies toward the bottom one,
  // so 15 is added to the 20 of spacing.
  EXPECT_FLOAT_EQ(top.LocalPosition().y - Stage::Find("Column/Bottom")->LocalPosition().y, gap + 35);
  EXPECT_EQ(layouts(10), 0);

  // One that lays out from state of its own runs every frame.
  column.Add<Laid>(journal);
  EXPECT_EQ(layouts(10), 10);
}

TEST_F(SceneTest, RefsReadEmptyAfterDestructionEvenWhenTheSlotIsReused) {
  app.Open([] {});
  const Ref<Object> parent = Stage::Root("Parent");
  const Ref<Image> image = parent->Child("Child").Add<Image>();
  // Both references test false at once, though the objects stay readable until the next frame
  // sweeps them. A child added to a destroyed parent counts as destroyed from the start.
  parent->Destroy();
  EXPECT_FALSE(image);
  EXPECT_EQ(image->Name(), "Child");
  EXPECT_FALSE(Ref<Object>(parent->Child("Too late")));

  app->Step();
  // New objects take up the freed slots. An old reference must not come to life on them: it still
  // tests false, and going through it throws.
  for (int i = 0; i < 8; ++i) Stage::Root("Other").Add<Image>();
  EXPECT_FALSE(parent);
  EXPECT_THROW(image->Name(), std::logic_error);
}

TEST_F(SceneTest, AnObjectMayBeDestroyedFromInsideAnyOfItsCallbacks) {
  for (const std::string trigger : {"tween", "routine", "click", "hit"}) {
    SCOPED_TRACE(trigger);
    journal.clear();
    app.Open([] { Stage::Root("Floor", Place::Center({0, -2})).Add<BoxCollider>(Vec2(4, 1)); });
    auto& probe = Stage::Root("A", Place::Center({0, 0}, {1, 1})).Add<Probe>(journal);
    probe.Add<Body>();
    probe.Add<CircleCollider>(0.5f);
    // Each round destroys the object from a different kind of callback. The other callbacks stay
    // queued, so the trigger being the last line proves that none of them ran afterwards.
    probe.react = [&](const std::string& what) {
      if (what == trigger) probe.Destroy();
    };
    probe.TweenFade(probe, 0.5f, 0.2f).OnUpdate([&] { probe.Note("tween"); }).Delay(0.1f).OnComplete([&] {
      probe.Note("faded");
    });
    probe.StartRoutine(Then(Seconds(0.2f), [&] { probe.Note("routine"); }));
    probe.After(2, [&] { probe.Note("late"); });
    app->Tap(Vec2(0, 0));
    app->Wait(3);
    EXPECT_EQ(journal.back(), "A " + trigger);
    EXPECT_FALSE(app->Has("A"));
  }
}

TEST_F(SceneTest, ASceneChangeDropsEverythingPendingButKeepsWhatSurvives) {
  app.Open([] { Stage::AddScene("Next", [] { Stage::Root("Fresh"); }); });
  Object& kept = Stage::Root("Kept");
  kept.KeepAcrossScenes();
  kept.After(0.5f, [this] { journal.emplace_back("kept"); });
  Event<> event;

  auto& probe = Stage::Root("Doomed", Place::Center({0, 0}, {1, 1})).Add<Probe>(journal);
  const Action late = [this] { journal.emplace_back("late"); };
  probe.After(0.5f, late);
  probe.StartRoutine(Then(Seconds(0.5f), late));
  // One tween is owned by the doomed object and moves the kept one, and the next is the other way
  // round. Losing either the owner or the target must end a tween without its completion call.
  probe.TweenX(kept, 5, 0.5f).OnComplete(late);
  kept.TweenX(probe, 5, 0.5f).OnComplete(late);
  event.Subscribe(probe, late);
  const Action guarded = probe.Guard(late);
  Camera::SetSize(9);
  app->Down({0, 0});
  // Set after the press, so it runs for both "up" and "click" in one frame. The load asked for by
  // the first must not take effect before the click has been delivered, and the second load of the
  // same scene must do no harm.
  probe.react = [&](const std::string&) {
    SendRequest(probe, {.url = "http://127.0.0.1:9/"}, [late](const HttpResponse&) { late(); });
    Stage::Load("Next");
  };
  app->Up({0, 0});

  event();
  guarded();
  app->Wait(1);
  EXPECT_THAT(journal, ElementsAre("Doomed down", "Doomed up", "Doomed click", "kept"));
  EXPECT_EQ(Http::Pending(), 0u);
  EXPECT_EQ(Stage::SceneName(), "Next");
  // Kept and Fresh are the only roots left, and the camera is back at its default size instead of
  // the 9 set above.
  EXPECT_EQ(Stage::Roots().size(), 2u);
  EXPECT_EQ(Camera::Size(), 5);
}

TEST_F(SceneTest, AHeldLoadWaitsAndViewsLoadAFrameLater) {
  app.Open([] {
    Stage::AddScene("Next", [] {});
    Stage::AddView("Views/Card", [](Object& root) { root.Child("Title"); });
    Stage::InstantiateAsync("Views/Card", Stage::Root("Table"), {});
    Stage::LoadHeld("Next");
  });
  EXPECT_FALSE(app->Has("Card"));
  app->Step();
  // The table still stands here, so the held load has not replaced the scene while the view was
  // being built.
  EXPECT_TRUE(app->Has("Table/Card/Title"));
  Stage::ActivateHeld();
  app->Step();
  EXPECT_EQ(Stage::SceneName(), "Next");
  EXPECT_THROW(Stage::Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, AHeldSceneStandsStillAndLosesItsFingers) {
  app.Open([this] { Stage::Root("A", Place::Center({0, 0}, {1, 1})).Add<Probe>(journal); });
  Object& a = app->Get("A");
  a.TweenX(a, 1, 0.5f).Unscaled();
  app->Down({0, 0});
  const float x = a.Position().x;

  auto& cover = Stage::Root("Cover", Place::Center({0, 3}, {1, 1})).Add<Probe>(journal);
  cover.KeepAcrossScenes();
  Stage::Hold(cover);
  // The finger that went down on A is lifted during the hold. A hears nothing of it until the hold
  // ends, and then gets "cancel" in place of "up", so it cannot take the lift for a click.
  app->Up({0, 0});
  app->Tap(Vec2(0, 0));
  app->Wait(1);
  // The tween is unscaled, yet it must not advance by even a fraction, since a hold stops more
  // than scaled time.
  EXPECT_EQ(a.Position().x, x);

  cover.react = [&](const std::string& what) {
    if (what == "click") cover.Destroy();
  };
  app->Tap(Vec2(0, 3));
  // The lift that ended the hold belongs to the cover, and the scene that resumes in the same
  // frame must not see it.
  EXPECT_FALSE(Input::Released());
  app->Wait(1);
  EXPECT_EQ(a.Position().x, 1);
  EXPECT_THAT(journal, ElementsAre("A down", "Cover down", "Cover up", "Cover click", "A cancel"));
}

TEST_F(SceneTest, ACopyPointsIntoItself) {
  app.Open([] {});
  Object& original = Stage::Root("Original", Place::Center({1, 2}));
  auto& pointing = original.Add<Pointing>();
  pointing.inside = original.Child("Label").Add<Text>("hello").Obj();
  pointing.outside = Stage::Root("Elsewhere");

  // The copy goes below the object it is made from, so copying must not descend into its own
  // result.
  Object& copy = original.Copy(original);
  EXPECT_EQ(copy.Get<Pointing>()->inside->Path(), "Original/Original/Label");
  EXPECT_EQ(copy.Get<Pointing>()->outside, pointing.outside);
  EXPECT_EQ(copy.GetInChildren<Text>()->GetText(), "hello");
  // The copy keeps its local place of (1, 2) below a parent that is itself at (1, 2).
  EXPECT_EQ(copy.WorldPosition(), Vec2(2, 4));
}

TEST_F(SceneTest, CanvasesFitTheScreenAndFollowTheCamera) {
  // The canvas takes the smaller of the two ratios to 1080 by 1920. For 720 by 960 these are 0.67
  // and 0.5, so 0.5 wins and the canvas becomes 1440 by 1920, never less than the reference on
  // either side.
  const std::pair<Vec2i, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}};
  for (const auto& [screen, canvasSize] : cases) {
    app.options.size = screen;
    app.Open([] { Canvas::Create("Canvas").Child("Corner", Place::TopRight({-100, -100}, {200, 200})); });
    Camera::Fit({{10, 10}, {14, 30}});
    EXPECT_EQ(app->Get("Canvas").Size(), canvasSize);
    Object& corner = app->Get("Corner");
    // Moved out of the canvas with its world place kept, the corner must still cover the same
    // pixels. Its lower left lies 200 units from the right and top edges, which is 100 pixels at a
    // scale of 0.5.
    corner.SetParent(Stage::Root("Holder", Place::Center({3, 3})), true);
    const Vec2 pixel = Driver::ToPixel(corner.WorldRect().min);
    EXPECT_NEAR(pixel.x, screen.x - 100, 0.01f);
    EXPECT_NEAR(pixel.y, 100, 0.01f);
  }
}

TEST_F(SceneTest, APoolHandsBackAFreshLookingObject) {
  app.Open([] {});
  ObjectPool pool("Spark", [](Object& root) { root.SetScale(2); });
  Object& first = pool.Spawn(nullptr);
  first.TweenScale(first, 9, 5);
  pool.Despawn(first, 0.5f);
  // The first object is still in use until its half second is over, so the pool has to make
  // another.
  EXPECT_NE(&pool.Spawn(nullptr), &first);
  app->Wait(0.5f);
  EXPECT_EQ(&pool.Spawn(nullptr), &first);
  app->Wait(1);
  // The tween toward 9 had seconds left to run. It must have ended with the despawn, or it would
  // pull the reused object away from its scale of 2.
  EXPECT_EQ(first.Scale(), Vec2(2));
}

TEST_F(SceneTest, AHandlerMayChangeOrDestroyItsEvent) {
  const Tracked first;
  const Tracked second;
  auto event = std::make_unique<Event<int>>();
  // The handler runs while its event is being raised and destroys that event. The event must keep
  // the running handler alive until it returns, skip the one just unsubscribed and not call the
  // one just added.
  event->Subscribe(first, [&](int) {
    event->Unsubscribe(second);
    event->Subscribe([this](int) { journal.emplace_back("new"); });
    event.reset();
  });
  event->Subscribe(second, [this](int) { journal.emplace_back("removed"); });
  (*event)(1);
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace qm
