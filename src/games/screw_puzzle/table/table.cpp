/*
 * Builds a level in two stages and then carries out the moves on it. LoadLevel puts up the floor
 * and the boards; the routine it starts adds the key, the ad cover and the slots with their nails,
 * and a frame later lets the boards go. The boards come first because PlaceSlot pins a nail to
 * those already in `_boards`. After that MoveNail shifts nails between slots, and DestroyBoard
 * shrinks the same list until the game is finished.
 */
#include "games/screw_puzzle/table/table.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/animations/to_and_fro.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/table/board_view.h"
#include "games/screw_puzzle/table/bomb.h"
#include "games/screw_puzzle/table/names.h"

namespace qm::ScrewPuzzle {
namespace {

constexpr float kSetUpDelay = 0.1f;
constexpr Vec2 kFloorSize{400, 20};
constexpr float kKeySwayDegrees = 12;
constexpr float kKeySwaySeconds = 0.9f;

void SetPose(SceneItem& item, const ObjectPosition& record) {
  item.SetWorldPosition(record.pos.Flat());
  item.SetScale(record.scale.Flat());
  item.SetRotation(record.rot.z);
}

}  // namespace

void Table::LoadLevel(LevelData level) {
  data = std::move(level);
  levelOb = Stage::Root("Level");

  // The box is centred half its height below kFloorY, so its upper edge lies exactly at kFloorY.
  Object& floor = levelOb->Child("Floor", Place::Center({0, kFloorY - kFloorSize.y / 2}));
  floor.SetTag(std::string(kFloorTag));
  floor.Add<BoxCollider>(kFloorSize).SetTrigger();

  for (const BoardData& record : data.board) _boards.emplace_back(SpawnBoard(record));
  StartRoutine(IEDelayCheck());
}

Routine Table::IEDelayCheck() {
  co_await Seconds(kSetUpDelay);
  if (data.key) PlaceKey(*data.key);
  if (data.ad) SpawnLock(true).SetWorldPosition(data.ad->pos.Flat());
  for (const SlotData& record : data.slots) PlaceSlot(record);

  // The joints get a frame to exist before the boards are let go. IsSetUp turns true just ahead of
  // OnSetUp, so an override already sees a finished table.
  co_await NextFrame();
  for (const Ref<Board>& board : _boards) board->LetGo();
  _setUp = true;
  OnSetUp();
}

// The level's layer values take the layers from "Board" on, in the order they first appear.
int Table::EngineLayer(int levelLayer) {
  if (const auto known = _layers.find(levelLayer); known != _layers.end()) return known->second;
  // Level layers 7, 3, 7 give "Board", "Board+1" and then "Board" again from the map. A new layer
  // stops colliding with those before it, so boards of different layers slide past one another.
  const int layer = Layers::Id(_layers.empty() ? "Board" : fmt::format("Board+{}", _layers.size()));
  for (const auto& [value, other] : _layers) Physics::SetLayersCollide(layer, other, false);
  Physics::SetLayersCollide(layer, TapLayer(), false);
  return _layers[levelLayer] = layer;
}

Board& Table::SpawnBoard(const BoardData& record) {
  Object& object = levelOb->Child(fmt::format("Board {}", _boards.size()), Place::Center(record.pos.Flat()));
  object.SetRotation(record.rot.z);
  object.SetLayer(EngineLayer(record.layer));
  object.SetSorting({kBoardDepth, record.layer});

  // The scale goes into the shape instead of the object, which keeps ends and holes round.
  auto& board =
      object.Add<Board>(*this, BoardShape::Of(static_cast<BoardType>(record.type), record.scale.Flat()));
  // These holes are for the picture; the joints follow in PlaceSlot. Both places use the same
  // distance test, edge included, so a drawn hole and a pinned nail agree.
  Polygon holes;
  for (const SlotData& slot : data.slots) {
    const Vec2 point = object.ToLocal(slot.pos.Flat());
    if (slot.hasNail && board.Shape().Distance(point) <= 0) holes.push_back(point);
  }
  object.Add<BoardView>(board.Shape(), std::move(holes), record.layer);

  if (record.bomb.Exists()) {
    Object& bomb = object.Child("Bomb");
    // The board's object is unscaled, so its scale is multiplied in here. The absolute value drops
    // a mirroring sign: a bomb of 0.5 on a board of -2 gets 1.
    bomb.SetScale(glm::abs(record.bomb.scale.Flat() * record.scale.Flat()).y);
    bomb.SetWorldPosition(record.bomb.pos.Flat());
    bomb.SetWorldRotation(0);
    board.AddBomb(bomb.Add<Bomb>(*this));
  }
  return board;
}

Slot& Table::SpawnSlot() { return levelOb->Child(fmt::format("Slot {}", _slots.size())).Add<Slot>(*this); }

Nail& Table::SpawnNail() { return levelOb->Child(fmt::format("Nail {}", _nails.size())).Add<Nail>(*this); }

Object& Table::SpawnLock(bool isAd) {
  Object& cover = levelOb->Child(isAd ? "Ad" : "Lock", Place::Center({0, 0}, Vec2(kCoverSize)));
  cover.SetSorting({kCoverDepth});
  cover.Add<Image>(isAd ? art::kAdCover : art::kLock);
  // The padlock gets no collider, so a tap on it reaches the slot below. The ad's cover has to be
  // found itself.
  if (isAd) {
    cover.SetTag(std::string(kAdTag));
    cover.SetLayer(TapLayer());
    // A little wider than the slot below, so that no tap slips past its edge.
    cover.Add<CircleCollider>(kTapRadius + 0.02f).SetTrigger();
  }
  return cover;
}

void Table::PlaceKey(const KeyData& record) {
  Object& key = levelOb->Child("Key");
  SetPose(key, record);
  key.SetTag(std::string(kKeyTag));
  key.SetSorting({kKeyDepth});
  key.Add<CircleCollider>(kKeyRadius).SetTrigger();
  key.Child("Glow", Place::Center({0, 0}, Vec2(1.8f * kKeySize)))
      .Add<Image>(Picture::Glow(), Color::Rgb(0xffb938, 0.45f));
  auto& picture = key.Child("Picture", Place::Center({0, 0}, Vec2(kKeySize))).Add<Image>(art::kKey);
  // Starting at -12 degrees makes the sway to 12 even on both sides.
  picture.SetRotation(-kKeySwayDegrees);
  ToAndFro(key.TweenRotation(picture, kKeySwayDegrees, kKeySwaySeconds));
}

void Table::PlaceSlot(const SlotData& record) {
  Slot& slot = SpawnSlot();
  SetPose(slot, record);
  _slots.emplace_back(slot);
  if (record.hasNail) {
    Nail& nail = SpawnNail();
    SetPose(nail, record);
    _nails.emplace_back(nail);
    slot.PushNail(nail, true);
    // One nail can pin several boards that lie over each other. The hole goes to the joint's own
    // anchor, so the two coincide.
    for (const Ref<Board>& board : _boards) {
      if (board->Shape().Distance(board->ToLocal(record.pos.Flat())) > 0) continue;
      const Vec2 anchor = board->AddJoint(nail).Anchor();
      board->AddHole(board->Child("Hole", Place::Center(anchor)));
    }
  }
  if (record.hasLock) {
    _lockSlot = slot;
    slot.AddLockComponent(false);
  }
}

bool Table::MoveNail(Slot& from, Slot& to) {
  // Everything is checked before anything changes, so a refused move leaves both slots as they
  // were. Moving a nail to its own slot is refused too, because that slot is taken.
  const Slot::Access access = to.CheckBoards();
  if (!from.IsCanSelect() || !to.IsCanPush() || !access.open) return false;
  from.TranslateNail(to);
  // By now the nail belongs to `to`. Of several boards with a hole here, just the last one found
  // is pinned.
  if (access.through) access.through->AddJoint(*to.GetNail());
  return true;
}

void Table::DestroyBoard(Board& board) {
  // A board that is no longer listed ends here, so a repeated call can't finish the game twice.
  if (std::erase(_boards, Ref<Board>(board)) == 0) return;
  board.Destroy();
  if (_boards.empty()) FinishGame();
}

void Table::UnlockSlot() {
  if (!_lockSlot) return;
  _lockSlot->Unlock();
  OnSlotUnlocked(*_lockSlot);
  _lockSlot = nullptr;
}

std::vector<Ref<Board>> Table::BoardsAt(Vec2 point, float radius) {
  std::vector<Ref<Board>> boards;
  for (const Ref<Collider>& collider : Physics::OverlapCircle(point, radius)) {
    const Ref<Board> board = collider->Get<Board>();
    // A board with several colliders in the circle turns up several times, and colliders without a
    // board turn up too.
    if (board && std::ranges::find(boards, board) == boards.end()) boards.push_back(board);
  }
  return boards;
}

}  // namespace qm::ScrewPuzzle
