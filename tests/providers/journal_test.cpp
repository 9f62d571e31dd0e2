/*
 * Tests the journal, which appends JSON entries to files in the "journals" folder and reads them
 * back through Entries. The cases cover its size bound, a half-written line and a folder that
 * cannot be created.
 */
#include "providers/local/journal.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

class JournalTest : public testing::Test {
 protected:
  TempFolder folder;
  Platform platform{{.dataFolder = folder.Path(), .simulated = true}};
  std::filesystem::path journals = folder.Path() / "journals";
};

TEST_F(JournalTest, StaysWithinItsBoundAndKeepsTheNewestEntriesInOrder) {
  Journal journal("test", 1000);
  for (int i = 0; i < 500; ++i) journal.Append({{"n", i}});
  journal.Append({{"n", std::string(2000, 'x')}});

  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(journals)) bytes += file.file_size();
  // The files together may take up to twice the bound of 1000 given to the journal.
  EXPECT_LE(bytes, 2000u);
  const auto entries = journal.Entries();
  ASSERT_GT(entries.size(), 20u);
  // If 40 entries remain, they must run from 460 to 499. The oversized last entry must be absent
  // and must not have pushed the others out.
  int expected = 500 - static_cast<int>(entries.size());
  for (const auto& entry : entries) EXPECT_EQ(entry["n"], expected++);
}

TEST_F(JournalTest, ALineCutShortCostsOnlyItself) {
  Journal journal("test");
  journal.Append({{"n", 1}});
  // The fragment has no line end, so the next Append must not simply continue it, or entry 2 would
  // be lost too.
  std::ofstream(journals / "test.jsonl", std::ios::app) << R"({"time":"20)";
  journal.Append({{"n", 2}});
  ASSERT_EQ(journal.Entries().size(), 2u);
  EXPECT_EQ(journal.Entries()[1]["n"], 2);
}

TEST_F(JournalTest, AnUnwritableJournalComplainsOnce) {
  const LogCapture log;
  std::ofstream(journals) << "a file in the folder's place";
  Journal journal("test");
  journal.Append({{"n", 1}});
  journal.Append({{"n", 2}});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace qm
