#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/widgets/hand_tutorial.h"
#include "games/blocks/blocks_piece_controller.h"

namespace qm::blocks {

// Guides the first level, one piece after another in tray order: a ghost shows where the piece belongs, and a
// hand leads from the tray to the ghost. Meanwhile no other piece moves and no other place takes it.
class BlockTutorialManager : public Singleton<BlockTutorialManager> {
 public:
  BlockTutorialManager(Ref<Object> piecePanel, Ref<HandTutorial> hand, Ref<Object> caption)
      : _piecePanel(piecePanel), _hand(hand), _caption(caption) {}

  // Starts or stops the tutorial for a level that has just been built.
  void Init(std::vector<Ref<BlocksPieceController>> listPieces, bool isTutorial);
  void SpawnPiece(int index);
  // The guided piece has been placed.
  void OnNextTutorial();

  bool IsTutorial() const { return _isTutorial; }
  // Whether that piece may be picked up.
  bool Allows(const BlocksPieceData& piece) const;
  int TutorialIndex() const { return _tutorialIndex; }
  // The ghost.
  Ref<BlocksPieceController> BlockPiece() const { return _blockPiece; }
  HandTutorial& Hand() const { return *_hand; }

 private:
  Ref<Object> _piecePanel;
  Ref<HandTutorial> _hand;
  Ref<Object> _caption;
  std::vector<Ref<BlocksPieceController>> _listPiecesTmp;
  Ref<BlocksPieceController> _blockPiece;
  int _tutorialIndex = 0;
  bool _isTutorial = false;
};

}  // namespace qm::blocks
