/*
 * Builds a level from its chapter pack, then answers the pieces and the hint button while it is
 * played. init picks the sprites, sizes and draws the board and fills the tray. From then on the
 * pieces report their drops through placeInGameArea and checkSuccess, and hints change the same
 * board record. _controllers holds the pieces in tray order, _board what they cover, and _playing
 * gates hints and the win.
 */
#include "games/blocks/blocks_level_loader.h"

#include <fmt/format.h>

#include "foundation/feedback/sounds.h"
#include "games/blocks/block_tutorial_manager.h"
#include "games/blocks/blocks_level_manager.h"
#include "games/blocks/rules/tray_layout.h"
#include "shell/shell.h"

namespace qm::blocks {

void BlocksLevelLoader::OnStart() {
  ChapterScreenManager::Current()->OnRestart(Guard([this] { refresh(); }));
}

void BlocksLevelLoader::init(int section, int sectionLevel) {
  // Stays false until the last line, so that after a refusal neither a hint nor a win check does
  // anything.
  _playing = false;
  _hintedIndex.clear();
  _controllers.clear();
  _parts.piecePanel->DestroyChildren();

  const auto screen = ChapterScreenManager::Current();
  const auto refuse = [&](std::string_view fault) {
    screen->RefuseLevel(BlocksLevelManager::PackName(section), sectionLevel, fault);
  };
  const auto levelData = BlocksLevelManager::getLevel(section, sectionLevel);
  if (!levelData) return refuse("is missing");
  const auto pieces = randomPieces(generatePieceData(*levelData));
  if (pieces.empty()) return refuse("has no pieces");
  // A set counts if its size equals the piece count, so 7 pieces find nothing in sets of 6 and 8.
  // The refusal that follows also keeps Sprite from taking a remainder by zero.
  initPieceColors(pieces.size());
  if (_spriteBlockPickGameplay.empty()) {
    return refuse(fmt::format("has {} pieces and no sprites for them", pieces.size()));
  }

  // Comes before the drawing and the tray, since both take the cell width from it: a board 900
  // wide with 9 rows has cells of 100.
  _parts.area->setCellCount(static_cast<int>(levelData->getCellsStatus().size()));
  _parts.backgroundManager->setLevelData(*levelData);
  initGameAreaCellStatus(*levelData);
  FillTray(pieces);

  const bool isTutorial = section == 0 && screen->AtTutorialLevel();
  screen->BtnHint()->SetActive(!isTutorial);
  BlockTutorialManager::Instance()->Init(_controllers, isTutorial);
  _playing = true;
}

void BlocksLevelLoader::initPieceColors(size_t pieceCount) {
  const auto set =
      std::ranges::find(_parts.spriteBlockNew, pieceCount,
                        [](const SpriteBlockForGameplay& each) { return each.listSprite.size(); });
  _spriteBlockPickGameplay = set == _parts.spriteBlockNew.end() ? std::vector<Picture>() : set->listSprite;
}

const Picture& BlocksLevelLoader::Sprite(int colorIndex) const {
  return _spriteBlockPickGameplay[colorIndex % _spriteBlockPickGameplay.size()];
}

void BlocksLevelLoader::FillTray(const std::vector<BlocksPieceData>& pieces) {
  const TrayLayout layout(Area().getGameSelectBounds(), pieces);
  const float cellWidth = Area().getOneCellWidth();
  const float scale = layout.CellWidth() / cellWidth;
  for (int index = 0; index < std::ssize(pieces); ++index) {
    const BlocksPieceData& data = pieces[index];
    auto& piece =
        _parts.piecePanel->Child(fmt::format("Piece{}", data.getPieceIndex())).Add<BlocksPieceController>();
    piece.setPieceData(data, *this, cellWidth * data.getColumnCount(), index, false);

    // The piece's position is its bottom centre, so the scaled offset to its middle is taken off:
    // a piece 200 high at scale 0.4 sits 40 below the slot's centre. The slot is divided by the
    // scale because the drag area shrinks with the piece: 160 becomes 400.
    const Vec2 middle = piece.LocalRect().Center();
    piece.setToSelectArea(Area().getSelectAreaStartPos() + layout.SlotCenter(index) - middle * scale, scale,
                          Rect::Around(middle, layout.SlotSize() / scale));
    _controllers.emplace_back(piece);
  }
}

void BlocksLevelLoader::refresh() {
  // A copy, because init empties the list and PutHomeByHint then fills it again.
  const std::vector<int> hinted = _hintedIndex;
  init(Q4RGameStatics::CurrentChapter, ChapterScreenManager::Current()->SavedLevel());
  for (int number : hinted) {
    if (const auto piece = getPieceController(number)) PutHomeByHint(*piece);
  }
}

void BlocksLevelLoader::toHome() { Stage::Load(std::string(NameOf(SceneName::Home))); }

BlocksLevelData BlocksLevelLoader::initLevelData() {
  Grid grid(10, std::vector(10, STATUS_TAKED_START));
  grid[0][0] = grid[0][1] = grid[1][0] = grid[1][1] = STATUS_NO_CELL;
  return BlocksLevelData(grid);
}

// Searches by the piece's own number, which need not be its place in the tray.
Ref<BlocksPieceController> BlocksLevelLoader::getPieceController(int pieceIndex) const {
  const auto piece = std::ranges::find(_controllers, pieceIndex,
                                       [](const auto& each) { return each->getPieceData().getPieceIndex(); });
  return piece == _controllers.end() ? nullptr : *piece;
}

// --- Drops ---

bool BlocksLevelLoader::placeInGameArea(const BlocksPieceController& piece) {
  // During the tutorial a free spot is not enough; it must be the piece's home.
  if (BlockTutorialManager::Instance()->IsTutorial() && !piece.checkPositionCorrect()) return false;
  if (!_board.Fits(piece.getPieceData(), piece.Corner())) return false;
  Sounds::PlaySound(Sounds::Sfx_Release_Block);
  resetCellStatusForPiece(piece.getPieceData(), piece.Corner());
  return true;
}

// Each cell is tested alone, so a shadow can show in part where the whole piece would not fit.
void BlocksLevelLoader::resetShadow(const BlocksPieceController& piece, Cell corner) const {
  for (const auto& [cell, view] : piece.getShadowCells()) {
    view->SetActive(_board.IsOpenTo(piece.getPieceData(), corner + cell));
  }
}

void BlocksLevelLoader::checkSuccess() {
  if (!_playing || !_board.IsCovered()) return;
  // Cleared before reporting, so that a later call cannot report the same win twice.
  _playing = false;
  BlockTutorialManager::Instance()->Hand().OnCompleteTutorial();
  ChapterScreenManager::Current()->OnLevelSolved();
}

// --- Hints ---

void BlocksLevelLoader::hint() {
  ChapterScreenManager::Current()->RequestHint(bool(FirstMisplacedPiece()),
                                               Guard([this](bool isAds) { OnStartHint(isAds); }));
}

void BlocksLevelLoader::OnStartHint(bool isAds) {
  // Chosen afresh, as pieces may have moved since hint() asked.
  const auto piece = FirstMisplacedPiece();
  if (!piece) return;
  setPieceToTop(*piece);
  piece->Glide([&] { PutHomeByHint(*piece); });
  ChapterScreenManager::Current()->HintGiven(isAds);
  checkSuccess();
}

Ref<BlocksPieceController> BlocksLevelLoader::FirstMisplacedPiece() const {
  const auto piece =
      std::ranges::find_if(_controllers, [](const auto& each) { return !each->checkPositionCorrect(); });
  return _playing && piece != _controllers.end() ? *piece : nullptr;
}

// The piece moves first because Corner() is read from its position; the pieces in its way leave
// the board before this one is recorded there.
void BlocksLevelLoader::PutHomeByHint(BlocksPieceController& piece) {
  piece.setToCorrectPos(true);
  _hintedIndex.push_back(piece.getPieceData().getPieceIndex());
  clearPieceArea(piece);
  resetCellStatusForPiece(piece.getPieceData(), piece.Corner());
}

void BlocksLevelLoader::clearPieceArea(const BlocksPieceController& piece) {
  for (int number : _board.PiecesUnder(piece.getPieceData(), piece.Corner())) {
    const auto other = getPieceController(number);
    other->Glide([&] { other->setToSelectArea(); });
    clearCellStatus(number);
  }
}

}  // namespace qm::blocks
