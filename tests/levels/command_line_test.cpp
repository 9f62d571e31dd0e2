/*
 * Runs the real quillmarsh-levels program once for each case and compares its exit status, output
 * and error text with what the case expects. Input files and captured output live in a temporary
 * folder that belongs to the test. A case without a fault must end with status 0 and a silent
 * stderr, and one with a fault must end with status 2 and no output.
 */
#include <fcntl.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "foundation/cipher/level_pack.h"
#include "support/real_program.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using Words = std::vector<std::string>;

class LevelsCommandLine : public testing::Test {
 protected:
  struct Outcome {
    int status;  // -1 after a crash
    std::string out;
    std::string err;
  };

  // Sends both streams to files, so the program can write any amount before it is waited for; a
  // full pipe that nobody reads would block it. O_TRUNC matters because the runs share the two
  // files, and a short answer would otherwise keep the tail of a longer one.
  Outcome Run(Words words) const {
    const auto out = _folder.Path() / "stdout";
    const auto err = _folder.Path() / "stderr";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    words.insert(words.begin(), Files::ProgramFolder() / "quillmarsh-levels");
    int status = 0;
    waitpid(StartProgram(std::move(words), &streams), &status, 0);
    posix_spawn_file_actions_destroy(&streams);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(out).bytes, Files::Read(err).bytes};
  }

  std::string FileOf(const char* name, std::string_view bytes) const {
    EXPECT_FALSE(Files::Replace(_folder.Path() / name, bytes));
    return _folder.Path() / name;
  }

 private:
  TempFolder _folder;
};

TEST_F(LevelsCommandLine, GoodInputIsAnsweredAndBadInputGetsOneLineAndStatusTwo) {
  const std::string plain = "0|3,0&3&6|1&4&7|2&5&8\nniveau é\n";
  const std::string pack = LevelPack::Encode(plain);
  std::string damaged = pack;
  // Swaps one Base64 letter for another, so the text still decodes and the fault has to be found
  // in the contents.
  damaged[2] = damaged[2] == 'A' ? 'B' : 'A';

  // In the unsolvable connect-solve case, the pairs 0-3 and 1-2 are the two diagonals of a 2x2
  // board, so neither can be joined.
  const struct {
    Words words;
    std::string out = {};
    std::string fault = {};  // a piece of the line on stderr
  } cases[] = {
      {{"pack", FileOf("plain", plain)}, pack},
      {{"unpack", FileOf("pack", pack)}, plain},
      {{"escape-hint", "6,0|2|0|2,1|0|2|3"}, "6,0|2|0|2,1|0|2|3\n6,0|2|0|2,1|3|2|3\n"},
      {{"escape-hint", "6,0|2|0|2,0|2|3|2"}, "none\n"},
      {{"connect-solve", "3", "0", "6", "1", "7", "2", "8"}, "0|3,0&3&6|1&4&7|2&5&8\n"},
      {{"connect-solve", "2", "0", "3", "1", "2"}, "none\n"},

      {.words = {}, .fault = "subcommand"},
      {.words = {"pack", "/no/such/file"}, .fault = "/no/such/file"},
      {.words = {"pack", FileOf("binary", "\xff\xfe")}, .fault = "not UTF-8"},
      {.words = {"unpack", FileOf("prose", "not a pack!")}, .fault = "not Base64"},
      {.words = {"unpack", FileOf("damaged", damaged)}, .fault = "damaged"},
      {.words = {"escape-hint", "six\nlines"}, .fault = "not a number"},
      {.words = {"escape-hint", "6,0|2|5|2"}, .fault = "off the board"},
      {.words = {"connect-solve", "0", "0", "1"}, .fault = "range"},
      {.words = {"connect-solve", "3", "0"}, .fault = "pairs"},
      {.words = {"connect-solve", "3", "0", "9"}, .fault = "no cell"},
      {.words = {"connect-solve", "3", "0", "0"}, .fault = "twice"},
  };
  for (const auto& [words, out, fault] : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(words, " ")));
    const Outcome outcome = Run(words);
    EXPECT_EQ(outcome.status, fault.empty() ? 0 : 2);
    EXPECT_EQ(outcome.out, out);
    // The pattern has to match the whole text and allows a line break at the end alone, which is
    // what holds the program to one line.
    const std::string line = "quillmarsh-levels: [^\n]*" + fault + "[^\n]*\n";
    EXPECT_THAT(outcome.err, testing::MatchesRegex(fault.empty() ? "" : line));
  }
}

}  // namespace
}  // namespace qm
