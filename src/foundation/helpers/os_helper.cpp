/*
 * Builds links from the app's settings and hands them to the system to open. The feedback mail is
 * a mailto link whose subject and body are filled in from the settings, the device and the saved
 * player id. The store, website and policy links are opened just as the settings hold them.
 */
#include "foundation/helpers/os_helper.h"

#include <fmt/format.h>

#include <array>

#include "foundation/save/data_game_save.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/links.h"

namespace qm {

void OSHelper::Mail(std::string_view sender, std::string_view content) {
  const Q4RSDKSettings& settings = Q4RSDKSettings::Load();
  const std::string version = Device::App().version;
  const DeviceInfo device = Device::Info();
  const std::string subject = fmt::format("{}({})'s feedback", settings.StudioAppName, version);
  // The arguments fill the braces by position, so a new line in the text needs its value at the
  // same place in the list. A player without an id gets an empty UID.
  const std::string body = fmt::format(
      "Player: {},\nMy Suggestion/Feedback is: \n\n{}\n\n\n"
      "Please don't delete the information below\n"
      "=====GameName: {}\nGameVerion: {}\nDevice Model: {}\nPlatform: {}\nOSversion: {}\nUID: {}\n=====\n"
      "Please don't delete the information above",
      sender, content, settings.StudioAppName, version, device.model, device.platform, device.operatingSystem,
      DataGameSave::data.PlayerId.value_or(""));
  // Subject and body are escaped because a raw "&" would end the field early, and spaces and line
  // breaks can't stand in a link.
  Links::Open(fmt::format("mailto:{}?subject={}&body={}", settings.EmailFeedback, MyEscapeURL(subject),
                          MyEscapeURL(body)));
}

std::string OSHelper::MyEscapeURL(std::string_view url) { return Http::Escape(url); }

void OSHelper::OpenAppstore() { Links::Open(Q4RSDKSettings::Load().googlePlayLink); }
void OSHelper::OpenDeveloperApp() { Links::Open(Q4RSDKSettings::Load().AndroidPublisherLink); }
void OSHelper::OpenWebsite() { Links::Open(Q4RSDKSettings::Load().Website); }
void OSHelper::OpenPrivacyPolicy() { Links::Open(Q4RSDKSettings::Load().PrivacyPolicy); }
void OSHelper::OpenTermsandConditions() { Links::Open(Q4RSDKSettings::Load().TermsAndConditions); }

void OSHelper::OpenSocialLink(SocialLink link) {
  const Q4RSDKSettings& settings = Q4RSDKSettings::Load();
  // The order must match the values of SocialLink, which index this array.
  const std::array links{settings.FacebookLink, settings.TwitterLink, settings.DiscordLink,
                         settings.YoutubeLink, settings.InstagramLink};
  const auto index = static_cast<size_t>(link);
  // A value outside the enum opens nothing; the fallback is for a link that was tried and refused.
  if (index < links.size() && !Links::Open(links[index])) Links::Open(settings.FacebookLink);
}

}  // namespace qm
