#pragma once

#include <string>

#include "engine/render/text.h"
#include "platform/per_run.h"

namespace qm {

// A short plain-text message near the bottom of the screen. It pops in, stays two seconds and drifts away;
// a message that comes meanwhile is dropped.
class Q4RToast : public Component {
 public:
  // `render` is the bubble, which holds the text.
  Q4RToast(Ref<Object> render, Ref<Text> txtContent) : _render(render), _txtContent(txtContent) {}

  // The first toast of a scene appears a frame later. `isStop` changes nothing.
  static void Show(std::string content, bool isStop = false);
  static void ShowBot(std::string content) { Show(std::move(content)); }

 private:
  void Appear(std::string content);
  Routine Play();

  static inline Ref<Q4RToast> _instance;
  static inline Task _loading;
  static inline const PerRun kReset{_instance, _loading};

  Ref<Object> _render;
  Ref<Text> _txtContent;
  // A toast is on screen.
  bool _isStop = false;
};

}  // namespace qm
