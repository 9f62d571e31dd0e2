/*
 * Turns lines of text into calls on a driver and writes a JSON object for each line read.
 * ServeCommands splits a line at its first blank, and Carry runs the command and returns the
 * fields to merge into the answer. A BadCommand becomes an answer with "ok" false and the loop
 * goes on; other exceptions leave the loop.
 */
#include "drive/protocol.h"

#include <sstream>

#include "platform/quit_signal.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

// A line that cannot be carried out. It is answered, whereas a fault of the app ends the program.
struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the values in order, then tries for one more word, which must fail. So "step" alone is
// refused, and so is "step 5.5", where the int takes 5 and ".5" is left over.
template <class... T>
void ReadArguments(const std::string& text, const std::string& usage, T&... values) {
  std::istringstream stream(text);
  std::string surplus;
  if (!(stream >> ... >> values) || stream >> surplus) throw BadCommand("usage: " + usage);
}

bool ReadSwitch(const std::string& command, const std::string& text) {
  if (text != "on" && text != "off") throw BadCommand("usage: " + command + " on|off");
  return text == "on";
}

// Gives what the answer holds besides "ok".
Json Carry(Driver& driver, const std::string& command, const std::string& rest) {
  if (command == "tree") return Driver::Tree();
  if (command == "step") {
    int frames = 0;
    ReadArguments(rest, "step N", frames);
    // A negative number parses as an int, so it needs its own test; 0 is let through.
    if (frames < 0) throw BadCommand("usage: step N");
    const Driver::Timing timing = driver.Step(frames);
    return {{"worst_ms", timing.worstMs}, {"mean_ms", timing.meanMs}};
  }

  if (command == "down" || command == "move" || command == "up") {
    int finger = 0;
    Vec2 pixel(0);
    ReadArguments(rest, command + " F X Y", finger, pixel.x, pixel.y);
    if (command == "down") driver.DownPixel(pixel, finger);
    if (command == "move") driver.MovePixel(pixel, finger);
    if (command == "up") driver.UpPixel(pixel, finger);
  } else if (command == "key") {
    const std::string name = Input::KeyName(rest);
    if (name.empty()) throw BadCommand("there is no key named \"" + rest + "\"");
    driver.Key(name);
  } else if (command == "text") {
    // Only the first blank of the line was cut off, so further blanks are typed as they stand.
    driver.Type(rest);
  } else if (command == "focus") {
    driver.Focus(ReadSwitch(command, rest));
  } else if (command == "pause") {
    driver.Pause(ReadSwitch(command, rest));
  } else if (command == "shot") {
    try {
      driver.SaveScreenshot(rest);
    } catch (const std::runtime_error& error) {
      // Turned into a BadCommand so that a failed screenshot is answered and the session lives on.
      throw BadCommand(error.what());
    }
  } else if (command == "quit") {
    Stage::RequestQuit();
  } else {
    throw BadCommand("there is no command \"" + command + "\"");
  }
  return Json::object();
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& in, std::ostream& out) {
  for (std::string line; !Stage::QuitRequested() && !QuitSignal::Raised() && std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // Without a blank the whole line is the command. For "tree" the blank counts as 4, and the
    // second min keeps the rest at 4 too, since substr throws for a start beyond the end.
    const size_t blank = std::min(line.find(' '), line.size());
    Json answer{{"ok", true}};
    try {
      answer.update(Carry(driver, line.substr(0, blank), line.substr(std::min(blank + 1, line.size()))));
    } catch (const BadCommand& error) {
      answer = {{"ok", false}, {"error", error.what()}};
    }
    // A refused command is echoed in the error, and bytes that are not UTF-8 would make dump
    // throw; they are replaced instead. The flush lets a waiting reader see the answer at once.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
}

}  // namespace qm
