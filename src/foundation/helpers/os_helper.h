#pragma once

#include <string>
#include <string_view>

namespace qm {

enum class SocialLink { Facebook = 0, Twitter = 1, Discord = 2, Youtube = 3, Instagram = 4 };

// Opens the settings' links, and the feedback mail, in the system.
class OSHelper {
 public:
  static void Mail(std::string_view sender, std::string_view content);
  // Percent-encodes; a space becomes "%20".
  static std::string MyEscapeURL(std::string_view url);

  static void OpenAppstore();
  static void OpenDeveloperApp();
  static void OpenWebsite();
  static void OpenPrivacyPolicy();
  static void OpenTermsandConditions();
  // Falls back on the first social link when the chosen one cannot be opened.
  static void OpenSocialLink(SocialLink link);
};

}  // namespace qm
