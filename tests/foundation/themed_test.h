#pragma once

#include "foundation/foundation.h"
#include "support/app_test.h"

namespace qm {

// An empty standard scene, with a new player's record.
class ThemedTest : public AppTest {
 protected:
  // Timings hold to within a few frames.
  static constexpr float kSlack = 3.5f * Driver::kFrameSeconds;

  ThemedTest() { Open(); }

  void Open() {
    app.Open([this] { page = theme::SetUpScene().page; });
    app->Step();
  }

  // Real seconds until the condition holds.
  float SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(app->WaitUntil(condition));
    return static_cast<float>(Time::UnscaledNow() - start);
  }

  Ref<Object> page;
};

// A popup as the shell makes them.
class SamplePopup : public Q4RPopups {
 public:
  static SamplePopup& Make(const std::string& title, Vec2 size = {900, 900}) {
    return *Stage::Build(CanvasPopup3(), title, [&](Object& root) {
              const auto frame = theme::PopupFrame(root, title, size);
              auto& popup = root.Add<SamplePopup>();
              frame.Wire(popup);
              theme::CloseButton(frame.panel).onClick.Subscribe(popup, &SamplePopup::Disappear);
            }).Get<SamplePopup>();
  }

  void Appear() override {
    ++appearances;
    Q4RPopups::Appear();
    AnimationHelper::AnimatePopupShowScaleHalf(Background, Panel, 3, [this] { StartShiny(); });
  }
  void Disappear() override {
    AnimationHelper::AnimatePopupCloseScaleHalf(Background, Panel, 2, [this] { Q4RPopups::Disappear(); });
  }

  int appearances = 0;
};

}  // namespace qm
