/*
 * Works the scene's widgets by simulated touch and looks at what a player would notice: a button's
 * scale, the selected board, the place of each button on the screen. Time passes through the app's
 * Wait and Step, so each gesture is followed by enough of it for the motion to settle. The pool
 * test alone uses no touch and asks the pooler directly.
 */
#include "games/tic_tac_toe/fixture.h"
#include "games/tic_tac_toe/screens/screen_fit.h"
#include "games/tic_tac_toe/widgets/scroll_rect_gravity.h"
#include "platform/log.h"

namespace qm::Noughtix {
namespace {

using TicTacToeWidgets = TicTacToeTest;

TEST_F(TicTacToeWidgets, AButtonSpringsBackAndGivesUpAPressDraggedFarOff) {
  Ref<JuicyButton> button;
  int clicks = 0;
  app.Open([&] {
    button = Canvas::Create("Canvas").Child("Button", Place::Center({0, 0}, {200, 200})).Add<JuicyButton>();
    button->clicked.Subscribe([&] { ++clicks; });
  });
  const auto beyondEdge = [&](float units) { return button->Parent()->ToWorld({100 + units, 0}); };
  // The button reaches 100 units from its centre. A release 36 units past the edge still clicks
  // and one at 44 does not, so the count is 1 after both rounds.
  for (float units : {36.0f, 44.0f}) {
    app->Down(button->WorldPosition());
    app->Wait(0.2f);
    EXPECT_FLOAT_EQ(button->Scale().x, 0.8f);
    app->Move(beyondEdge(units));
    app->Up(beyondEdge(units));
    EXPECT_TRUE(app->WaitUntil([&] { return button->Scale().x > 1.19f; }, 0.3f));
    app->Wait(0.2f);
    EXPECT_EQ(button->Scale().x, 1);
    EXPECT_EQ(clicks, 1) << units;
  }
  button->Interactable = false;
  app->Tap(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TicTacToeWidgets, TheCarouselSnapsToTheNearestBoardAndAFlingMovesOne) {
  Open();
  const auto carousel = Stage::FindFirst<ScrollRectGravity>();
  const Vec2 middle = Driver::Get("Boards").WorldPosition();
  const Vec2 card{Driver::Get("Content/3x3").WorldRect().Width(), 0};
  const auto dragSlowly = [&](float cards) {
    app->Down(middle + card * 0.9f);
    for (float way : {0.05f, cards}) app->Move(middle + card * (0.9f - way));
    // Holding still before the release takes the speed out of the drag, so the nearest board
    // decides: 0.3 cards fall back to 0, and 1.8 go on to 2.
    app->Wait(0.5f);
    app->Up(middle + card * (0.9f - cards));
    app->Wait(0.6f);
  };
  EXPECT_FALSE(Driver::Has("Column/Left"));
  dragSlowly(0.3f);
  EXPECT_EQ(carousel->CurrentlySelectedIndex, 0);
  dragSlowly(1.8f);
  EXPECT_EQ(carousel->CurrentlySelectedIndex, 2);
  // Released without a pause, the same kind of drag is a fling. By distance, 0.4 cards would fall
  // back to board 2, yet the carousel moves on to 3.
  app->Drag(middle, middle - card * 0.4f);
  app->Wait(1);
  EXPECT_EQ(carousel->CurrentlySelectedIndex, 3);
  EXPECT_FALSE(Driver::Has("Column/Right"));
  EXPECT_NEAR(Driver::Get("Content/11x11").WorldPosition().x, middle.x, 0.001f);
}

TEST_F(TicTacToeWidgets, APoolHandsOutItsCopiesInOrderUntilItIsUsedUp) {
  Ref<Pooling::ObjectPooler> pooler;
  const Pooling::PooledObject settings{3, "Copy", [](Object&) {}, false};
  app.Open([&] {
    Object& holder = Stage::Root("Holder");
    holder.Child("Stranger");
    pooler = holder.Add<Pooling::ObjectPooler>(settings, holder);
  });
  app->Step();
  const auto copies = pooler->Children();
  ASSERT_EQ(copies.size(), 3u);
  for (const auto& copy : copies) {
    // The pool offers a copy until it is active, so activating each one is what brings up the
    // next.
    EXPECT_TRUE(pooler->GetPooledObject(settings) == copy);
    copy->SetActive(true);
  }
  const LogCapture log;
  EXPECT_FALSE(pooler->GetPooledObject(settings));
  EXPECT_TRUE(log.Contains("Pool is all used up"));

  // Setting up again adds three copies to the two that are left, 2 + 3 = 5; the destroyed one is
  // not counted.
  copies[0]->Destroy();
  pooler->SetupPool();
  EXPECT_EQ(pooler->GetPooledObjects().size(), 5u);
}

TEST_F(TicTacToeWidgets, EveryScreenFitsEveryShapeAndClearsANotch) {
  for (Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}, Vec2i{540, 1260}, Vec2i{720, 960}}) {
    app.Quit();
    app.options.size = size;
    Open();
    if (size.y == 1260) SafeArea::Sim = SafeArea::SimDevice::iPhoneX;
    const auto check = [&](const std::string& screen) {
      app->Wait(0.4f);
      app.Shot(fmt::format("ttt_fit_{}x{}_{}", size.x, size.y, screen));
      const auto buttons = Stage::FindAll<JuicyButton>();
      for (const auto& button : buttons) {
        const Rect rect = button->WorldRect();
        // Two opposite corners are enough: if both lie in the safe area, so does the rectangle
        // between them.
        for (Vec2 corner : {rect.min, rect.max}) {
          EXPECT_TRUE(SafeArea::GetSafeArea().Contains(Camera::WorldToScreen(corner))) << button->Path();
        }
        for (const auto& other : buttons)
          EXPECT_TRUE(other == button || !rect.Overlaps(other->WorldRect())) << button->Path();
      }
    };
    check("select");
    StartCampaignLevel(14);
    check("game");
    WinLevel();
    check("end");
  }
}

}  // namespace
}  // namespace qm::Noughtix
