/*
 * Runs scripts of commands against a small app and checks the JSON answers, one on each line.
 * Serve builds the scene, passes the whole script through ServeCommands and parses what comes out,
 * so a test finds the answer to a command by its place in the script.
 */
#include "drive/protocol.h"

#include <sstream>

#include "support/app_test.h"

namespace qm {
namespace {

using Json = nlohmann::json;

class ProtocolTest : public AppTest {
 protected:
  std::vector<Json> Serve(const std::string& script) {
    app.Open([] {
      Object& button = Canvas::Create("Canvas").Child("Go", Place::TopLeft({200, -100}, {200, 100}));
      auto& label = button.Add<Text>("ready");
      button.Add<Button>().Clicked.Subscribe(label, [&label] { label.SetText("clicked"); });
      button.Child("Hidden").SetActive(false);
    });
    std::istringstream in(script);
    std::stringstream out;
    ServeCommands(*app, in, out);
    std::vector<Json> answers;
    // Parsing throws on a line that is not JSON, which fails the test.
    for (std::string line; std::getline(out, line);) answers.push_back(Json::parse(line));
    return answers;
  }
};

TEST_F(ProtocolTest, AScriptClicksLooksAndQuits) {
  const auto shot = app.options.assetsFolder / "a shot.png";
  const auto answers = Serve("down 0 100 50\nup 0 101 50\nkey escape\nfocus off\nstep 3\ntree\nshot " +
                             shot.string() + "\nquit\ntree\n");
  // Nine commands but eight answers, as nothing after quit is served.
  ASSERT_EQ(answers.size(), 8u);
  for (const Json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;
  EXPECT_GE(answers[4]["worst_ms"], answers[4]["mean_ms"]);
  // The canvas and its button; the inactive child is not listed.
  ASSERT_EQ(answers[5]["objects"].size(), 2u);
  // A pixel is two canvas units here: the button, 200 by 100 around (200, -100), starts at (200 -
  // 100) / 2 = 50 and is 100 wide. The press at 100, 50 hits its centre.
  EXPECT_EQ(
      answers[5]["objects"][1],
      Json::parse(
          R"({"path":"Canvas/Go","components":["Text","Button"],"rect":[50,25,100,50],"text":"clicked"})"));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST_F(ProtocolTest, BadCommandsAreAnsweredAndHarmless) {
  const auto answers = Serve(
      "dance\nstep\nstep -1\nstep 1 2\ndown 0 1\nkey Nonesuch\npause maybe\nshot "
      "/no/such/folder/x.png\n\xff\n");
  ASSERT_EQ(answers.size(), 9u);
  for (const Json& answer : answers)
    EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << answer;
  // None of the malformed steps may have advanced a frame.
  EXPECT_EQ(Time::Frame(), 0);
}

}  // namespace
}  // namespace qm
