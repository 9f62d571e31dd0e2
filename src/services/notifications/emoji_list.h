/*
 * Names the emoji twice: as enumerators, which data such as NotificationsConfig can hold, and as
 * UTF-8 constants, which code can put straight into a text. GetNotiEmoji leads from the first to
 * the second. A new emoji needs an enumerator, a constant and an entry in the table behind
 * GetNotiEmoji.
 */
#pragma once

#include <string_view>

namespace qm {

// The numbers count up from 0 without gaps and serve as table indexes, so inserting or moving an
// enumerator shifts those after it. None has no constant in EmojiList.
enum class NotiEmoji {
  None,
  GrinningFace,
  FaceWithTearsOfJoy,
  WinkingFace,
  CryingFace,
  LoudlyCryingFace,
  Skull,
  Alien,
  Man,
  Woman,
  BabyAngel,
  SantaClaus,
  MrsClaus,
  Mage,
  FlexedBiceps,
  BackhandIndexPointingLeft,
  BackhandIndexPointingUp,
  VictoryHand,
  ThumbsUp,
  OncomingFist,
  KissMark,
  RedHeart,
  Zzz,
  Bomb,
  GemStone,
  BirthdayCake,
  GlobeWithMeridians,
  House,
  Castle,
  Automobile,
  GlowingStar,
  Sparkles,
  PartyPopper,
  WrappedGift,
  Trophy,
  MilitaryMedal,
  SportsMedal,
  MoneyBag,
  HeavyDollarSign,
  HotBeverageCoffee,
  Rosette,
  Exclamation,
  Moneybags,
  Diamond,
};

// The emoji that decorate notifications, as UTF-8.
struct EmojiList {
  // The \U escape takes exactly eight hex digits, hence the leading zeros. This one is four bytes
  // in UTF-8, while those up to U+FFFF, such as U+2728, take three; size() counts bytes, not
  // characters.
  static constexpr std::string_view GrinningFace = "\U0001F600";
  static constexpr std::string_view FaceWithTearsOfJoy = "\U0001F602";
  static constexpr std::string_view WinkingFace = "\U0001F609";
  static constexpr std::string_view CryingFace = "\U0001F622";
  static constexpr std::string_view LoudlyCryingFace = "\U0001F62D";
  static constexpr std::string_view Skull = "\U0001F480";
  static constexpr std::string_view Alien = "\U0001F47D";
  static constexpr std::string_view Man = "\U0001F468";
  static constexpr std::string_view Woman = "\U0001F469";
  static constexpr std::string_view BabyAngel = "\U0001F47C";
  static constexpr std::string_view SantaClaus = "\U0001F385";
  static constexpr std::string_view MrsClaus = "\U0001F936";
  static constexpr std::string_view Mage = "\U0001F9D9";
  static constexpr std::string_view FlexedBiceps = "\U0001F4AA";
  static constexpr std::string_view BackhandIndexPointingLeft = "\U0001F448";
  static constexpr std::string_view BackhandIndexPointingUp = "\U0001F446";
  static constexpr std::string_view VictoryHand = "\U0000270C";
  static constexpr std::string_view ThumbsUp = "\U0001F44D";
  static constexpr std::string_view OncomingFist = "\U0001F44A";
  static constexpr std::string_view KissMark = "\U0001F48B";
  // A bare code point with no variation selector after it, so the system chooses between the text
  // and the emoji form.
  static constexpr std::string_view RedHeart = "\U00002764";
  static constexpr std::string_view Zzz = "\U0001F4A4";
  static constexpr std::string_view Bomb = "\U0001F4A3";
  static constexpr std::string_view GemStone = "\U0001F48E";
  static constexpr std::string_view BirthdayCake = "\U0001F382";
  static constexpr std::string_view GlobeWithMeridians = "\U0001F310";
  static constexpr std::string_view House = "\U0001F3E0";
  static constexpr std::string_view Castle = "\U0001F3F0";
  static constexpr std::string_view Automobile = "\U0001F697";
  static constexpr std::string_view GlowingStar = "\U0001F31F";
  static constexpr std::string_view Sparkles = "\U00002728";
  static constexpr std::string_view PartyPopper = "\U0001F389";
  static constexpr std::string_view WrappedGift = "\U0001F381";
  static constexpr std::string_view Trophy = "\U0001F3C6";
  static constexpr std::string_view MilitaryMedal = "\U0001F396";
  static constexpr std::string_view SportsMedal = "\U0001F3C5";
  static constexpr std::string_view MoneyBag = "\U0001F4B0";
  static constexpr std::string_view HeavyDollarSign = "\U0001F4B2";
  static constexpr std::string_view HotBeverageCoffee = "\U00002615";
  static constexpr std::string_view Rosette = "\U0001F3F5";
  // U+203C is the double exclamation mark, a single character.
  static constexpr std::string_view Exclamation = "\U0000203C";
  // The same code point as MoneyBag, so the two enumerators give equal texts.
  static constexpr std::string_view Moneybags = "\U0001F4B0";
  // The same code point as GemStone.
  static constexpr std::string_view Diamond = "\U0001F48E";
};

// Empty for None and for a value outside the enumeration.
std::string_view GetNotiEmoji(NotiEmoji emoji);

}  // namespace qm
