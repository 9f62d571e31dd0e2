#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "platform/per_run.h"
#include "platform/preferences.h"

namespace qm {

enum class LoginSNS { FACEBOOK, GOOGLE };

// A token in the protected store. One that an older version left in the preferences is moved there when it is
// first read.
class StoredToken {
 public:
  explicit constexpr StoredToken(const char* key) : _key(key) {}

  std::string Get() const;
  void Set(std::string_view token) const;

 private:
  const char* _key;
};

// The stored part of the signed-in profile.
class UserLoginData {
 public:
  static std::string GetLoginSNS() { return Preferences::GetString(kLoginSns); }
  static void SetLoginSNS(std::string_view name) { Preferences::SetString(kLoginSns, name); }
  static std::string GetUsername() { return Preferences::GetString(kUsername); }
  static void SetUsername(std::string_view name) { Preferences::SetString(kUsername, name); }
  static std::string GetMail() { return Preferences::GetString(kMail); }
  static void SetMail(std::string_view address) { Preferences::SetString(kMail, address); }
  static std::string GetAvatarURL() { return Preferences::GetString(kAvatarUrl); }
  static void SetAvatarURL(std::string_view url) { Preferences::SetString(kAvatarUrl, url); }
  static std::string GetToken() { return kToken.Get(); }
  static void SetToken(std::string_view token) { kToken.Set(token); }
  static bool IsDataChange() { return Preferences::GetInt(kDataChange) != 0; }
  static void SetDataChange(bool changed) { Preferences::SetInt(kDataChange, changed ? 1 : 0); }

 private:
  static constexpr char kLoginSns[] = "k_user_login_sns";
  static constexpr char kUsername[] = "k_user_username";
  static constexpr char kMail[] = "k_user_email";
  static constexpr char kAvatarUrl[] = "k_user_avatar_url";
  static constexpr char kDataChange[] = "k_user_data_change";
  static constexpr StoredToken kToken{"k_user_unique_token"};
};

// The player as a social network knows them.
struct LoginProfile {
  // Name and e-mail are known, so the player can be shown as signed in without asking the network.
  bool IsValidToFakeLogin = false;
  std::string UserID, FirstName, Email;
  Picture Avatar;
  std::string avatar;  // the same picture, as Base64 of a PNG

  LoginSNS SNS() const {
    return UserLoginData::GetLoginSNS() == "GOOGLE" ? LoginSNS::GOOGLE : LoginSNS::FACEBOOK;
  }
  void SetSNS(LoginSNS sns) { UserLoginData::SetLoginSNS(sns == LoginSNS::GOOGLE ? "GOOGLE" : "FACEBOOK"); }
  std::string Username() const { return UserLoginData::GetUsername(); }
  void SetUsername(std::string_view name) { UserLoginData::SetUsername(name); }
};

class UserLogin {
 public:
  static inline LoginProfile Profile;

 private:
  static inline const PerRun kReset{Profile};
};

}  // namespace qm
