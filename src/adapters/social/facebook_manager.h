#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "adapters/social/user_login.h"
#include "foundation/core/singleton.h"
#include "providers/social_network.h"

namespace qm {

// Login, profile, friends, invitations and sharing through the chosen SocialNetwork; what it learns goes into
// UserLogin::Profile. One request of each kind is tracked: a second one replaces the first one's callbacks.
// Every callback may be empty, and one that captures `this` goes through Guard.
class FacebookManager : public Singleton<FacebookManager> {
 public:
  using ResultCallback = std::function<void(const SocialResult&)>;
  // An entry is empty where the network gave an id that is not text.
  using FriendsCallback = std::function<void(const std::vector<std::string>& ids)>;

  static inline const std::vector<std::string> Permissions{"public_profile", "email"};
  static constexpr int PictureWidth = 64;
  static constexpr int PictureHeight = 64;
  static constexpr StoredToken MyAccessToken{"facebookAccessToken"};

  FacebookManager() : Singleton(/*isPersistence=*/true) {}

  static void SetCallbackInit(Action onSuccess);
  void InitCallback();
  void OnHideGame(bool isGameShown);

  static std::filesystem::path LocalPathAvatar();
  // Restores the profile from the preferences and the picture file.
  static void SetupLocal();

  // Goes on to ask for the e-mail, the profile and the picture, without waiting for them.
  static void Login(Action successCallback, Action errorCallback);
  static void LoginResult(const SocialResult& result);
  static bool IsLoggedIn();
  // Forgets the name and the picture in memory; the rest stays.
  static void Logout();
  // Logs why, when the result is an error or was cancelled.
  static bool ValidateResult(const SocialResult& result);

  // Does nothing at all while logged out.
  static void GetEmail(Action successCallback, Action failCallback);
  static void GetEmailResult(const SocialResult& result);
  static void GetProfile(Action successCallback, Action errorCallback);
  static void GetProfileResult(const SocialResult& result);
  static void GetFriend(FriendsCallback successCallback, Action failCallback);
  static void GetFriendResult(const SocialResult& result);

  static void SetCallbackAvatar(Action onSuccess, Action onFail);
  // These two do nothing while the profile has a picture.
  static void GetAvatar(Action successCallback, Action errorCallback);
  static void GetAvatarFromUrl(Action successCallback, Action errorCallback);
  static void GetAvatarResult(const SocialResult& result);
  static void GetAvatarFromID(const std::string& id, ResultCallback successCallback,
                              ResultCallback errorCallback);
  // These addresses carry the access token: keep them out of logs and files.
  static std::string GetAvatarUrlFromID(const std::string& id);
  static std::string GetAvatarUrl();

  static void OpenMessenger();
  // Calls back with the number of friends invited.
  static void InviteFriend(std::function<void(int)> callback);
  static void Share(Action successCallback, Action errorCallback);
  static void OnShare(const SocialResult& result);

 protected:
  void OnStart() override;
};

}  // namespace qm
