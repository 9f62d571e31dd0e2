/*
 * Gives tests a component that turns callbacks into lines of text, so that the order of events can
 * be compared as one list. Pointer and contact events are written down at once, while life and
 * frame hooks stay silent until their flag is set. All of them pass through Note, so a test can
 * react to a hook as well as to a click.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace qm {

using Journal = std::vector<std::string>;

// Writes down every hook and event that reaches it, and lets a test act on one of them.
class Probe : public Component, public PointerHandler, public ContactHandler {
 public:
  explicit Probe(Journal& journal) : _journal(journal) {}

  void Note(const std::string& what) {
    // The line is written before react runs, because react may destroy this probe. Nothing of the
    // probe is used after it.
    _journal.push_back(Name() + " " + what);
    if (react) react(what);
  }

  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancel" : "up"); }
  void OnClick(const PointerEvent&) override { Note("click"); }
  void OnCollisionEnter(const Contact&) override { Note("hit"); }
  void OnTriggerEnter(const Contact&) override { Note("entered"); }
  void OnTriggerExit(const Contact&) override { Note("left"); }

  bool notesLife = false;
  bool notesFrames = false;
  std::function<void(const std::string&)> react;

 protected:
  void OnCreate() override { NoteIf(notesLife, "create"); }
  void OnEnable() override { NoteIf(notesLife, "enable"); }
  void OnStart() override { NoteIf(notesLife, "start"); }
  void OnDisable() override { NoteIf(notesLife, "disable"); }
  void OnDestroy() override { NoteIf(notesLife, "destroy"); }
  void OnQuit() override { NoteIf(notesLife, "quit"); }
  void FixedUpdate() override { NoteIf(notesFrames, "fixed"); }
  void Update() override { NoteIf(notesFrames, "update"); }
  void LateUpdate() override { NoteIf(notesFrames, "late"); }

 private:
  void NoteIf(bool wanted, const std::string& what) {
    if (wanted) Note(what);
  }

  // Must outlive the probe, which may still write "disable" and "destroy" while its scene is torn
  // down.
  Journal& _journal;
};

// Waits, then does something.
inline Routine Then(Wait wait, Action action) {
  co_await std::move(wait);
  action();
}

}  // namespace qm
