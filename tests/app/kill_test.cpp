#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/planted_save.h"
#include "app/rounds.h"
#include "foundation/save/data_game_save.h"
#include "platform/descriptor.h"
#include "platform/log.h"
#include "support/real_program.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Hears of what happens to the files of a folder.
class FolderWatch {
 public:
  FolderWatch(const fs::path& folder, uint32_t kinds) {
    inotify_add_watch(_queue.Number(), folder.c_str(), kinds);
  }

  // Waits until something happens to a file whose name begins like this; false after a long silence.
  bool Await(std::string_view name, int milliseconds) {
    alignas(inotify_event) std::array<char, 4096> events;
    for (pollfd queue{_queue.Number(), POLLIN, 0}; poll(&queue, 1, milliseconds) > 0;) {
      const ssize_t size = read(_queue.Number(), events.data(), events.size());
      if (size > 0 && std::string_view(events.data(), size).find(name) != std::string_view::npos) return true;
    }
    return false;
  }

 private:
  Descriptor _queue{inotify_init1(IN_CLOEXEC)};
};

// The program is asked to quit once it has read the save, and killed as it writes: the moment it first
// touches the file, or up to a few milliseconds later. False when it was gone by then.
bool KillAsItSaves(const fs::path& folder, Random& random) {
  constexpr int kPatienceMs = 60'000;
  FolderWatch reads(folder, IN_CLOSE_NOWRITE);
  FolderWatch writes(folder, IN_CREATE | IN_MODIFY);
  const pid_t child = StartRealProgram(folder);
  EXPECT_TRUE(reads.Await(DataGameSave::DATA_LOCAL_NAME, kPatienceMs));
  kill(child, SIGTERM);
  EXPECT_TRUE(writes.Await(DataGameSave::DATA_LOCAL_NAME, kPatienceMs));
  if (random.Chance(0.5f)) usleep(random.Range(0, 3000));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

TEST(KillTest, TheSaveOutlivesAKillWhileItIsWritten) {
  TestApp app;
  Random players(1);
  DataGameInit player = AnyPlayer(players);
  player.playerInfo.coin = 1234;
  PlantSave(app, player);
  const fs::path& folder = app.options.dataFolder;
  int kills = 0;
  int midWrite = 0;

  PlayRounds(4, [&](Random& random) {
    bool killed = false;
    for (int tries = 0; tries < 20 && !killed; ++tries) killed = KillAsItSaves(folder, random);
    kills += killed;
    midWrite += fs::exists(SaveFileOf(app).string() + ".new");

    // A copy is read, so that the next kill meets whatever this one left.
    const LogCapture log;
    TestApp next;
    fs::copy(folder, next.options.dataFolder, fs::copy_options::recursive);
    next.Launch();
    EXPECT_EQ(DataGameSave::data.playerInfo.coin, player.playerInfo.coin);
    EXPECT_EQ(ProgressOf(DataGameSave::data), ProgressOf(player));
    next.Quit();
    EXPECT_FALSE(log.Contains("unreadable")) << log.Text();
  });

  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) files.push_back(entry.path().filename());
  EXPECT_THAT(files, testing::Each(testing::Not(testing::HasSubstr("damaged"))));
  const auto besideSave = [](const std::string& name) {
    return name.starts_with(DataGameSave::DATA_LOCAL_NAME);
  };
  EXPECT_LE(std::ranges::count_if(files, besideSave), 2);
  fmt::print("{} kills, {} of them in the middle of the write; {} files\n", kills, midWrite, files.size());
}

}  // namespace
}  // namespace qm
