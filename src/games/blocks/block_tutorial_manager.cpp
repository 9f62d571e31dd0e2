/*
 * Leads the player through the pieces one at a time by showing a ghost of the current piece at its
 * correct place. Init stores the pieces and spawns the first ghost, OnNextTutorial moves on, and
 * Allows restricts play to the guided piece. All of them share the tutorial flag, the current
 * index and the ghost.
 */
#include "games/blocks/block_tutorial_manager.h"

#include "foundation/animations/to_and_fro.h"
#include "games/blocks/blocks_level_loader.h"
#include "games/blocks/rules/outlines.h"

namespace qm::blocks {
namespace {

constexpr float kRimWidth = 7;
constexpr float kRimPulseSeconds = 0.7f;

// A breathing line round the ghost draws the eye.
void AddRim(BlocksPieceController& ghost) {
  const float cellWidth = ghost.GetBlocksLevelLoader()->Area().getOneCellWidth();
  Object& rim = ghost.Child("Rim", Place::BottomLeft({}, {}));
  for (Outline& outline : getSelectColliderPos1(ghost.getPieceData().getCellsStatus(), cellWidth)) {
    rim.Add<Polyline>(kRimWidth, Color::White(), std::move(outline));
  }
  ToAndFro(rim.TweenFade(rim, 0.35f, kRimPulseSeconds));
}

}  // namespace

// Clears any ghost left from an earlier level even when no tutorial follows. A tutorial needs at
// least one piece, or at() throws in SpawnPiece.
void BlockTutorialManager::Init(std::vector<Ref<BlocksPieceController>> listPieces, bool isTutorial) {
  _isTutorial = isTutorial;
  _listPiecesTmp = std::move(listPieces);
  _hand->SetActive(isTutorial);
  _caption->SetActive(isTutorial);
  if (_blockPiece) _blockPiece->Destroy();
  if (isTutorial) SpawnPiece(0);
}

void BlockTutorialManager::SpawnPiece(int index) {
  _tutorialIndex = index;
  if (_blockPiece) _blockPiece->Destroy();

  BlocksPieceController& guided = *_listPiecesTmp.at(index);
  _blockPiece = _piecePanel->Child("Ghost").Add<BlocksPieceController>();
  _blockPiece->setPieceData(guided.getPieceData(), guided.GetBlocksLevelLoader(), guided.getPieceWidth(),
                            guided.getColorIndex(), true);
  _blockPiece->OnTutorialDestroy();
  _blockPiece->setToCorrectPosTutorial();
  // Comes after setPieceData, because the rim is traced from the ghost's own cells and loader.
  AddRim(*_blockPiece);
  guided.JumpToTutorialBlock();
}

void BlockTutorialManager::OnNextTutorial() {
  // Does nothing after the last piece, so its ghost stays current.
  if (_isTutorial && _tutorialIndex + 1 < std::ssize(_listPiecesTmp)) SpawnPiece(_tutorialIndex + 1);
}

bool BlockTutorialManager::Allows(const BlocksPieceData& piece) const {
  // The flag is tested first, since outside a tutorial there may be no ghost to compare with.
  return !_isTutorial || piece.getPieceIndex() == _blockPiece->getPieceData().getPieceIndex();
}

}  // namespace qm::blocks
