#pragma once

#include <string>
#include <vector>

#include "foundation/data/record.h"

namespace qm::Quarnel {

// The value is the number of cells a side.
enum class BoardSize : int {
  BoardSize_5X5 = 5,
  BoardSize_6X6,
  BoardSize_7X7,
  BoardSize_8X8,
  BoardSize_9X9,
  BoardSize_10X10,
  BoardSize_11X11,
  BoardSize_12X12,
};

enum class GameOverReason { GRID_FILLED, TIME_OVER, BOMB_BLAST };

// The pictures of blocks, by tag.
inline const std::vector<std::string> kBlockSpriteTags{"coral", "amber",  "lime", "teal",
                                                       "sky",   "violet", "pink"};

struct ShapeTemplate {
  std::string name;
  std::vector<std::string> rows;  // Top first; X is a cell.
  QM_RECORD(name, rows)
};

struct BlockShapeInfo {
  ShapeTemplate blockShape;
  std::string blockSpriteTag;
  int spawnProbability = 0;  // How many copies the pool holds.
  QM_RECORD(blockShape, blockSpriteTag, spawnProbability)
};

struct GameModeSettings {
  bool modeEnabled = true;
  BoardSize boardSize{};
  float blockSize = 0;
  float blockSpace = 0;
  bool standardShapeAllowed = true;
  bool advancedShapeAllowed = false;
  bool allowRotation = false;
  bool alwaysKeepFilled = false;
  float shapeInactiveSize = 0.5f;
  float shapeDragPositionOffset = 1;
  bool allowRescueGame = true;
  bool saveProgress = true;
  QM_RECORD(modeEnabled, boardSize, blockSize, blockSpace, standardShapeAllowed, advancedShapeAllowed,
            allowRotation, alwaysKeepFilled, shapeInactiveSize, shapeDragPositionOffset, allowRescueGame,
            saveProgress)
};

// The asset Setting/BlockEndlessSettings.json. Only the two lists of shapes have an effect on the game.
struct GamePlaySettings {
  // Throws AssetError when the asset is missing, or its shapes could not carry a run or the tutorial.
  static const GamePlaySettings& Get();

  std::vector<BlockShapeInfo> standardBlockShapesInfo;
  std::vector<BlockShapeInfo> advancedBlockShapesInfo;
  GameModeSettings tutorialModeSettings;
  GameModeSettings classicModeSettings;
  GameModeSettings timeModeSettings;
  GameModeSettings blastModeSettings;
  GameModeSettings advancedModeSettings;
  int initialTime = 60;
  int addSecondsOnLineBreak = 10;
  int blastModeCounter = 9;
  int addBombAfterMoves = 5;
  bool rewardOnGameOver = true;
  bool giveFixedReward = false;
  int fixedRewardAmount = 0;
  float rewardPerLineCompleted = 1;
  int blockScore = 20;
  int singleLineBreakScore = 100;
  int multiLineScoreMultiplier = 50;
  QM_RECORD(standardBlockShapesInfo, advancedBlockShapesInfo, tutorialModeSettings, classicModeSettings,
            timeModeSettings, blastModeSettings, advancedModeSettings, initialTime, addSecondsOnLineBreak,
            blastModeCounter, addBombAfterMoves, rewardOnGameOver, giveFixedReward, fixedRewardAmount,
            rewardPerLineCompleted, blockScore, singleLineBreakScore, multiLineScoreMultiplier)
};

struct ShapeInfo {
  bool isAdvanceShape = false;
  std::string shapeName;    // Empty for an empty slot.
  float shapeRotation = 0;  // Degrees.
  QM_RECORD(isAdvanceShape, shapeName, shapeRotation)
};

// A run in progress, from which the board and the tray can be built.
struct ProgressData {
  // One text a row: its cells with commas between, each "<is free>-<tag>", as in "false-lime,true-".
  std::vector<std::string> gridData;
  std::vector<ShapeInfo> currentShapesInfo;
  int score = 0;
  int totalLinesCompleted = 0;
  bool rescueDone = false;
  int remainingTimer = 0;
  int totalShapesPlaced = 0;
  QM_RECORD(gridData, currentShapesInfo, score, totalLinesCompleted, rescueDone, remainingTimer,
            totalShapesPlaced)
};

}  // namespace qm::Quarnel
