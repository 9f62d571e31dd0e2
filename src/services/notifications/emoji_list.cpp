/*
 * Turns a NotiEmoji into its UTF-8 text by using the enumerator's number as an index into a table.
 * The table repeats the order of the enumeration in the header, so a change to one has to be made
 * at the same place in the other.
 */
#include "services/notifications/emoji_list.h"

#include <iterator>

namespace qm {

// The result points into a string literal, so it stays valid for the whole run and the caller need
// not copy it.
std::string_view GetNotiEmoji(NotiEmoji emoji) {
  using E = EmojiList;
  // The empty text at index 0 belongs to None and keeps the rest in step: Skull is 6, and entry 6
  // is E::Skull.
  static constexpr std::string_view kInOrder[] = {"",
                                                  E::GrinningFace,
                                                  E::FaceWithTearsOfJoy,
                                                  E::WinkingFace,
                                                  E::CryingFace,
                                                  E::LoudlyCryingFace,
                                                  E::Skull,
                                                  E::Alien,
                                                  E::Man,
                                                  E::Woman,
                                                  E::BabyAngel,
                                                  E::SantaClaus,
                                                  E::MrsClaus,
                                                  E::Mage,
                                                  E::FlexedBiceps,
                                                  E::BackhandIndexPointingLeft,
                                                  E::BackhandIndexPointingUp,
                                                  E::VictoryHand,
                                                  E::ThumbsUp,
                                                  E::OncomingFist,
                                                  E::KissMark,
                                                  E::RedHeart,
                                                  E::Zzz,
                                                  E::Bomb,
                                                  E::GemStone,
                                                  E::BirthdayCake,
                                                  E::GlobeWithMeridians,
                                                  E::House,
                                                  E::Castle,
                                                  E::Automobile,
                                                  E::GlowingStar,
                                                  E::Sparkles,
                                                  E::PartyPopper,
                                                  E::WrappedGift,
                                                  E::Trophy,
                                                  E::MilitaryMedal,
                                                  E::SportsMedal,
                                                  E::MoneyBag,
                                                  E::HeavyDollarSign,
                                                  E::HotBeverageCoffee,
                                                  E::Rosette,
                                                  E::Exclamation,
                                                  E::Moneybags,
                                                  E::Diamond};
  // Stops the build when an entry is missing or left over: Diamond is 43, so the table needs 44.
  // It compares the count and not the order, so two swapped entries still compile. An enumerator
  // added after Diamond has to replace Diamond here.
  static_assert(std::size(kInOrder) == static_cast<size_t>(NotiEmoji::Diamond) + 1);

  // The unsigned cast turns a negative value into a huge index, so one comparison covers both ends
  // of the range.
  const auto index = static_cast<size_t>(emoji);
  return index < std::size(kInOrder) ? kInOrder[index] : "";
}

}  // namespace qm
