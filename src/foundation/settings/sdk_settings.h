#pragma once

#include <string>
#include <vector>

#include "foundation/data/record.h"

namespace qm {

// Which regions are asked for data-protection consent.
enum class GDPROptional { None = 0, AllCountries = 1, Euro = 2, VN = 3 };

// The app's names, links, intro and developer switches. A picture is an asset path, empty for none. Members
// that the asset leaves out keep the values given here.
struct Q4RSDKSettings {
  static constexpr const char* SETTING_RESOURCES_PATH = "Q4RSDK/Q4RSDKSettings";

  // Read on first use. Throws AssetError.
  static Q4RSDKSettings& Load();

  bool GDPR = false;
  GDPROptional ShowGDPR = GDPROptional::None;
  std::string GDPRAppIcon;
  bool GDPRXClose = false;  // the consent dialog can be declined

  std::string StudioAppName, StudioAppLogoSprite, StudioName;
  bool PublisherInfo = false;  // the intro shows the publisher
  std::string PublisherName, PublisherLogoSprite;

  std::string googlePlayLink, AndroidPublisherLink;
  std::string FacebookLink, DiscordLink, TwitterLink, InstagramLink, YoutubeLink;
  std::string EmailFeedback, PrivacyPolicy, TermsAndConditions, Website;

  bool Q4RIntro = true;     // the publisher's intro rather than the game's
  float TimeLoadIntro = 5;  // seconds
  std::vector<std::string> GameTips;
  std::string IndicatorSprite;

  bool ShowDebugLogs = true;  // the master switch of the five below
  bool ShowSystemLogs = true;
  bool ShowDataGameLogs = true;
  bool ShowFirebaseLogs = true;
  bool ShowAdsLogs = true;
  bool ShowGameLogs = true;

  bool TestTool = false;  // debug widgets, open chapters and the coin cheat
  bool CheatAds = false;  // a rewarded ad pays without being shown

  QM_RECORD(GDPR, ShowGDPR, GDPRAppIcon, GDPRXClose, StudioAppName, StudioAppLogoSprite, StudioName,
            PublisherInfo, PublisherName, PublisherLogoSprite, googlePlayLink, AndroidPublisherLink,
            FacebookLink, DiscordLink, TwitterLink, InstagramLink, YoutubeLink, EmailFeedback, PrivacyPolicy,
            TermsAndConditions, Website, Q4RIntro, TimeLoadIntro, GameTips, IndicatorSprite, ShowDebugLogs,
            ShowSystemLogs, ShowDataGameLogs, ShowFirebaseLogs, ShowAdsLogs, ShowGameLogs, TestTool, CheatAds)
};

// The names of the other settings assets.
namespace Q4RDataGameSave {
struct Constants {
  static constexpr const char* DATA_NAME_RUNTIME = "Q4RDataGameSaveRuntime";
  static constexpr const char* RESOURCES_FOLDER = "Resources";
};
}  // namespace Q4RDataGameSave

namespace Q4RNotification {
struct Constants {
  static constexpr const char* DATA_NAME_RUNTIME = "NotificationsDataRuntime";
  static constexpr const char* RESOURCES_FOLDER = "Resources";
};
}  // namespace Q4RNotification

namespace Q4RNetwork {
struct Constants {
  static constexpr const char* DATA_NAME_RUNTIME = "Q4RNetworkData";
  static constexpr const char* RESOURCES_FOLDER = "Resources";
};
}  // namespace Q4RNetwork

}  // namespace qm
