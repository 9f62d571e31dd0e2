/*
 * Covers what the platform layer keeps in its data folder: whole-file replacement, preferences and
 * protected secrets. A Platform object must be alive for the folder to be in use, and its end both
 * writes pending preferences and releases the folder. Tests therefore scope each Platform like one
 * run of the program, and use Plant and Stored to change or inspect the files directly.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/protected_store.h"
#include "platform/random.h"
#include "support/temp_folder.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

class Storage : public testing::Test {
 protected:
  Platform Start() { return Platform({.dataFolder = data, .seed = 7, .simulated = true}); }
  // Replace returns something truthy on failure. ASSERT_FALSE inside a helper leaves only the
  // helper, so the test itself goes on after a failed plant.
  void Plant(const char* name, std::string_view bytes) { ASSERT_FALSE(Files::Replace(data / name, bytes)); }
  std::string Stored(const char* name) { return Files::Read(data / name).bytes; }

  TempFolder folder;
  // Must stay below folder, which it is built from. Some tests plant a file here before any
  // Platform exists, so Files::Replace has to cope with the folder not being there yet.
  fs::path data = folder.Path() / "data";
  LogCapture log;
};

TEST_F(Storage, TheDataFolderIsPrivateAndHasOneOwnerAtATime) {
  {
    const Platform first = Start();
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_EQ(Files::DataFolder(), data);
  }
  EXPECT_THROW(Files::DataFolder(), std::logic_error);
  EXPECT_NO_THROW(Start());
}

TEST_F(Storage, ASecondRunRepeatsTheFirstAndKeepsItsDeviceId) {
  const auto run = [&] {
    // Destroyed when the lambda returns; otherwise the second run would fail with "already
    // running".
    const Platform platform = Start();
    Clock::Advance(90);
    return std::tuple(Random::Shared().Next(), Clock::UnixMillis(), Clock::Seconds(), Device::UniqueId());
  };
  const auto first = run();
  EXPECT_EQ(run(), first);
  fs::remove_all(data);
  // The device id lives in the data folder, so wiping the folder yields a new one.
  EXPECT_NE(std::get<3>(run()), std::get<3>(first));
}

TEST_F(Storage, ReadingTellsMissingFromFailedAndAFailedReplaceKeepsTheOldFile) {
  Plant("save", "old");
  EXPECT_EQ(fs::status(data / "save").permissions(), Files::kPrivate);
  EXPECT_TRUE(Files::Read(data / "none").Missing());
  EXPECT_TRUE(Files::Read(data).Failed());

  // A directory under this name gets in the way of the replacement, which must then report failure
  // and leave "save" untouched.
  fs::create_directory(data / "save.new");
  EXPECT_TRUE(Files::Replace(data / "save", "new"));
  EXPECT_EQ(Stored("save"), "old");
}

TEST_F(Storage, AKillDuringReplacementLeavesOneWholeVersion) {
  // The versions differ in both length and letter, so a truncated or mixed file equals neither.
  const std::string versions[] = {std::string(300'000, 'a'), std::string(700'000, 'b')};
  Plant("save", versions[0]);
  Random random(1);
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // Starts with versions[1], as versions[0] is already in place, and alternates until killed.
      // The loop ends by itself only if Replace reports an error.
      for (int i = 1; !Files::Replace(data / "save", versions[i % 2]); ++i) continue;
      // Ends the child without running the test framework's exit handlers, which belong to the
      // parent.
      _exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    // A child that reached _exit(1) was not ended by a signal, so a failed write shows up here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "a write failed";
    const std::string found = Stored("save");
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes";
  }
}

TEST_F(Storage, PreferencesKeepTheirKindsAcrossRuns) {
  {
    const Platform platform = Start();
    Preferences::SetInt("count", -5);
    Preferences::SetInt("volume", 1);
    // Replaces the integer under the same key. GetInt("volume", 9) below therefore gives the
    // fallback 9, as the value is now a float.
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "Zoë 猫");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
  }
  const Platform platform = Start();
  EXPECT_EQ(Preferences::GetInt("count"), -5);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetInt("volume", 9), 9);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë 猫");
  EXPECT_FALSE(Preferences::HasKey("gone"));

  fs::remove(data / "preferences.json");
  // Sets the value already held, so Save finds nothing to write and the removed file stays absent.
  Preferences::SetInt("count", -5);
  Preferences::Save();
  EXPECT_FALSE(fs::exists(data / "preferences.json")) << "nothing changed, so nothing is written";
}

TEST_F(Storage, EachDamagedPreferencesFileIsKeptAside) {
  // The first text is not valid JSON; the second is valid but not an object. Either way count
  // reads as 0, and the end of the round writes 1.
  for (const char* damage : {"{\"count\": 3", "[1]"}) {
    Plant("preferences.json", damage);
    const Platform platform = Start();
    Preferences::SetInt("count", Preferences::GetInt("count") + 1);
  }
  EXPECT_EQ(Stored("preferences.json.damaged-1"), "{\"count\": 3");
  EXPECT_EQ(Stored("preferences.json.damaged-2"), "[1]");
  EXPECT_EQ(Stored("preferences.json"), R"({"count":1})");
}

TEST_F(Storage, AnAbsurdStoredCountIsStillSafeToAddTo) {
  // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits; GetCount gives the fallback
  // instead. The largest int is capped at a billion or less, leaving room to add, and -3 is raised
  // to 0.
  Plant("preferences.json", R"({"top": 2147483647, "beyond": 4294967297, "below": -3})");
  const Platform platform = Start();
  EXPECT_LE(Preferences::GetCount("top"), 1'000'000'000);
  EXPECT_EQ(Preferences::GetCount("beyond", 7), 7);
  EXPECT_EQ(Preferences::GetCount("below"), 0);
}

TEST_F(Storage, SecretsAreEncryptedAndTamperingIsNoticed) {
  {
    const Platform platform = Start();
    ASSERT_TRUE(ProtectedStore::Set("token", "open sesame"));
    ASSERT_TRUE(ProtectedStore::Set("other", "x"));
    ASSERT_TRUE(ProtectedStore::Delete("other"));
  }
  const Platform platform = Start();
  EXPECT_EQ(ProtectedStore::Get("token"), "open sesame");
  EXPECT_EQ(ProtectedStore::Get("other"), std::nullopt);
  EXPECT_EQ(fs::status(data / "protected.key").permissions(), Files::kPrivate);
  std::string sealed = Stored("protected.dat");
  EXPECT_THAT(sealed, testing::Not(HasSubstr("sesame")));

  // Flips one bit in the middle. The next Get notices although the store is already in use, sets
  // the file aside, and a later Set can start afresh.
  sealed[sealed.size() / 2] ^= 1;
  Plant("protected.dat", sealed);
  EXPECT_EQ(ProtectedStore::Get("token"), std::nullopt);
  EXPECT_EQ(Stored("protected.dat.damaged-1"), sealed);
  EXPECT_TRUE(ProtectedStore::Set("token", "again"));
}

}  // namespace
}  // namespace qm
