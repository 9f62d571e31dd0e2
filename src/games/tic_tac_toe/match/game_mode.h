#pragma once

#include <memory>
#include <optional>

#include "foundation/config/config_records.h"
#include "games/tic_tac_toe/match/game_mode_manager.h"
#include "games/tic_tac_toe/online/online_manager.h"
#include "games/tic_tac_toe/rules/ai.h"
#include "games/tic_tac_toe/widgets/decorations.h"
#include "games/tic_tac_toe/widgets/grid.h"

namespace qm::Noughtix {

class GridButton;
class TTTPowerups;
class TTTWinVisualizer;

// What the scene lays out for the match controller.
struct MatchView {
  Ref<TTTPowerups> Powerups;
  Ref<TTTWinVisualizer> WinVisualizer;
  Ref<GameModeManager> ModeManager;
  std::vector<Ref<JuicyButton>> GoBackButtons;
  Ref<JuicyButton> OptionsButton;
  Ref<Dropdown> DifficultyDropDown;
  Ref<Text> txtTitle;

  Ref<TTTGrid> Grid;
  Ref<GridButton> gridButton;
  Ref<Pooling::ObjectPooler> TilesPooler;
  Ref<BorderShine> border;
  Ref<Object> WinLengthVisual;  // a mark for each one needed in a row

  // Each mark has an animator that lights its badge on "Show" and dims it on "Hide".
  Ref<Image> FirstPlayerMark;
  Ref<Image> SecondPlayerMark;
  Ref<Text> FirstPlayerText;
  Ref<Text> SecondPlayerText;

  Ref<Object> timeRoot;
  Ref<Image> imgTimeProgress;
  std::array<Picture, 3> sprTimeProgress;  // plenty of time, some, little

  Ref<GameScreen> LoadingScreen;
  Ref<Text> txtLoading;
  Ref<ConnectionLostScreen> connectionLostScreen;
};

// Runs the matches: against the AI, between two players, in the campaign, and against the online opponent,
// who is the AI under a player's name. Its routines (the AI's pause for thought, the turn timer, the search,
// the challenge countdown, a connectivity check) all stop when the next match opens.
class TTTGameMode : public Component {
 public:
  using Answer = std::function<void(bool)>;

  explicit TTTGameMode(MatchView view) : _view(std::move(view)) {}

  // --- Starting (game_mode.cpp) ---
  void StartAIGame();
  void StartLocalGame();
  // The caller sets `IsCampaign`.
  void StartCampaign(const TicTacToeCampaignConfig& data);
  void RestartGame();
  void LeaveCampaign();
  void SetCampaignMode(TTTGameplayMode mode);
  void SelectBoardType(BasicGameMode mode) { _view.ModeManager->CurrentGameMode = mode; }
  void ChangeDifficulty(int newDifficulty) {
    _view.ModeManager->ChangeDifficulty(DifficultyLevel{newDifficulty});
  }

  // --- The steps of a start ---
  void SetGameMode(GameMode mode);
  void InitDifficulty();
  void OpenScreen();
  void GetAI();
  void SetupLocal();
  void SetupOnline();
  void AssignSides();
  void GetSettings() { _currentSettings = ModeManager().CurrentGameSettings(); }
  void SetupBoard();
  void InitRandomMoveMode();
  void SetupWinLength();
  void SetupPlayerNamesAndMarks();
  void ConnectAI();
  void AIMoveFirst();

  // --- Leaving ---
  // The pause button.
  void GoBack();
  // Abandons the match for the choice of a new one, or for the campaign's map.
  void GoBackForce();
  void RestartSettings() { RestartGame(); }
  void GoBackSettings() { GoBackForce(); }
  void OpenCampaign();

  // Nothing to do: the scene opens the settings itself, and the first player goes by a fixed name.
  void OpenOptions() {}
  void UpdateUsernameFirstPlayer() {}

  // --- Turns (game_mode_turns.cpp) ---
  bool CanReceiveInput() const;
  void BlockInput(bool toggle) { _inputBlocked = toggle; }
  void PlayerPlay(int row, int column);
  // Plays the best move that the AI knows for the player.
  void Hint();
  void Undo() { _board->UndoLastMove(); }

  // --- The online opponent (game_mode_online.cpp) ---
  void StartOnlineGameAI(bool isRematch, bool isPlayerAcceptRematch, bool isChallenge);
  // Asks the opponent for a rematch, which has been started by the time `onRematch` hears a yes.
  void OnlineRematch(Answer onRematch) { StartRoutine(RematchDelay(std::move(onRematch))); }
  void OnAcceptOnlineRematch() { StartOnlineGameAI(true, true, false); }
  void InitChallenge();
  void StopCountDownChallenge() { IECountDownChallenge.Stop(); }

  GameMode CurrentGameMode() const { return _gameMode; }
  // The number of the campaign level last started, from 1.
  int CampaignLevel() const { return _campaignLevel; }
  TTTGameplayMode CurrentTTTCampaignMode() const { return _tttCampaignMode; }
  GameModeManager& ModeManager() const { return *_view.ModeManager; }
  // Empty while no match is set up.
  const std::shared_ptr<GameBoard>& Board() const { return _board; }

  // The second player's name in a match of two, and against the AI.
  static constexpr const char* PlayerTerm = "Friend";
  static constexpr const char* AiTerm = "Bot";

  bool IsCampaign = false;
  // The player has let go of the board at least once in this match.
  bool IsPlayerPlayed = false;

  // The last online opponent, for a rematch.
  static inline std::string AIOnlineSaveName;
  static inline const PerRun kReset{AIOnlineSaveName};

 protected:
  void OnCreate() override;
  void OnStart() override { InitChallenge(); }
  void Update() override { _view.OptionsButton->Interactable = !_inputBlocked; }

 private:
  std::string Title() const;

  bool FirstPlayerHasCrosses() const { return _currentAI ? !_isAICross : _firstCrosses; }
  bool IsFirstPlayersTurn() const { return _board->IsCrossTurn() == FirstPlayerHasCrosses(); }
  void AIPlayerPlayLoop(int row, int column);
  void Player2PlayerPlayLoop(int row, int column);
  void AfterPlayersMove(PlayResult result);
  void PlayAI();
  void ScheduleAI(float delay);
  Routine AIPlayAfterDelay(float delay);
  void VisualTurn();
  void GameEnd(int result);
  void InitTimeMode();
  void StopCountDownTimeGameplayMode();
  Routine StartTimeGameplayMode();

  Routine TryToFindMatchOnline(bool isRematch, bool isPlayerAcceptRematch, bool isChallenge);
  void SetupOnlineGameAI(bool isRematch);
  void SetupPlayerNamesAndMarksOnline(bool isRematch);
  Routine RematchDelay(Answer onRematch);
  Routine CountDownChallenge();
  void OnPlayChallenge(bool isAccept);
  void CheckConnection();
  Routine AwaitConnection();
  void HasConnection(bool hasConn);
  void ToggleLoading(bool toggle, const std::string& text);

  MatchView _view;
  std::shared_ptr<GameBoard> _board;
  std::optional<TTTAI> _currentAI;
  GameSettings _currentSettings;
  GameMode _gameMode = GameMode::AI;
  TTTGameplayMode _tttCampaignMode = TTTGameplayMode::Normal;
  int _campaignLevel = 0;
  bool _firstCrosses = false;
  bool _isAICross = false;  // carries over from match to match
  bool _inputBlocked = false;
  bool _matchEnded = false;  // won or drawn
  bool _lookingForMatch = false;
  bool _isPause = false;
  // The waiting screen's text while the pause popup has taken that screen's place.
  std::optional<std::string> _interruptedWait;
  int64_t _countDownMultiplier = 1;
  Task _aiMove;
  Task IECountDownTTTCampaignMove;
  Task _connectionCheck;
  Task IECountDownChallenge;
};

// A board kept on a scene object. The matches do not use it: each has a board of its own.
struct TicTacToeManager : Component {
  GameBoard Board;
};

}  // namespace qm::Noughtix
