/*
 * Plays the social login code against a scripted network, whose requests stay open under a name
 * until the test answers them. The fixture starts the app anew with such a network for each test;
 * the tests then call the static social methods, answer what they sent, and look at the profile,
 * the save, the log and the noted calls. A request has to be open before it can be answered, so
 * the answers follow the order in which the code asks. The profile is static and is shared by the
 * app and the tests, also across a restart.
 */
#include "adapters/social/facebook_manager.h"
#include "foundation/save/data_game_save.h"
#include "platform/files.h"
#include "platform/links.h"
#include "providers/providers.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace testing;
using Social = FacebookManager;

constexpr char kToken[] = "EAAB/secret+token";
constexpr char kPicturePath[] = "/me/picture?type=square&height=64&width=64";

// Holds each request, under its path or kind, until the test answers it.
struct ScriptedNetwork : SocialNetwork {
  void Initialize(std::function<void()> onComplete, std::function<void(bool)>) override { onComplete(); }
  bool IsInitialized() const override { return true; }
  void ActivateApp() override { ++activations; }
  void LogIn(const std::vector<std::string>&, Callback onResult) override { open["login"] = onResult; }
  bool IsLoggedIn() const override { return !token.empty(); }
  std::string AccessToken() const override { return token; }
  void LogOut() override { token.clear(); }
  void GraphGet(const std::string& path, Callback onResult) override { open[path] = onResult; }
  void AppRequest(const std::string&, const std::vector<std::string>&, Callback onResult) override {
    open["invite"] = onResult;
  }
  void ShareLink(const Link&, Callback onResult) override { open["share"] = onResult; }

  void Answer(const std::string& request, const SocialResult& result) {
    ASSERT_TRUE(open.contains(request)) << request;
    // The callback leaves the map before it runs, so one that sends a new request under the same
    // name does not lose it. What is still in the map at the end of a test was never answered.
    open.extract(request).mapped()(result);
  }

  std::map<std::string, Callback> open;
  std::string token;
  int activations = 0;
};

class SocialTest : public ServicesTest {
 protected:
  SocialTest() {
    ShowDebugLogs();
    PatchServices({{"Facebook", true}});
    PatchHosts({{"socialGraphHost", "https://graph.example.com"},
                {"socialMessengerAddress", "https://example.com/m"}});
    Restart();
  }

  void Restart() {
    // The app is closed before the network is swapped. The new network holds no token and no open
    // requests, so what is known after a restart comes from stored data.
    app.Quit();
    Providers::Chosen().socialNetwork = network = std::make_shared<ScriptedNetwork>();
    Launch();
  }

  void LogIn() {
    Social::Login(Note("in"), Note("refused"));
    // The token must be there before the answer, because IsLoggedIn() and AccessToken() are read
    // from it and the login's callback may ask for either.
    network->token = kToken;
    network->Answer("login", {});
  }

  void ExpectTokenHidden() {
    // Closing comes first, so that files written on the way out are searched too.
    app.Quit();
    EXPECT_FALSE(log.Contains("secret")) << log.Text();
    for (const auto& file : std::filesystem::recursive_directory_iterator(app.options.dataFolder)) {
      EXPECT_THAT(Files::Read(file).bytes, Not(HasSubstr("secret+token"))) << file;
    }
  }

  std::shared_ptr<ScriptedNetwork> network;
  LoginProfile& profile = UserLogin::Profile;
};

TEST_F(SocialTest, ALoginFillsTheProfileWhichOutlastsARestart) {
  EXPECT_EQ(network->activations, 1);
  LogIn();
  network->Answer("/me?fields=email", {.values = {{"email", "ada@example.com"}}});
  network->Answer("/me/?fields=first_name,name",
                  {.values = {{"id", "42"}, {"name", "Ada Reed"}, {"first_name", "Ada"}}});
  Bitmap picture(200, 200);
  // This one pixel is followed through the resizing: (0, 199) is in the bottom row of 200 and must
  // turn up at (0, 63), in the bottom row of 64, with its full alpha.
  picture.Pixel(0, 199)[3] = 255;
  network->Answer(kPicturePath, {.picture = picture.EncodePng()});

  EXPECT_TRUE(profile.IsValidToFakeLogin);
  EXPECT_EQ(profile.FirstName, "Ada");
  EXPECT_EQ(profile.Avatar.Size(), Vec2(64));
  EXPECT_EQ(profile.Avatar.Rasterize().At(0, 63).a, 1) << "the lower left corner";
  EXPECT_EQ(DataGameSave::data.IdFB, "42");
  EXPECT_EQ(DataGameSave::data.AvatarFB, profile.avatar);
  // A second login calls back at once: no answer is given here, and the check on open below shows
  // that no request was sent.
  Social::Login(Note("still in"), {});
  EXPECT_THAT(calls, ElementsAre("in", "still in"));
  EXPECT_THAT(network->open, IsEmpty());

  Restart();
  Social::SetupLocal();
  EXPECT_TRUE(profile.IsValidToFakeLogin && profile.Avatar);
  EXPECT_EQ(profile.Username(), "Ada Reed");
  EXPECT_EQ(profile.Email, "ada@example.com");
  EXPECT_EQ(Social::MyAccessToken.Get(), kToken);
  // The restored avatar is enough, so asking for it sends nothing to the new network.
  Social::GetAvatar(Note("picture"), {});
  EXPECT_THAT(network->open, IsEmpty());
  Social::Logout();
  EXPECT_TRUE(profile.Username().empty() && !profile.Avatar);
  ExpectTokenHidden();
}

TEST_F(SocialTest, FailuresAreLoggedWithoutAnyToken) {
  Social::Login(Note("in"), Note("refused"));
  // The error text does not say that secret-1 is a token; that is known just from the values of
  // the same answer. The second token is hidden inside a link's query. The log line checked below
  // therefore stops right after "bad ".
  network->Answer("login", {.error = "bad secret-1",
                            .values = {{"auth", {{"access_token", "secret-1"}}},
                                       {"next", "https://x/?access_token=secret-2&a=1"}}});
  EXPECT_TRUE(log.Contains("is invalid (Cancelled=False, Error=bad "));
  LogIn();
  network->Answer("/me?fields=email", {.values = {{"echo", kToken}}});
  // The address carries the token in a query, where its slash and plus may be escaped. The log is
  // searched for "secret" alone, which escaping leaves as it is.
  network->Answer("/me/?fields=first_name,name", {.error = "at " + Social::GetAvatarUrlFromID("me")});
  network->Answer(kPicturePath, {.picture = "no picture"});
  Social::Share(Note("shared"), Note("not shared"));
  network->Answer("share", {.error = kToken});

  EXPECT_THAT(calls, ElementsAre("refused", "in", "not shared"));
  EXPECT_FALSE(profile.IsValidToFakeLogin || profile.Avatar);
  ExpectTokenHidden();
}

TEST_F(SocialTest, ATokenLeftInPlainIsReadAndThenProtected) {
  // This writes the token as an ordinary preference. ExpectTokenHidden() reads the files in the
  // data folder, so the plain entry must be gone by the end, while GetToken() still gives the same
  // token.
  Preferences::SetString("k_user_unique_token", kToken);
  Preferences::Save();
  EXPECT_EQ(UserLoginData::GetToken(), kToken);
  Restart();
  EXPECT_EQ(UserLoginData::GetToken(), kToken);
  ExpectTokenHidden();
}

TEST_F(SocialTest, FriendsNeedALoginAndAWellFormedList) {
  // A null answer stands for a call that must fail without sending a request. Handing the calls
  // over each time keeps one case out of the next.
  const auto friendsFrom = [this](const char* answer) {
    Social::GetFriend([this](const std::vector<std::string>& ids) { calls = ids; }, Note("failed"));
    if (answer) network->Answer("/me?fields=friends", {.values = Json::parse(answer)});
    return TakeCalls();
  };
  // While logged out this notes nothing: a note of its own would stand before "failed" in the next
  // check.
  Social::GetEmail(Note("mail"), Note("no mail"));
  EXPECT_THAT(friendsFrom(nullptr), ElementsAre("failed"));
  network->token = kToken;
  // Three of the four entries have no id in text form, and just one of them comes through, as an
  // empty id.
  EXPECT_THAT(friendsFrom(R"({"friends":{"data":[{"id":"1"},7,{"name":"x"},{"id":2}]}})"),
              ElementsAre("1", ""));
  for (const char* broken : {"null", "{}", R"({"friends":[]})", R"({"friends":{"data":{}}})"}) {
    EXPECT_THAT(friendsFrom(broken), ElementsAre("failed")) << broken;
  }
}

TEST_F(SocialTest, IdsAreEscapedAndASmallPictureIsKeptWhole) {
  // The dots are escaped along with the slash and the question mark, so the id stays one part of
  // the path and cannot climb out of it or begin a query.
  Social::GetAvatarFromID("../a?b", [this](const SocialResult&) { calls.emplace_back("picture"); }, {});
  const SocialResult small{.picture = Bitmap(50, 40).EncodePng()};
  network->Answer("/%2E%2E%2Fa%3Fb/picture?type=square&height=64&width=64", small);
  EXPECT_THAT(calls, ElementsAre("picture"));
  Social::GetAvatar({}, {});
  network->Answer(kPicturePath, small);
  EXPECT_EQ(profile.Avatar.Size(), Vec2(50, 40));

  EXPECT_EQ(Social::GetAvatarUrl(), "");
  profile.UserID = "a/b";
  // Nobody is logged in, so the address ends in an empty token.
  EXPECT_EQ(Social::GetAvatarUrl(), "https://graph.example.com/a%2Fb/picture?type=large&access_token=");
  Social::OpenMessenger();
  EXPECT_THAT(Links::Recorded(), ElementsAre("https://example.com/m/a%2Fb"));
}

TEST_F(SocialTest, OnlyAnInvitationThatWentOutIsCounted) {
  // The first three are cancelled, failed, and without any raw text; none of them may call back.
  // The last one reports its two recipients.
  for (const SocialResult& result : {SocialResult{.cancelled = true, .rawText = "{}"},
                                     {.error = "e", .rawText = "{}"},
                                     {},
                                     {.rawText = "{}", .recipients = {"a", "b"}}}) {
    Social::InviteFriend([this](int count) { calls.push_back(std::to_string(count)); });
    network->Answer("invite", result);
  }
  EXPECT_THAT(calls, ElementsAre("2"));
}

TEST_F(SocialTest, TheLocalProviderRefusesALogin) {
  // Unlike Restart(), this sets no scripted network before the launch. The refusal comes without
  // an answer from the test, which the scripted network could not give.
  Launch();
  Social::Login(Note("in"), Note("refused"));
  EXPECT_THAT(calls, ElementsAre("refused"));
}

}  // namespace
}  // namespace qm
