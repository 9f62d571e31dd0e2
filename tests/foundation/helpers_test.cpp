/*
 * Exercises the helpers for preferences, files, parsing, texts, colours, mail links, downloads and
 * delayed calls. The fixture opens an app with an empty start action, so each test begins with a
 * running platform and captured log output. Work that finishes later is waited for in different
 * ways: downloads by stepping the app until their callbacks have answered, the asynchronous parse
 * by blocking on a future, and the delayed call by advancing the app by a set time.
 */
#include <future>

#include "foundation/helpers/color_helper.h"
#include "foundation/helpers/data_helper.h"
#include "foundation/helpers/encryption_helper.h"
#include "foundation/helpers/file_helper.h"
#include "foundation/helpers/json_helper.h"
#include "foundation/helpers/mono_helper.h"
#include "foundation/helpers/os_helper.h"
#include "foundation/helpers/q4r_function.h"
#include "foundation/helpers/time_helper.h"
#include "platform/crypto.h"
#include "platform/links.h"
#include "platform/log.h"
#include "services/loopback_server.h"
#include "support/analytics.h"
#include "support/app_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HelpersTest : public AppTest {
 protected:
  // Members are constructed before this body runs, so the log capture is already in place while
  // the app opens.
  HelpersTest() {
    app.Open([] {});
  }
  LogCapture log;
};

TEST_F(HelpersTest, PreferencesHoldThirtyTwoBits) {
  // The value is 4294967297, and keeping its low 32 bits leaves 1.
  DataHelper::SetLong("long", (int64_t{1} << 32) + 1);
  EXPECT_EQ(DataHelper::GetLong("long"), 1);
  DataHelper::SetInt("flag", 5);
  EXPECT_TRUE(DataHelper::GetBool("flag"));
}

TEST_F(HelpersTest, FilesComeBackOnlyWithTheirPassword) {
  // Computed with the openssl command.
  EXPECT_EQ(Crypto::ToHex(EncryptionHelper::Encrypt("Nguyễn", "secret", "0123456789ABCDEF")),
            "c4eb2095de5be299c87061a36506e4e2");

  FileHelper::SaveFileWithPassword("日本 🐸", "a/b/c.txt", "right");
  EXPECT_EQ(FileHelper::LoadFileWithPassword("a/b/c.txt", "right"), "日本 🐸");
  // A wrong password gives an empty result instead of unreadable text.
  EXPECT_FALSE(FileHelper::LoadFileWithPassword("a/b/c.txt", "wrong"));
  // An empty folder name must delete nothing, or the call could take the whole data folder with
  // it.
  FileHelper::DeleteFolder("");
  EXPECT_TRUE(FileHelper::LoadFile("a/b/c.txt"));
  FileHelper::DeleteFolder("a");
  EXPECT_FALSE(FileHelper::LoadFile("a/b/c.txt"));

  for (bool hashing : {false, true})
    EXPECT_EQ(EncryptionHelper::Decrypt(EncryptionHelper::Encrypt("é", hashing), hashing), "é");
}

TEST_F(HelpersTest, LineListsDropEmptyLines) {
  // Text is split at line feeds alone, so the carriage return stays on "x". The file reader below
  // removes it, and its flag skips the first line, leaving "y".
  EXPECT_THAT(*FileHelper::ReadCSVFromText("x\r\n\ny", false), ElementsAre("x\r", "y"));
  EXPECT_THAT(*FileHelper::ReadCSV(*FileHelper::SaveFile("x\r\n\r\ny\r\n", "rows.csv"), true),
              ElementsAre("y"));
  EXPECT_FALSE(FileHelper::ReadCSVFromResources("none.csv", false));
  EXPECT_TRUE(log.Contains("Text is null!"));
}

TEST_F(HelpersTest, TheParseCacheIsKeyedByTextAndType) {
  const std::string json = R"({"currentLevel":4})";
  const auto first = JsonHelper::DeserializeObject<ChapterSave>(json);
  // This changes the cached object itself. The other type still reads 4 from the same text because
  // it has its own cache entry.
  first->currentLevel = 5;
  EXPECT_EQ(JsonHelper::DeserializeObject<ScrewPuzzleGameSave>(json)->currentLevel, 4);
  EXPECT_THROW(JsonHelper::DeserializeObject<ChapterSave>("{"), std::exception);

  // The promise is shared with the callback so that it lives until the parse has delivered its
  // result.
  const auto parsed = std::make_shared<std::promise<std::shared_ptr<ChapterSave>>>();
  auto answer = parsed->get_future();
  JsonHelper::DeserializeObjectAsync<ChapterSave>(json, [parsed](auto save) { parsed->set_value(save); });
  // The wait does not step the app, so the answer must arrive without a new frame. Equal pointers
  // show that the asynchronous call uses the same cache.
  EXPECT_EQ(answer.get(), first);
}

TEST_F(HelpersTest, TextsAreSpeltAsAgreed) {
  // The spellings differ in detail. For example, 90061 is 86400 + 3600 + 60 + 1, written as
  // 1d:01h:01m with the last second dropped, while 3599 gives an empty text because it is under an
  // hour.
  const std::pair<std::string, const char*> cases[] = {{TimeHelper::ConverSecondtoDate(125), "2 : 05"},
                                                       {TimeHelper::ConverSecondtoDate2(3725), "1:02:05"},
                                                       {TimeHelper::ConverSecondtoDate3(3599), ""},
                                                       {TimeHelper::ConverSecondtoDate4(59), "59s"},
                                                       {TimeHelper::ConverSecondtoDate4(3600), "1h"},
                                                       {TimeHelper::ConverSecondtoDate4(90061), "1d:01h:01m"},
                                                       {TimeHelper::ConverSecondtoHour(86400), "1d:0h"},
                                                       {Q4RFunction::ToString(999, true), "999"},
                                                       {Q4RFunction::ToString(1500, true), "1.5K"},
                                                       {Q4RFunction::ToString(2'000'000, true), "2M"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

  // A default time lies eight days before zero: -8 * 86400 = -691200.
  EXPECT_EQ(TimeHelper::ConvertDatetimeToSecond(LocalTime{}), -691200);
  // The limit counts characters and not bytes, so the two bytes of "é" and the three of "日" are
  // not split.
  EXPECT_THAT(Q4RFunction::SubStringLimitLenght("aé日b本", 2), ElementsAre("aé", "日b", "本"));
  EXPECT_EQ(ColorHelper::HexToColor("#FF000080"), Color::Rgb(0xff0000, 128.0f / 255));
  EXPECT_EQ(ColorHelper::HexToColor("0x00FF00"), Color::Rgb(0x00ff00));
}

TEST_F(HelpersTest, FeedbackCannotAddToTheMailLink) {
  // Space, ampersand, equals sign and plus are percent-encoded, so the typed text cannot start a
  // new field such as a copy address.
  OSHelper::Mail("Ann", "more fun&cc=x+y");
  EXPECT_THAT(Links::Recorded(), ElementsAre(testing::AllOf(testing::StartsWith("mailto:"),
                                                            HasSubstr("more%20fun%26cc%3Dx%2By"))));
}

TEST_F(HelpersTest, DownloadsBringPicturesAndTextsOrSayWhyNot) {
  Bitmap white(3, 3);
  std::ranges::fill(white.rgba, 0xff);
  // With radius 1 around the middle pixel, a corner at distance 1.41 is cleared and an edge pixel
  // at distance 1 is kept.
  const Bitmap disc = MonoHelper::TextureCircleMask(3, 3, 1, 1, 1, white);
  EXPECT_EQ(disc.At(0, 0), Color::Black(0));
  EXPECT_EQ(disc.At(1, 0), Color::White());

  LoopbackServer server;
  server.SetReply("/picture", {200, disc.EncodePng()});
  server.SetReply("/text", {200, "hello"});
  server.SetReply("/empty", {200, ""});
  server.SetReply("/gone", {404, "not here"});
  Object& owner = Stage::Root("Owner");
  std::optional<Bitmap> picture;
  std::vector<std::string> texts;
  std::vector<std::string> faults;
  MonoHelper::DownloadTexture(owner, server.Url("/picture"), [&](auto got) { picture = std::move(got); });
  for (const char* path : {"/text", "/empty", "/gone"}) {
    MonoHelper::DownloadText(
        owner, server.Url(path), [&](const std::string& text) { texts.push_back(text); },
        [&](const std::string& fault) { faults.push_back(fault); });
  }
  // Three text requests must give three answers in total, so this also waits for the failures. A
  // successful reply with an empty body counts as a fault, as the 404 does.
  ASSERT_TRUE(StepUntil(app, [&] { return picture && texts.size() + faults.size() == 3; }));
  EXPECT_EQ(picture, disc);
  EXPECT_THAT(texts, ElementsAre("hello"));
  EXPECT_THAT(faults, testing::Each(testing::Not(testing::IsEmpty())));
}

TEST_F(HelpersTest, ADelayedCallCountsGameTime) {
  bool called = false;
  Time::SetScale(0.5f);
  Stage::Root("Owner").StartRoutine(MonoHelper::DoSomeThing(2, [&] { called = true; }));
  // At half speed, 2 seconds of game time take 4 real ones: 3.9 is too early and 4.1 is enough.
  app->Wait(3.9f);
  EXPECT_FALSE(called);
  app->Wait(0.2f);
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace qm
