#pragma once

#include <vector>

#include "engine/render/image.h"
#include "foundation/widgets/button_custom.h"

namespace qm {

// Locks a button until a rewarded ad is ready, showing `indicator` meanwhile, and plays the frames of the
// button's picture. Disabled, it hands the button back. The indicator, the image and the frames are optional.
class ButtonShowReward : public Component {
 public:
  explicit ButtonShowReward(const Ref<ButtonCustom>& button, const Ref<SceneItem>& indicator = {},
                            const Ref<Image>& image = {}, std::vector<Picture> frames = {})
      : _idicator(indicator), _btn(button), _imgBtn(image), _listSpr(std::move(frames)) {}

  // Whether it watches the ad's readiness.
  bool Check = true;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Routine PlayFrames();

  Ref<SceneItem> _idicator;
  Ref<ButtonCustom> _btn;
  Ref<Image> _imgBtn;
  std::vector<Picture> _listSpr;
  Task _frames;
  bool _animBtn = false;
};

}  // namespace qm
