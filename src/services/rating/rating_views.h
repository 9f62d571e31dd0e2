#pragma once

#include <vector>

#include "engine/render/text.h"
#include "engine/ui/text_field.h"

namespace qm {

// What the rating popup and the feedback form share: a panel that pops in, with the app's icon and name.
class RatingPanel : public Component {
 public:
  struct Parts {
    Ref<Object> screen;
    Ref<Image> appIcon;
    Ref<Text> gameNameText;
  };

 protected:
  explicit RatingPanel(const Parts& parts) : _parts(parts) {}

  void OnCreate() override;
  void OnEnable() override;

 private:
  Parts _parts;
};

// The rating popup. Four or five stars lead to the store; fewer lead to the feedback form the first time.
class RateUsView : public RatingPanel {
 public:
  static constexpr int kStars = 5;

  RateUsView(const Parts& parts, std::vector<Ref<Object>> enabledStars)
      : RatingPanel(parts), _enabledStars(std::move(enabledStars)) {}

  void StarButtonPressed(int star);
  void RateUsButtonPressed();
  // Rate later.
  void CloseRateUsScreen();
  void EnableStars(bool enable, int count);

 protected:
  void OnEnable() override;

 private:
  std::vector<Ref<Object>> _enabledStars;
  int _rateValue = kStars;
};

// The feedback form, which hands its text to the player's mail program.
class FeedbackView : public RatingPanel {
 public:
  FeedbackView(const Parts& parts, const Ref<TextField>& input) : RatingPanel(parts), _input(input) {}

  void OnSubmit();
  void OnNothank() { SetActive(false); }

 protected:
  void OnEnable() override;

 private:
  Ref<TextField> _input;
};

}  // namespace qm
