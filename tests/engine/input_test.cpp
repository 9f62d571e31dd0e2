/*
 * Sends touches, keys and text through the test app and checks what the objects and the Input
 * queries make of them. Probes write what reaches them into a shared journal as "name event", so
 * one comparison covers both the events and their order. Calls such as Down and Send run a frame,
 * while Push only queues an event, which is how a test puts two into the same frame. The later
 * tests work the real widgets of the gallery.
 */
#include "engine/input/clipboard.h"
#include "gallery_scene.h"
#include "probe.h"
#include "support/app_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
 protected:
  Probe& Pad(const std::string& name, Vec2 position) {
    return Stage::Root(name, Place::Center(position, {2, 2})).Add<Probe>(journal);
  }

  // Declared before the app, and so destroyed after it: the probes in its scene write to this
  // journal.
  Journal journal;
  TestApp app;
};

TEST_F(InputTest, EachFingerPressesAndReleasesItsOwnObject) {
  app.Open([this] {
    Pad("A", {0, 2});
    Pad("B", {0, -2});
  });
  app->Move({0, 2});
  app->Down({0, 2}, 0);
  app->Down({0, -2}, 1);
  EXPECT_EQ(Input::Touches().size(), 2u);
  // Finger 0 lifts over B, but the release goes to A, which it pressed, and is no click there.
  // Finger 1 lifts inside B and does click. Released follows finger 0 only.
  app->Up({0, -2}, 0);
  EXPECT_TRUE(Input::Released());
  app->Up({0, -2.1f}, 1);
  EXPECT_FALSE(Input::Released());
  app->Down({0, 2});
  // Losing focus ends the press with a cancel, which counts as neither held nor released.
  app->Focus(false);
  EXPECT_FALSE(Input::Held() || Input::Released());
  EXPECT_THAT(journal, ElementsAre("A down", "B down", "A up", "B up", "B click", "A down", "A cancel"));
}

TEST_F(InputTest, APressInTheBarsBesideTheScreenIsNoPress) {
  // Centred on the view's right edge, the pad reaches into the bar, so only the bar itself can
  // keep the press from it.
  app.Open([this] { Pad("Edge", Camera::View().At({1, 0.5f})); });
  app->Down(Camera::View().At({1.02f, 0.5f}));
  EXPECT_FALSE(Input::Held());
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(InputTest, AReleaseInTheFrameOfAHoldIsCancelledToo) {
  app.Open([this] { Pad("B", {0, -2}); });
  Object& opener = Stage::Root("Opener", Place::Center({0, 2}, {2, 2}));
  opener.Add<Button>().Clicked.Subscribe([&opener] { Stage::Hold(opener); });
  app->Down({0, 2}, 0);
  app->Down({0, -2}, 1);
  // Queued without a frame, so both fingers lift in the next one. The first clicks the opener,
  // which starts the hold, and B must then get a cancel where its release would have come.
  InputSystem::Current().Push({InputEvent::Kind::Up, 0, Camera::WorldToScreen({0, 2})});
  app->Up({0, -2}, 1);
  Stage::Release(opener);
  app->Step();
  EXPECT_THAT(journal, ElementsAre("B down", "B cancel"));
}

TEST_F(InputTest, WhatLiesOnTopTakesThePointer) {
  app.Open([this] { Pad("Below", {0, 0}); });
  Object& popup = Canvas::Create("Popup");
  popup.Add<Image>();
  app->Tap(Vec2(0, 0));
  // Down, up and click make three entries; the exchange also empties the journal for the next
  // part.
  EXPECT_EQ(std::exchange(journal, {}).size(), 3u) << "a picture lets pointers through";

  popup.Add<Blocker>();
  popup.Child("Button", Place::Center({0, 0}, {50, 50})).Add<Probe>(journal);
  popup.SetGroupInteractable(false);
  app->Tap(Vec2(0, 0));
  // Beside the button but still above the pad, so here the blocker alone stops the tap.
  app->Tap(Vec2(0.8f, 0));
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(Input::IsOverUi({5, 5}));

  popup.SetGroupBlocksPointers(false);
  app->Tap(Vec2(0, 0));
  EXPECT_EQ(journal.back(), "Below click");
}

TEST_F(InputTest, ATapShorterThanAFrameIsStillSeenToBeginAndEnd) {
  app.Open([] {});
  InputSystem::Current().Push({InputEvent::Kind::Down, 0, {10, 10}});
  // Both events arrive in one frame. The press is shown first, at its own position, and the
  // release waits for the next frame.
  app->Send({InputEvent::Kind::Up, 0, {50, 10}});
  EXPECT_TRUE(Input::Pressed());
  EXPECT_EQ(Input::PointerScreen(), Vec2(10, 10));
  app->Step();
  EXPECT_TRUE(Input::Released());
}

TEST_F(InputTest, AListScrollsWithFewRowsAndOnlyATapClicks) {
  app.Open(BuildGallery);
  VirtualList& list = *Stage::FindFirst<VirtualList>();
  const Vec2 middle = list.WorldRect().Center();
  int clicks = 0;
  for (const auto& button : list.GetAllInChildren<Button>())
    button->Clicked.Subscribe([&clicks] { ++clicks; });

  // Four rows fill the list, so its middle is the line between two of them; 0.2 higher is well on
  // a row.
  const Vec2 onRow = middle + Vec2(0, 0.2f);
  app->Drag(onRow, onRow + Vec2(0, 0.04f));
  EXPECT_EQ(clicks, 1) << "a shaky tap";
  app->Drag(onRow, onRow + Vec2(0, 0.8f));
  const float released = list.Offset();
  app->Wait(4);
  EXPECT_GT(list.Offset(), released + 300);
  EXPECT_EQ(list.Velocity(), Vec2(0));
  EXPECT_EQ(clicks, 1);

  list.JumpTo(999);
  // Pulls beyond the last row, which the list allows for a while before it springs back to
  // MaxOffset.
  app->Drag(middle, middle + Vec2(0, 1));
  EXPECT_GT(list.Offset(), list.MaxOffset());
  app->Wait(2);
  EXPECT_EQ(list.Offset(), list.MaxOffset());
  EXPECT_TRUE(app->ShowsText("Row 999"));
  app->Wheel(middle, 10);
  EXPECT_FALSE(app->ShowsText("Row 999"));
  EXPECT_LE(list.Content().ChildCount(), 6);
}

TEST_F(InputTest, SliderAndDropdownFollowThePointer) {
  app.Open(BuildGallery);
  const Rect track = app->Get("Slider").WorldRect();
  // Ends far above or below the track: once pressed, the slider follows the pointer's x alone.
  app->Drag(track.Center(), track.At({0.22f, 3}));
  EXPECT_EQ(Stage::FindFirst<Slider>()->Value(), 2);

  app->Tap("Dropdown");
  app.Shot("engine_dropdown");
  app->Tap("Hard");
  EXPECT_EQ(app->TextOf("Dropdown"), "Hard");
  app->Tap("Dropdown");
  // A tap elsewhere closes the list and keeps the choice, index 2.
  app->Tap("Title");
  EXPECT_FALSE(app->Has("Dropdown/List"));
  EXPECT_EQ(Stage::FindFirst<Dropdown>()->Value(), 2);
}

TEST_F(InputTest, AFocusedFieldTakesAllKeysAndEditsByCharacter) {
  app.Open(BuildGallery);
  TextField& field = *Stage::FindFirst<TextField>();
  field.EditEnded.Subscribe([this](const std::string& text) { journal.push_back(text); });
  app->Type("unheard");
  app->Tap("Field");
  app->Type("Né日");
  app->Key("M");
  EXPECT_FALSE(Input::KeyPressed("M"));
  app->Key("Left");
  // Left put the caret before the last character, so this removes the whole "é", two bytes in
  // UTF-8.
  app->Key("Backspace");
  app->Send({.kind = InputEvent::Kind::Composition, .text = "ほん"});
  EXPECT_EQ(app->TextOf("Field"), "Nほん日");
  app.Shot("engine_field");
  app->Type("本");
  Clipboard::SetText("<b>\nlong paste");
  // The typed character replaced the composition, leaving "N本日". The limit of 8 has room for five
  // more, so the paste loses its newline and is cut to "<b>lo", with the tag kept as text.
  app->Key("Paste");
  app->Key("Return");
  EXPECT_THAT(journal, ElementsAre("N本<b>lo日"));
  app->Key("M");
  EXPECT_TRUE(Input::KeyPressed("M"));
}

}  // namespace
}  // namespace qm
