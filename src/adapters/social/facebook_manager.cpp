/*
 * Signs the player in to the social network and copies name, mail and picture into
 * UserLogin::Profile and the saved game. Requests go out through Network(), with their callbacks
 * parked in the file-wide waiting object until a static result method picks them up. A successful
 * login starts the mail, profile and picture requests and reports success without depending on
 * their results. The picture is also kept on disk, from where SetupLocal can restore it without a
 * request.
 */
#include "adapters/social/facebook_manager.h"

#include <fmt/format.h>

#include <array>
#include <cstring>

#include "adapters/social/token_filter.h"
#include "engine/time/time.h"
#include "foundation/core/log.h"
#include "foundation/helpers/mono_helper.h"
#include "foundation/save/data_game_save.h"
#include "foundation/settings/service_settings.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json_members.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/text.h"
#include "providers/providers.h"
#include "services/call_if_set.h"
#include "services/flag_text.h"
#include "services/service_hosts.h"

namespace qm {
namespace {

// The two callbacks of a request.
struct Outcome {
  Action onSuccess, onFailure;

  // Leaves the actions in place, so a later result of the same kind runs them again. RunOnce takes
  // the chosen action out before calling it, which also lets that action start a new request of
  // the same kind.
  void Run(bool success) const { CallIfSet(success ? onSuccess : onFailure); }
  void RunOnce(bool success) { CallIfSet(std::exchange(success ? onSuccess : onFailure, {})); }
};

// One slot for each kind of request: asking again before the result has come replaces the earlier
// callbacks.
struct Waiting {
  Action init;
  Outcome login, picture, profile, email, share;
  FacebookManager::FriendsCallback friends;
  Action noFriends;
} waiting;
const PerRun kReset{waiting};

SocialNetwork& Network() { return *Providers::Chosen().socialNetwork; }

// Built anew for each result, because the tokens can change between requests. Text that may
// contain a token goes through this filter before it is logged.
TokenFilter FilterFor(const SocialResult& result) {
  return {{Network().AccessToken(), FacebookManager::MyAccessToken.Get(), UserLoginData::GetToken()},
          result.values};
}

// Dots too, or an id of ".." would climb out of its place in the path.
std::string EscapeId(const std::string& id) { return Replaced(Http::Escape(id), ".", "%2E"); }

std::string PicturePath(const std::string& id) {
  return fmt::format("/{}/picture?type=square&height={}&width={}", EscapeId(id),
                     FacebookManager::PictureHeight, FacebookManager::PictureWidth);
}

// The profile shows the lower left corner of a picture that is large enough, and all of any other.
void TakeAvatar(const Bitmap& picture) {
  Bitmap shown = picture;
  // Both sides must be large enough, or the copy below would read outside the picture.
  if (picture.width >= FacebookManager::PictureWidth && picture.height >= FacebookManager::PictureHeight) {
    shown = Bitmap(FacebookManager::PictureWidth, FacebookManager::PictureHeight);
    for (int y = 0; y < shown.height; ++y) {
      // Copies row by row, as the two widths can differ, with four bytes to a pixel. If the
      // picture were 300 high and the shown part 200, rows 100 to 299 would be taken, each from
      // its left edge.
      std::memcpy(shown.Pixel(0, y), picture.Pixel(0, picture.height - shown.height + y),
                  size_t{4} * shown.width);
    }
  }
  UserLogin::Profile.Avatar = Picture(std::move(shown));
  // The text form is made from the whole picture, not from the cut-out.
  UserLogin::Profile.avatar = MonoHelper::GetStringTexture(picture);
}

std::optional<Bitmap> PictureOf(const SocialResult& result) {
  // A refused request and data that cannot be decoded both come back as no picture, so callers
  // have a single failure to handle.
  return FacebookManager::ValidateResult(result) ? Bitmap::Decode(result.picture) : std::nullopt;
}

}  // namespace

// --- Start ---

void FacebookManager::OnStart() {
  if (!Q4RServiceSettings::Load().Facebook) return Destroy();
  if (Network().IsInitialized()) return Network().ActivateApp();
  Network().Initialize(Guard([this] { InitCallback(); }), Guard([this](bool shown) { OnHideGame(shown); }));
}

void FacebookManager::SetCallbackInit(Action onSuccess) { waiting.init = std::move(onSuccess); }

void FacebookManager::InitCallback() {
  // The callback alone does not mean success, so the state is asked again before the app is
  // activated.
  if (!Network().IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
  Network().ActivateApp();
  CallIfSet(waiting.init);
}

// A scale of 0 halts scaled game time while the game is hidden, and 1 lets it run again.
void FacebookManager::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

std::filesystem::path FacebookManager::LocalPathAvatar() { return Files::DataFolder() / "avatar.png"; }

// Fills the profile from what earlier sessions stored. A missing picture or mail leaves the
// profile's present value, and a restored picture makes GetAvatar skip its request.
void FacebookManager::SetupLocal() {
  LoginProfile& profile = UserLogin::Profile;
  if (const auto picture = MonoHelper::LoadPNG(LocalPathAvatar())) {
    profile.Avatar = Picture(*picture);
    profile.avatar = MonoHelper::GetStringTexture(*picture);
  }
  const std::string mail = UserLoginData::GetMail();
  if (!mail.empty()) profile.Email = mail;
  // Needs both a stored mail and a user name; either one alone is not enough.
  profile.IsValidToFakeLogin = !mail.empty() && !profile.Username().empty();
}

// --- Login ---

bool FacebookManager::IsLoggedIn() { return Network().IsLoggedIn(); }

void FacebookManager::Login(Action successCallback, Action errorCallback) {
  // An existing login succeeds at once and leaves the waiting callbacks as they are.
  if (IsLoggedIn()) return CallIfSet(successCallback);
  waiting.login = {std::move(successCallback), std::move(errorCallback)};
  Network().LogIn(Permissions, LoginResult);
}

void FacebookManager::LoginResult(const SocialResult& result) {
  if (!ValidateResult(result)) return waiting.login.Run(false);
  // An empty token is not saved, so it cannot overwrite the one kept from before.
  if (const std::string token = Network().AccessToken(); !token.empty()) MyAccessToken.Set(token);

  // The action runs only when a mail has arrived. GetEmailResult puts it into the profile first,
  // which is why it can be stored from there.
  GetEmail(
      [] {
        UserLogin::Profile.IsValidToFakeLogin = true;
        UserLogin::Profile.SetSNS(LoginSNS::FACEBOOK);
        UserLoginData::SetMail(UserLogin::Profile.Email);
      },
      {});
  Q4RLog::Info("LoginResult: GetProfile");
  GetProfile({}, {});
  Q4RLog::Info("LoginResult: GetAvatar");
  // Empty actions do not clear the waiting ones, so callbacks given to SetCallbackAvatar still get
  // this result.
  GetAvatar({}, {});
  waiting.login.Run(true);
}

void FacebookManager::Logout() {
  Network().LogOut();
  UserLogin::Profile.SetUsername("");
  UserLogin::Profile.avatar.clear();
  // Also lets the next login fetch a picture, since GetAvatar returns early while one is present.
  UserLogin::Profile.Avatar = {};
}

// Valid means neither an error nor a cancel. Other results are logged here, so callers just need
// to take their failure path.
bool FacebookManager::ValidateResult(const SocialResult& result) {
  if (result.error.empty() && !result.cancelled) return true;
  // Indexed by the numeric value of result.kind, so the names must keep the order of that
  // enumeration.
  constexpr std::array kKinds{"LoginResult", "GraphResult", "AppRequestResult", "ShareResult"};
  Log::Info(FilterFor(result)(fmt::format(
      "{} is invalid (Cancelled={}, Error={}, JSON={})", kKinds.at(static_cast<size_t>(result.kind)),
      FlagText(result.cancelled), result.error, DumpJson(result.values))));
  return false;
}

// --- Profile ---

void FacebookManager::GetEmail(Action successCallback, Action failCallback) {
  if (!IsLoggedIn()) return;
  waiting.email = {std::move(successCallback), std::move(failCallback)};
  Network().GraphGet("/me?fields=email", GetEmailResult);
}

void FacebookManager::GetEmailResult(const SocialResult& result) {
  const TokenFilter filter = FilterFor(result);
  for (const auto& [key, value] : result.values.items()) {
    // Text is taken as it is. Other values are dumped as JSON, because get<std::string>() throws
    // on them.
    Log::Info(filter(fmt::format("key: {}, value: {}", key,
                                 value.is_string() ? value.get<std::string>() : DumpJson(value))));
  }
  const std::string mail = TextMember(result.values, "email").value_or("");
  Log::Error(filter("mail: " + mail));
  // A result without a mail keeps the address already in the profile and counts as a failure.
  if (!mail.empty()) UserLogin::Profile.Email = mail;
  waiting.email.RunOnce(!mail.empty());
}

void FacebookManager::GetProfile(Action successCallback, Action errorCallback) {
  waiting.profile = {std::move(successCallback), std::move(errorCallback)};
  Network().GraphGet("/me/?fields=first_name,name", GetProfileResult);
}

void FacebookManager::GetProfileResult(const SocialResult& result) {
  if (!ValidateResult(result)) return waiting.profile.RunOnce(false);
  LoginProfile& profile = UserLogin::Profile;
  // The request does not name the id, but the Graph API returns it with the other fields. Absent
  // members become empty text.
  profile.UserID = TextMember(result.values, "id").value_or("");
  profile.SetUsername(TextMember(result.values, "name").value_or(""));
  profile.FirstName = TextMember(result.values, "first_name").value_or("");
  Log::Error("userid: " + profile.UserID);
  Log::Error("username: " + profile.Username());
  DataGameSave::data.NameFB = profile.Username();
  DataGameSave::data.IdFB = profile.UserID;

  // The saved game takes the fetched picture as its avatar, or falls back to AvatarID if the
  // request fails. With a picture already in the profile, GetAvatar returns early and neither
  // action runs.
  GetAvatar([] { DataGameSave::data.Avatar = DataGameSave::data.AvatarFB = UserLogin::Profile.avatar; },
            [] { DataGameSave::data.Avatar = DataGameSave::data.AvatarID; });
  waiting.profile.RunOnce(true);
}

void FacebookManager::GetFriend(FriendsCallback successCallback, Action failCallback) {
  // Without a login the failure action runs straight away and no request is sent.
  if (!IsLoggedIn()) return CallIfSet(failCallback);
  waiting.friends = std::move(successCallback);
  waiting.noFriends = std::move(failCallback);
  Network().GraphGet("/me?fields=friends", GetFriendResult);
}

void FacebookManager::GetFriendResult(const SocialResult& result) {
  const Json& friends = JsonMember(JsonMember(result.values, "friends"), "data");
  // The ids are expected under friends, then data. An answer without that array is a failure,
  // while an empty array is a success with no ids.
  if (!friends.is_array()) return CallIfSet(waiting.noFriends);
  std::vector<std::string> ids;
  for (const Json& entry : friends) {
    if (entry.contains("id")) ids.push_back(TextMember(entry, "id").value_or(""));
  }
  CallIfSet(waiting.friends, ids);
}

// --- Picture ---

void FacebookManager::SetCallbackAvatar(Action onSuccess, Action onFail) {
  waiting.picture = {std::move(onSuccess), std::move(onFail)};
}

void FacebookManager::GetAvatar(Action successCallback, Action errorCallback) {
  if (UserLogin::Profile.Avatar) return;
  // Each callback is replaced only if a new one is given, so one side can be changed without
  // losing the other.
  if (successCallback) waiting.picture.onSuccess = std::move(successCallback);
  if (errorCallback) waiting.picture.onFailure = std::move(errorCallback);
  Network().GraphGet(PicturePath("me"), GetAvatarResult);
}

void FacebookManager::GetAvatarResult(const SocialResult& result) {
  const auto picture = PictureOf(result);
  if (!picture) return waiting.picture.Run(false);
  // The profile is updated before the success action, which may read it, as the one from
  // GetProfileResult does.
  TakeAvatar(*picture);
  waiting.picture.Run(true);
  // Writes the full picture to the file SetupLocal reads. It comes after success has been
  // reported, and a failed write is just logged.
  if (const auto error = Files::Replace(LocalPathAvatar(), picture->EncodePng())) {
    Log::Error("Cannot keep the profile picture: " + error.message());
  }
}

void FacebookManager::GetAvatarFromID(const std::string& id, ResultCallback successCallback,
                                      ResultCallback errorCallback) {
  // The callbacks are copied into the request itself, not into the waiting object, so pictures for
  // several ids can be fetched side by side. The profile stays unchanged.
  Network().GraphGet(PicturePath(id), [=](const SocialResult& result) {
    CallIfSet(PictureOf(result) ? successCallback : errorCallback, result);
  });
}

void FacebookManager::GetAvatarFromUrl(Action successCallback, Action errorCallback) {
  if (UserLogin::Profile.Avatar) return;
  Network().GraphGet(PicturePath("me") + "&redirect=false", [=](const SocialResult& result) {
    if (!ValidateResult(result)) return CallIfSet(errorCallback);
    CallIfSet(successCallback);
    if (const auto picture = Bitmap::Decode(result.picture)) TakeAvatar(*picture);
  });
}

std::string FacebookManager::GetAvatarUrlFromID(const std::string& id) {
  return fmt::format("{}/{}/picture?type=large&access_token={}", ServiceHosts::Load().socialGraphHost,
                     EscapeId(id), Http::Escape(MyAccessToken.Get()));
}

std::string FacebookManager::GetAvatarUrl() {
  // Before a profile has been received there is no user id, and the result is empty text.
  return UserLogin::Profile.UserID.empty() ? "" : GetAvatarUrlFromID(UserLogin::Profile.UserID);
}

// --- Reaching out ---

void FacebookManager::OpenMessenger() {
  const std::string& id = UserLogin::Profile.UserID;
  // With no id known, the plain messenger address is opened, without a conversation.
  Links::Open(ServiceHosts::Load().socialMessengerAddress + (id.empty() ? "" : "/" + EscapeId(id)));
}

void FacebookManager::InviteFriend(std::function<void(int)> callback) {
  Network().AppRequest("Hi Buddy, come play this great game!", {"app_non_users"},
                       [callback](const SocialResult& result) {
                         // A cancel is checked before an error, so a result carrying both is
                         // logged as a cancel. The callback runs only for an answer with text and
                         // gets the number of recipients: three invited friends give 3.
                         if (result.cancelled) return Log::Info("AppRequest Cancel");
                         if (!result.error.empty()) return Log::Info("AppRequest Error");
                         if (result.rawText.empty()) return;
                         Log::Info("AppRequest Success");
                         CallIfSet(callback, static_cast<int>(result.recipients.size()));
                       });
}

void FacebookManager::Share(Action successCallback, Action errorCallback) {
  waiting.share = {std::move(successCallback), std::move(errorCallback)};
  Network().ShareLink({}, OnShare);
}

void FacebookManager::OnShare(const SocialResult& result) {
  const bool shared = !result.cancelled && result.error.empty();
  // The error text may quote a token, so it is filtered; the success line is fixed text and needs
  // no filter.
  Log::Info(shared ? "Success Share" : FilterFor(result)("Share error: " + result.error));
  waiting.share.RunOnce(shared);
}

}  // namespace qm
