/*
 * Runs levels on a table with drawing switched off. The constructor registers a scene that puts a
 * new RigTable in _table, and Start loads that scene, fills the table and returns a player whose
 * hand moves nails directly instead of tapping. That player borrows the rig's driver, so the rig
 * must outlive it.
 */
#include "levels/screw_puzzle/rig.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

namespace qm::levels::screws {
namespace {

constexpr const char* kScene = "Rig";
// Several times the length of any solution.
constexpr int kMaxRandomMoves = 100;

}  // namespace

Rig::Rig()
    : _dataFolder(std::filesystem::temp_directory_path() / fmt::format("quillmarsh-rig-{}", getpid())) {
  DriverOptions options;
  options.dataFolder = _dataFolder;
  options.bareScene = [] {};
  _driver = std::make_unique<Driver>(options);
  _driver->SetDrawing(false);
  Stage::AddScene(kScene, [this] { _table = Stage::Root("Table").Add<RigTable>(); });
}

Rig::~Rig() {
  // The driver goes before the folder that it was given. The error code keeps a failed removal
  // from throwing out of the destructor.
  _driver.reset();
  std::error_code ignored;
  std::filesystem::remove_all(_dataFolder, ignored);
}

Player Rig::Start(const LevelData& level, Pace pace) {
  Stage::Load(kScene);
  _driver->Step();
  _table->LoadLevel(level);
  _driver->WaitUntil([this] { return _table->IsSetUp(); });
  // Nobody here watches an ad.
  for (const Ref<Slot>& slot : _table->Slots()) {
    if (level.ad && slot->WorldPosition() == level.ad->pos.Flat()) slot->AddLockComponent(true);
  }
  // Two taps are four frames, and the move is made at the end of the third.
  return Player(*_driver, *_table, pace, [this](Slot& from, Slot& to) {
    _driver->Step(3);
    _table->MoveNail(from, to);
    _driver->Step();
  });
}

// One generator runs through all the games, so each goes on where the last left off, and the seed
// fixes where they begin. Winning 3 of 20 gives 0.15; the number of games must be above 0.
float Rig::RandomWinRate(const LevelData& level, int games, uint64_t seed) {
  Random random(seed);
  int won = 0;
  for (int game = 0; game < games; ++game) {
    Player player = Start(level, Pace::Quick());
    player.PlayAtRandom(random, kMaxRandomMoves);
    won += player.HasWon();
  }
  return static_cast<float>(won) / static_cast<float>(games);
}

}  // namespace qm::levels::screws
