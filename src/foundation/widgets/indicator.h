#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "platform/per_run.h"

namespace qm {

// The loading indicator: circling dots and a line of plain text over the whole screen, which it blocks. It
// survives scene changes, and once shown it stays half a second at least, so that it never just flickers.
class Q4RIndicator : public Component {
 public:
  // Each dot is turned by its parent.
  Q4RIndicator(Ref<Text> txtContent, Ref<Image> imgMain, std::vector<Ref<Image>> dots)
      : _txtContent(txtContent), _imgMain(imgMain), _dots(std::move(dots)) {}

  // Hides by itself after `timeout` seconds of game time, if that is positive.
  static void Show(std::string content, float timeout = 0);
  // Waits `timeout` seconds of game time, runs `action` and hides.
  static void ShowAction(std::string content, float timeout, Action action);
  static void Hide();

 private:
  static Q4RIndicator& CheckInstance();
  void SetData(std::string content);
  void StopDots();

  static inline Ref<Q4RIndicator> _instance;
  static inline const PerRun kReset{_instance};

  Ref<Text> _txtContent;
  Ref<Image> _imgMain;
  std::vector<Ref<Image>> _dots;
  std::vector<Tween> _listTween;
  Task _minimumTime;
  bool _closeWanted = false;
  bool _hasHadTimeout = false;
};

}  // namespace qm
