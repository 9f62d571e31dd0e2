// Setting a match up, and leaving it.
#include "games/tic_tac_toe/match/game_mode.h"

#include <fmt/format.h>

#include "games/tic_tac_toe/match/grid_button.h"
#include "games/tic_tac_toe/match/powerups.h"
#include "games/tic_tac_toe/match/win_visualizer.h"
#include "games/tic_tac_toe/rules/chance.h"
#include "games/tic_tac_toe/screens/screen_manager.h"
#include "games/tic_tac_toe/screens/tic_tac_toe_screen_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/shell.h"

namespace qm::Noughtix {
namespace {

constexpr float kAIOpensAbove = 0.7f;
constexpr int kScatteredMarks = 4;

// Each call logs two events, one for the mode and one for the board, and a restart logs both
// again. The board's enum value is the index into the array, so the array must keep the enum's
// order; `at` throws on a value past its end.
void LogMatch(GameMode mode, BasicGameMode board) {
  using Hub = Q4RAnalyticsManager;
  if (mode == GameMode::AI) Hub::LogEvent(Hub::PLAY_TICTACTOE_BOT);
  if (mode == GameMode::Human) Hub::LogEvent(Hub::PLAY_TICTACTOE_HUMAN);
  if (mode == GameMode::OnlineAI) Hub::LogEvent(Hub::PLAY_TICTACTOE_ONLINE);
  Hub::LogEvent(std::array{Hub::PLAY_TICTACTOE_3X3, Hub::PLAY_TICTACTOE_6X6, Hub::PLAY_TICTACTOE_9X9,
                           Hub::PLAY_TICTACTOE_11X11}
                    .at(static_cast<size_t>(board)));
}

}  // namespace

void TTTGameMode::OnCreate() {
  // One number of the app's stream seeds the game's, which a run with one seed then repeats.
  SeedGameRandom(Random::Shared().Next());
  for (const auto& button : _view.GoBackButtons) button->AddListener(*this, [this] { GoBack(); });
  _view.OptionsButton->AddListener(*this, [this] { OpenOptions(); });
  _view.DifficultyDropDown->Changed.Subscribe(*this, &TTTGameMode::ChangeDifficulty);
  _view.WinVisualizer->Init(*this);
}

// The order matters. `AssignSides` goes before `SetupBoard`, which hands `_firstCrosses` to the
// new board; `ConnectAI` goes after it, since the AI is given that board; and `AIMoveFirst` comes
// last, when everything its delayed move touches is in place.
void TTTGameMode::StartAIGame() {
  SetGameMode(GameMode::AI);
  InitDifficulty();
  OpenScreen();
  GetAI();
  AssignSides();
  GetSettings();
  SetupBoard();
  SetupPlayerNamesAndMarks();
  ConnectAI();
  AIMoveFirst();
}

void TTTGameMode::StartLocalGame() {
  SetGameMode(GameMode::Human);
  OpenScreen();
  AssignSides();
  SetupLocal();
  GetSettings();
  SetupBoard();
  SetupPlayerNamesAndMarks();
}

// The mode, board and level are stored before `StartAIGame`, whose steps read them back for the
// timer's display, the tiles and the AI.
void TTTGameMode::StartCampaign(const TicTacToeCampaignConfig& data) {
  _campaignLevel = data.level;
  SetCampaignMode(data.campaignMode);
  SelectBoardType(data.boardType);
  ModeManager().ChangeDifficulty(data.difficulty);
  StartAIGame();
}

// Each start sets `_gameMode` to the value it was chosen by, so no later test fires as well.
// Online, three times false means a fresh search under a new name, not a rematch.
void TTTGameMode::RestartGame() {
  if (_gameMode == GameMode::AI) StartAIGame();
  if (_gameMode == GameMode::Human) StartLocalGame();
  if (_gameMode == GameMode::OnlineAI) StartOnlineGameAI(false, false, false);
}

void TTTGameMode::LeaveCampaign() {
  IsCampaign = false;
  SetCampaignMode(TTTGameplayMode::Normal);
}

void TTTGameMode::SetCampaignMode(TTTGameplayMode mode) {
  IsPlayerPlayed = false;
  _tttCampaignMode = mode;
}

// `_tttCampaignMode` must be settled by now, as it decides whether the timer shows. `Title` reads
// `_gameMode`, hence the assignment before the text.
void TTTGameMode::SetGameMode(GameMode mode) {
  IsPlayerPlayed = false;
  StopCountDownChallenge();
  _view.Powerups->UndoButton().SetActive(mode != GameMode::OnlineAI);
  _view.timeRoot->SetActive(_tttCampaignMode == TTTGameplayMode::Time);
  LogMatch(mode, ModeManager().CurrentGameMode);
  Sounds::PlayMusicGameplayBg();
  _gameMode = mode;
  _view.txtTitle->SetText(Title());
}

std::string TTTGameMode::Title() const {
  if (_gameMode == GameMode::Human) return "2 Players";
  if (_gameMode == GameMode::OnlineAI) return "Online";
  if (IsCampaign) return fmt::format("Level {}", _campaignLevel);
  return std::array{"Easy", "Medium", "Hard"}.at(static_cast<size_t>(ModeManager().CurrentAIDifficultyLevel));
}

void TTTGameMode::InitDifficulty() {
  _view.DifficultyDropDown->SetActive(false);
  _view.DifficultyDropDown->SetValue(static_cast<int>(ModeManager().CurrentAIDifficultyLevel));
}

// Clears what the last match left behind: its routines stop, and `ToggleLoading` lifts the input
// block that `GameEnd` sets.
void TTTGameMode::OpenScreen() {
  StopTasks();
  ToggleLoading(false, "");
  ScreenManager::shared->SelectScreen(ScreenType::TTTGame);
  TicTacToeScreenManager::Instance()->OnStartGame();
  _view.border->Play();
}

// The online start gets here before `OpenScreen` has stopped the old routines, and a pending move
// would otherwise call the new AI before `ConnectAI`.
void TTTGameMode::GetAI() {
  _aiMove.Stop();  // it was thought up for the last match
  _currentAI.emplace();
}

void TTTGameMode::SetupLocal() {
  _currentAI.reset();
  _view.DifficultyDropDown->SetActive(false);
}

void TTTGameMode::SetupOnline() {
  GetAI();
  _view.DifficultyDropDown->SetActive(false);
}

void TTTGameMode::AssignSides() {
  _firstCrosses = GameRandom().Value() > 0.5f;
  // A draw above 0.7 gives the AI the opening mark. Otherwise it keeps its mark from the match
  // before and opens only if that equals the new `_firstCrosses`: with noughts kept and crosses
  // opening, the player begins.
  if (GameRandom().Value() > kAIOpensAbove) _isAICross = _firstCrosses;
  // An online match has its board from before the search.
  if (_board) _board->Init(true, _firstCrosses);
}

void TTTGameMode::SetupBoard() {
  // The timer's routine plays on `_board`, so it stops before the board is replaced.
  StopCountDownTimeGameplayMode();
  _matchEnded = false;
  const int width = _currentSettings.BoardWidth;

  Pooling::ObjectPooler& pooler = *_view.TilesPooler;
  // The old tiles go back first, so that the pool can serve them again: a width of 3 takes 9, a
  // width of 11 takes 121.
  pooler.DisableAllPooledObjects();
  std::vector<Ref<Object>> tiles(static_cast<size_t>(width) * width);
  for (auto& tile : tiles) {
    tile = pooler.GetPooledObject(pooler.Settings());
    tile->SetActive(true);
  }
  _view.Grid->SetColumnGrid(width);
  _view.Grid->ResizeNow(width, true);
  _view.gridButton->Init(*this, width);

  _board = std::make_shared<GameBoard>();
  // Set before any mark is placed, the scattered ones included, so that no end of the match is
  // missed.
  _board->GameOver = Guard([this](int result) { GameEnd(result); });
  _board->Init(std::make_unique<TileDisplay>(std::move(tiles), width), _currentSettings, true, _firstCrosses);
  if (_tttCampaignMode == TTTGameplayMode::RandomMoveStart) InitRandomMoveMode();
}

void TTTGameMode::InitRandomMoveMode() {
  for (int i = 0; i < kScatteredMarks; ++i) _board->PlayRandomMoveOnInit();
}

void TTTGameMode::SetupWinLength() {
  for (int k = 0; k < _view.WinLengthVisual->ChildCount(); ++k) {
    Object& mark = _view.WinLengthVisual->ChildAt(k);
    // A winning length of 3 shows children 0 to 2 and hides the rest.
    mark.SetActive(k < _board->WinningLength);
    mark.Get<Image>()->SetPicture(MarkPicture(FirstPlayerHasCrosses()));
  }
}

// Needs the board and, against an AI, `_currentAI` already in place: they decide who has crosses,
// the second name and whose badge is lit.
void TTTGameMode::SetupPlayerNamesAndMarks() {
  _view.FirstPlayerMark->SetPicture(MarkPicture(FirstPlayerHasCrosses()));
  _view.SecondPlayerMark->SetPicture(MarkPicture(!FirstPlayerHasCrosses()));
  _view.SecondPlayerText->SetText(_currentAI ? AiTerm : PlayerTerm);
  SetupWinLength();
  VisualTurn();
}

void TTTGameMode::ConnectAI() { _currentAI->Init(_board, _isAICross, ModeManager().CurrentAIDifficulty()); }

void TTTGameMode::GoBack() {
  // After `GameEnd` the input stays blocked and the pause button does nothing; a search blocks it
  // too, but may be paused.
  if (_inputBlocked && !_lookingForMatch) return;
  if (_lookingForMatch) {
    const std::string text = _view.txtLoading->GetText();
    ToggleLoading(false, "");
    // Saved only after `ToggleLoading`, which clears `_interruptedWait`.
    _interruptedWait = text;
  }
  _isPause = true;
  const auto onHome = [] { Scenes::ChangeScene(SceneName::Home, false); };
  const Action onRestart = _gameMode == GameMode::OnlineAI ? Action() : Guard([this] { RestartGame(); });
  PopupPause::Show(onHome, onRestart, Guard([this] {
                     _isPause = false;
                     // Works on a copy, because `ToggleLoading` clears the member before it uses
                     // the text it was passed.
                     if (const auto text = _interruptedWait) ToggleLoading(true, *text);
                   }));
}

void TTTGameMode::GoBackForce() {
  // The routines use `_board` and `_currentAI`, so they stop before either is emptied.
  StopTasks();
  ToggleLoading(false, "");
  _board.reset();
  _currentAI.reset();
  Sounds::PlayMusic(Sounds::Music_Home);
  _view.border->Stop();

  const auto onComplete = Guard([this] {
    TicTacToeScreenManager::Instance()->OnBackTTTGameSelect();
    IsCampaign ? OpenCampaign() : InitChallenge();
  });
  ScreenManager& screens = *ScreenManager::shared;
  // A search that fails has never left that screen, and selecting it again would complete nothing.
  if (screens.CurrentScreenType == ScreenType::TTTSelectGameMode) return Action(onComplete)();
  screens.SelectScreen(ScreenType::TTTSelectGameMode, onComplete);
}

void TTTGameMode::OpenCampaign() {
  // Keeps a challenge from popping up over the campaign's levels; the popup's second callback
  // starts the countdown again.
  StopCountDownChallenge();
  const auto onStart = Guard([this](const TicTacToeCampaignConfig& level) {
    IsCampaign = true;
    StartCampaign(level);
  });
  PopupCampaign::Show(onStart, Guard([this] { InitChallenge(); }));
}

}  // namespace qm::Noughtix
