/*
 * Checks that links and notifications start the right desktop program with their arguments
 * unchanged. The fixture points PATH at a temporary folder, where small scripts record what they
 * are given. Before any script is installed, opening a link has to fail and be logged.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "platform/desktop_notifications.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A search path with nothing in it but stand-ins for the desktop's programs.
class Desktop : public testing::Test {
 protected:
  Desktop() { setenv("PATH", _folder.Path().c_str(), 1); }
  ~Desktop() override { setenv("PATH", _path.c_str(), 1); }

  // The program writes down its arguments, each in brackets, as one line.
  void Install(const std::string& program) {
    // The record goes beside the script, as $0 is its path. The line break comes last and tells
    // HeardBy that the record is complete.
    const char* script = "#!/bin/sh\n{ printf '[%s]' \"$@\"; echo; } > \"$0.heard\"\n";
    ASSERT_FALSE(Files::Replace(_folder.Path() / program, script, fs::perms::owner_all));
  }

  std::string HeardBy(const std::string& program) const {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    std::string line;
    while (!line.ends_with('\n') && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
      line = Files::Read(_folder.Path() / (program + ".heard")).bytes;
    }
    return line;
  }

 private:
  TempFolder _folder;
  // Members are initialised before the constructor's body runs, so this keeps the search path as
  // it was before setenv replaced it.
  std::string _path = std::getenv("PATH");
};

TEST_F(Desktop, LinksAndNotificationsReachTheirProgramsWordForWord) {
  const LogCapture log;
  const std::string link = "https://example.com/?a=$(id) b;'c";
  EXPECT_FALSE(Links::Open(link));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot start xdg-open"));

  Install("xdg-open");
  Install("notify-send");
  ASSERT_TRUE(Links::Open(link));
  // The title looks like an option, so it has to arrive after the "--" that ends the options.
  ASSERT_TRUE(DesktopNotifications::Show({"--help", "Come back", "/a b.svg"}));
  EXPECT_EQ(HeardBy("xdg-open"), "[" + link + "]\n");
  EXPECT_EQ(HeardBy("notify-send"), "[--app-name=Quillmarsh][--icon=/a b.svg][--][--help][Come back]\n");
}

}  // namespace
}  // namespace qm
