#include "shell_test.h"

namespace qm {
namespace {

class PlainScreen : public MinigameScreenManager {
 public:
  PlainScreen(const MinigameView& view, int score) : MinigameScreenManager(view), _score(score) {}
  void InitMenu() override {}
  int Score() const override { return _score; }

 private:
  int _score;
};

}  // namespace

void ShellTest::OpenStandIn(SceneGamePlay game, SceneBuilder scene) {
  // An app already at home is kept, so save data a test has just changed in memory stays in force.
  if (!app.Running() || Stage::SceneName() != "Home") app.Launch();
  Stage::AddScene(std::string(NameOf(game)), std::move(scene));
  OpenGame(game);
}

void ShellTest::OpenPuzzle(SceneGamePlay game) {
  const auto levelCount = [this](int chapter) {
    if (chapter == brokenChapter) throw std::runtime_error("leveldata/sample_1: damaged");
    return 2;
  };
  const ChapterPuzzle puzzle{
      .saves = &DataGameInit::dataPlayerBlockSave,
      .unlocked = &PlayerInfo::listBlockChapterAvailable,
      .levelCount = levelCount,
      .playLevel = [this](int chapter, int level) { played.emplace_back(chapter, level); },
      .levelEvent = "level",
      .unlockEvent = "unlock",
      .hintEvent = "hint",
      .hintAdPlace = "sample_hint"};
  // The builder runs after this function may have returned, so it holds its own copy of the
  // puzzle.
  OpenStandIn(game, [this, puzzle] {
    const auto view = MinigameView::Build({.chapterMenu = true, .hint = true, .levelField = true});
    auto& screen = view.root->Add<ChapterScreenManager>(view, puzzle);
    screen.OnRestart([this] { ++restarts; });
    theme::Well(*view.playArea, "Win", Place::Fill(40))
        .Add<Button>()
        .Clicked.Subscribe(screen, &ChapterScreenManager::OnLevelSolved);
    view.btnHint->onClick.Subscribe(screen, [this, &screen] {
      screen.RequestHint(true, [this, &screen](bool isAds) {
        // Runs only when the hint is granted, so an ad closed early leaves no entry. HintGiven
        // then tells the screen how it was paid for.
        hintsByAd.push_back(isAds);
        screen.HintGiven(isAds);
      });
    });
  });
}

void ShellTest::OpenPlainGame(SceneGamePlay game) {
  OpenStandIn(game, [] {
    const MinigameView view = MinigameView::Build();
    view.root->Add<PlainScreen>(view, kScore);
  });
}

void ShellTest::DoubleTap(std::string_view path) {
  // Worked out once, before the first tap, because that tap may move or remove the button. The
  // second lands on the same pixel, whatever is there by then.
  const Vec2 pixel = Driver::ToPixel(Driver::Get(path).WorldRect().Center());
  for (int tap = 0; tap < 2; ++tap) {
    app->DownPixel(pixel);
    app->UpPixel(pixel);
  }
}

}  // namespace qm
