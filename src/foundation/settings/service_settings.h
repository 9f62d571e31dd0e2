/*
 * Holds one flat record of service switches, ids and fallback values, which Load fills from a
 * settings asset and hands out by reference. Each group opens with a flag that is false by
 * default, so an asset has to turn a service on explicitly. Load applies no range checks to this
 * record, so readers get the asset's values as they stand.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/data/record.h"

namespace qm {

// The switches, ids and defaults of the outside services. Members that the asset leaves out keep the values
// given here.
struct Q4RServiceSettings {
  // Load passes this path to the asset cache. It differs from the path of Q4RSDKSettings, so the
  // two records are separate assets.
  static constexpr const char* SETTING_RESOURCES_PATH = "Q4RSDK/Q4RServiceSettings";

  // Read on first use. Throws AssetError.
  static Q4RServiceSettings& Load();

  // The backend suite, its services, and the prefixes and defaults of its events and remote values.
  bool Firebase = false;
  // This and the next two start true while the suite's own flag starts false. An asset that sets
  // only Firebase to true therefore has these three on, and the five services after them still
  // off.
  bool FirebaseAnalytics = true;
  bool FirebaseCrashlytics = true;
  bool FirebaseRemoteConfig = true;
  bool FirebaseMessaging = false;
  bool FirebaseAuth = false;
  bool FirebaseStorage = false;
  bool FirebaseFirestoreDB = false;
  bool FirebaseRealTimeDB = false;
  bool Q4RLogEventTest = false;
  // The one string here with a default text; the others stay empty until the asset fills them.
  std::string Q4RLogEventPrefix = "q4rlogevent";
  std::string AnalyticLogEventPrefix;
  std::string RemoteConfigPrefix;
  // The four numbers from here on are signed and unchecked, so a negative count or cooldown in the
  // asset reaches its reader unchanged.
  int64_t number_level_show_interstitialads = 2;
  int64_t cooldown_between_show_interstitial = 10;
  int64_t cooldown_between_show_rewardedvideo = 1;
  int64_t number_level_show_rating = 5;
  bool show_interstitial_if_fail = false;
  bool show_fps = false;

  // A second analytics service.
  bool GameAnalytics = false;
  // Each platform has its own game key and secret key, so filling one platform's pair leaves the
  // other's empty.
  std::string gameAnalyticsIosGameKey;
  std::string gameAnalyticsIosSecretKey;
  std::string gameAnalyticsAndroidGameKey;
  std::string gameAnalyticsAndroidSecretKey;

  // Social login and profile.
  bool Facebook = false;
  std::string facebookAppId;
  std::string facebookClientId;

  // The first install-attribution service.
  bool Adjust = false;
  std::string adjustToken;
  std::string adjustTestEventToken;

  // The second install-attribution service.
  bool AppsFlyer = false;
  std::string appsFlyerToken;
  std::string appsFlyeriOSAppId;
  bool appsFlyerIsDebug = false;
  bool appsFlyerGetConversionData = false;
  bool appsFlyyerAdRevenue = false;

  // App-open ads.
  bool adMobAOAAndroid = false;
  bool adMobAOAAndroidTest = false;
  bool adMobAOAAndroidShowOpeningApp = false;
  std::string adMobAOAAndroidAppKey;
  std::string adMobAOAAndroidAdUnit1;
  std::string adMobAOAAndroidAdUnit2;
  std::string adMobAOAAndroidAdUnit3;
  // Repeats the Android set above with values of its own, so turning on adMobAOAAndroid leaves
  // this one false.
  bool adMobAOAIOS = false;
  bool adMobAOAIOSTest = false;
  bool adMobAOAIOSShowOpeningApp = false;
  std::string adMobAOAIOSAppKey;
  std::string adMobAOAIOSAdUnit1;
  std::string adMobAOAIOSAdUnit2;
  std::string adMobAOAIOSAdUnit3;
  // A separate source with its own flag. One SDK key serves both platforms here, while the ad
  // units are split, and filling this key does not fill maxSDKKey further down.
  bool MaxApplovinAOA = false;
  std::string maxSDKKeyAOA;
  std::string maxApplovinAOAAndroidAdUnit;
  std::string maxApplovinAOAIOSAdUnit;

  // Ad sources that the ad facade does not use for interstitials.
  bool AdMob = false;
  // One test flag for both platforms, where the app-open group has one for each.
  bool adMobTest = false;
  std::string adMobAndroidAppKey;
  std::string adMobBannerAndroidAdUnit;
  std::string adMobInterstitialAndroidAdUnit;
  std::string adMobRewardedVideoAndroidAdUnit;
  std::string adMobRewardedInterstitialAndroidAdUnit;
  std::string adMobNativeAndroidAdUnit;
  std::string adMobIOSAppKey;
  std::string adMobBannerIOSAdUnit;
  std::string adMobInterstitialIOSAdUnit;
  std::string adMobRewardedVideoIOSAdUnit;
  std::string adMobRewardedInterstitialIOSAdUnit;
  std::string adMobNativeIOSAdUnit;
  // Nothing in the record makes this and AdMob exclusive; an asset can set both to true.
  bool MaxApplovin = false;
  std::string maxSDKKey;
  std::string maxSDKAdmobAndroidAppId;
  std::string maxSDKAdmobIOSAppId;
  std::string maxSDKBannerAndroidAdUnit;
  std::string maxSDKInterstitialAndroidAdUnit;
  std::string maxSDKRewardedVideoAndroidAdUnit;
  std::string maxSDKBannerIOSAdUnit;
  std::string maxSDKInterstitialIOSAdUnit;
  std::string maxSDKRewardedVideoIOSAdUnit;

  // The mediation service that serves the ad facade.
  bool IronSource = false;
  std::string ironSourceAndroidAppKey;
  std::string ironSourceIOSAppKey;
  std::string ironSourceAdmobAndroidAppId;
  std::string ironSourceAdmobIOSAppId;
  // Setting IronSource to true leaves this false; it needs its own entry in the asset.
  bool ironSourceAdQuality = false;

  // A further ad network.
  bool Chartboost = false;
  // Already true by default, so an asset that sets only Chartboost to true has both on.
  bool chartboostInstance = true;
  std::string chartboostAndroidAppId;
  std::string chartboostAndroidAppSignature;
  std::string chartboostIOSAppId;
  std::string chartboostIOSAppSignature;

  // Names the data members above in the order of their declaration; the path is a static constant
  // and stays out. A member added, renamed or removed above needs the same change here, since one
  // that is not listed is no part of the record and would keep its default whatever the asset
  // says.
  QM_RECORD(Firebase, FirebaseAnalytics, FirebaseCrashlytics, FirebaseRemoteConfig, FirebaseMessaging,
            FirebaseAuth, FirebaseStorage, FirebaseFirestoreDB, FirebaseRealTimeDB, Q4RLogEventTest,
            Q4RLogEventPrefix, AnalyticLogEventPrefix, RemoteConfigPrefix, number_level_show_interstitialads,
            cooldown_between_show_interstitial, cooldown_between_show_rewardedvideo, number_level_show_rating,
            show_interstitial_if_fail, show_fps, GameAnalytics, gameAnalyticsIosGameKey,
            gameAnalyticsIosSecretKey, gameAnalyticsAndroidGameKey, gameAnalyticsAndroidSecretKey, Facebook,
            facebookAppId, facebookClientId, Adjust, adjustToken, adjustTestEventToken, AppsFlyer,
            appsFlyerToken, appsFlyeriOSAppId, appsFlyerIsDebug, appsFlyerGetConversionData,
            appsFlyyerAdRevenue, adMobAOAAndroid, adMobAOAAndroidTest, adMobAOAAndroidShowOpeningApp,
            adMobAOAAndroidAppKey, adMobAOAAndroidAdUnit1, adMobAOAAndroidAdUnit2, adMobAOAAndroidAdUnit3,
            adMobAOAIOS, adMobAOAIOSTest, adMobAOAIOSShowOpeningApp, adMobAOAIOSAppKey, adMobAOAIOSAdUnit1,
            adMobAOAIOSAdUnit2, adMobAOAIOSAdUnit3, MaxApplovinAOA, maxSDKKeyAOA, maxApplovinAOAAndroidAdUnit,
            maxApplovinAOAIOSAdUnit, AdMob, adMobTest, adMobAndroidAppKey, adMobBannerAndroidAdUnit,
            adMobInterstitialAndroidAdUnit, adMobRewardedVideoAndroidAdUnit,
            adMobRewardedInterstitialAndroidAdUnit, adMobNativeAndroidAdUnit, adMobIOSAppKey,
            adMobBannerIOSAdUnit, adMobInterstitialIOSAdUnit, adMobRewardedVideoIOSAdUnit,
            adMobRewardedInterstitialIOSAdUnit, adMobNativeIOSAdUnit, MaxApplovin, maxSDKKey,
            maxSDKAdmobAndroidAppId, maxSDKAdmobIOSAppId, maxSDKBannerAndroidAdUnit,
            maxSDKInterstitialAndroidAdUnit, maxSDKRewardedVideoAndroidAdUnit, maxSDKBannerIOSAdUnit,
            maxSDKInterstitialIOSAdUnit, maxSDKRewardedVideoIOSAdUnit, IronSource, ironSourceAndroidAppKey,
            ironSourceIOSAppKey, ironSourceAdmobAndroidAppId, ironSourceAdmobIOSAppId, ironSourceAdQuality,
            Chartboost, chartboostInstance, chartboostAndroidAppId, chartboostAndroidAppSignature,
            chartboostIOSAppId, chartboostIOSAppSignature)
};

}  // namespace qm
