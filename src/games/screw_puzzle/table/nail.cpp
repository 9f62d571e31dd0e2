/*
 * Gives a nail its static body, collider and picture, and releases its boards when it is moved or
 * destroyed. Board::AddJoint fills the list of boards, and OnMove has each live board drop its
 * hinge before clearing the list. SelectNail changes only the look and then tells the table.
 */
#include "games/screw_puzzle/table/nail.h"

#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/table/names.h"
#include "games/screw_puzzle/table/table.h"

namespace qm::ScrewPuzzle {
namespace {

// One of the nail's two looks; the pictures are not centred on the slot.
struct Look {
  const char* picture;
  Vec2 offset;
  Vec2 size;
};

constexpr Look NailSprite[] = {{art::kRaisedScrew, {0, 0.34f}, {1.1f, 1.4f}},
                               {art::kScrew, {0, 0}, Vec2(2.5f * kHeadRadius)}};
constexpr float kTurnSeconds = 0.16f;
constexpr float kDriveInScale = 1.35f;

}  // namespace

Nail::Nail(Table& table) : _table(table) {
  Add<Body>(BodySettings{.type = BodyType::Static});
  Add<CircleCollider>(kShankRadius).SetMaterial(Table::kMaterial);
  SetSorting({kNailDepth});
  _render = Child("Head", Place::Center({0, 0}, NailSprite[1].size)).Add<Image>(NailSprite[1].picture);
}

void Nail::OnMove() {
  for (const Ref<Board>& board : boards) {
    // An entry may outlast its board, so the reference is tested before use.
    if (board && board->IsActive()) board->CheckHingeJoin(*this);
  }
  boards.clear();
}

void Nail::DestroyNail() {
  // Must come first, as boards find their hinge by this nail's body.
  OnMove();
  Destroy();
}

void Nail::SelectNail(bool isSelect) {
  const Look& look = NailSprite[isSelect ? 0 : 1];
  // Tweens left from an earlier call would work against the values set below.
  _render->StopTweens();
  _render->SetPicture(look.picture);
  // Starts at 0.4 of the offset: a raised head springs from 0.136 to 0.34.
  _render->SetPlace(Place::Center(look.offset * 0.4f, look.size));
  _render->SetScale(isSelect ? 1 : kDriveInScale);
  _render->SetRotation(isSelect ? 0 : 90);
  TweenPosition(_render, look.offset, kTurnSeconds).Ease(Ease::OutBack);
  TweenScale(_render, 1, kTurnSeconds);
  TweenRotation(_render, 0, kTurnSeconds);
  SetSortingOrder(isSelect ? 1 : 0);
  _table->OnNailHandled(WorldPosition());
}

}  // namespace qm::ScrewPuzzle
