/*
 * Shows the ranking as a virtual list fed from the shared temporary game data. Each showing
 * reloads the list, which takes the row count at that moment and then looks up a record whenever a
 * row is shown. Rank comes from the position alone: nothing here sorts or compares scores.
 */
#include "shell/popups/popup_leaderboard.h"

#include "shell/widgets/decor.h"

namespace qm {
namespace {

// Ordered by rank; the array's length also decides how many rows get a medal.
constexpr std::array kMedals{"Art/Shell/medal_gold.svg", "Art/Shell/medal_silver.svg",
                             "Art/Shell/medal_bronze.svg"};

}  // namespace

LeaderboardInfoCell::LeaderboardInfoCell() {
  // Seven units free above and below leave a gap of 14 between the cards of neighbouring rows.
  Image& card = theme::Card(*this, "Card", Place::Fill({0, 7, 0, 7}));
  _imgMedal = theme::Sprite(card, "Medal", Place::Left({72, -8}, {108, 108}), {});
  // Shares its centre line with the medal and is made after it, so the number lies on top.
  _txtRank = theme::Label(card, "Rank", Place::Left({72, 2}, {96, 70}), "", theme::Ink(46));
  _imgAvatar = AvatarBadge(card, {0, 0.5f}, {194, 0}, 110);
  // Starts right of the avatar, which ends at 249, and stops 12 short of the score pill, which
  // reaches 224 in from the right edge.
  _txtName = theme::Label(card, "Name", Place::Fill({272, 0, 236, 0}), "",
                          theme::Aligned(theme::Ink(46), Align::Left));
  Image& pill = theme::Card(card, "Pill", Place::Right({-124, 0}, {200, 76}), theme::kChrome, 38);
  _txtScore = theme::Label(pill, "Score", Place::Fill({16, 0, 16, 0}), "", theme::Heading(42));
}

void LeaderboardInfoCell::SetData(int index, const LeaderboardInfoConfig& data) {
  // Indices 0 to 2 get a medal and dark ink. Index 3 shows a plain 4 in the softer ink, and its
  // medal is switched off in case the row had one before.
  const bool medal = index < std::ssize(kMedals);
  _imgMedal->SetActive(medal);
  if (medal) _imgMedal->SetPicture(kMedals[index]);
  _txtRank->SetText(std::to_string(index + 1));
  _txtRank->SetColor(medal ? theme::kInk : theme::kSoftInk);
  _txtName->SetPlainText(data.name);
  _txtScore->SetText(std::to_string(data.score));
  ShowAvatar(*_imgAvatar, data.avatar);
}

// Must run again when the number of records changes: the count is fixed by Reload, and the lookup
// throws if the list has become shorter since.
void LeaderboardScroller::Init() {
  _scroller->Reload({.count = static_cast<int>(GameDataTmp::Instance().tmpLeaderboardConfig.size()),
                     .rowHeight = LeaderboardInfoCell::kHeight,
                     .buildRow = [](Object& row) { row.Add<LeaderboardInfoCell>(); },
                     .showRow =
                         [](Object& row, int index) {
                           row.Get<LeaderboardInfoCell>()->SetData(
                               index, GameDataTmp::Instance().tmpLeaderboardConfig.at(index));
                         }});
}

void PopupLeaderboard::Show() {
  CheckInstance([](PopupLeaderboard& popup) {
    popup.Appear();
    popup._scroller->Init();
  });
}

PopupLeaderboard::PopupLeaderboard() : LoadedPopup(Entrance::Instant) {
  Frame("Ranking", {960, 1600}, theme::kAmber.Darker(0.04f));
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupLeaderboard::OnBack);
  _scroller = Panel->Child("List", Place::Fill({44, 132, 44, 62})).Add<LeaderboardScroller>();
}

}  // namespace qm
