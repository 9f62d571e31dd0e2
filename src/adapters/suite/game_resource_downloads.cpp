/*
 * Fetches songs and configuration files from the suite's storage and keeps them in per-type
 * folders under the data folder. Download settles the quick answers first, then runs DownloadAsset
 * at once or after Login. DownloadAsset enters the request in `downloadings`, the shared list that
 * stops the same type and id from being fetched twice at a time, and removes it when the transfer
 * ends. LoadSong later hands a stored song to EffectsPlayer.
 */
#include "adapters/suite/game_resource_downloads.h"

#include "adapters/suite/firebase_manager.h"
#include "engine/audio/audio.h"
#include "platform/device.h"
#include "platform/files.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

using Downloads = GameResourceDownloads;

constexpr int64_t kKilobytesPerMegabyte = 1024;

// The `sv` suffix matters: it keeps the NUL in the character set, where a plain C string would end
// before it. Two dots are refused anywhere, so "a..b" fails as well as "../a". An empty id passes.
bool IsSafeId(std::string_view id) {
  using namespace std::string_view_literals;
  return id.find_first_of("/\\\0"sv) == std::string_view::npos && id.find("..") == std::string_view::npos;
}

Downloads::Path FileIn(const Downloads::Path& folder, const std::string& id, const char* extension) {
  return IsSafeId(id) ? folder / (id + extension) : Downloads::Path();
}

}  // namespace

std::string Downloads::GetFilename(DownloadType type, const std::string& id) {
  if (type == DownloadType::Song) return GetSongFullName(id);
  return type == DownloadType::Config ? GetConfigFullName(id) : "";
}

std::string Downloads::GetServerPath(DownloadType type) {
  if (type == DownloadType::Song) return "music/";
  return type == DownloadType::Config ? "config/" : "";
}

Downloads::Path Downloads::GetWritablePath(const std::string& relative) {
  return Files::DataFolder() / relative;
}

Downloads::Path Downloads::GetLocalFullSongPath(const std::string& id) {
  return FileIn(LocalSongPath(), id, song_file_extension);
}

Downloads::Path Downloads::GetLocalFullConfigPath(const std::string& id) {
  return FileIn(LocalConfigPath(), id, config_file_extension);
}

Downloads::Path Downloads::GetLocalFullImagePath(const std::string& id) {
  return FileIn(LocalImagePath(), id, image_file_extension);
}

Downloads::Path Downloads::GetLocalFullThumbnailPath(const std::string& id) {
  return FileIn(LocalThumbnailPath(), id, image_file_extension);
}

Downloads::Path Downloads::GetLocalPath(DownloadType type, const std::string& id) {
  if (type == DownloadType::Song) return GetLocalFullSongPath(id);
  return type == DownloadType::Config ? GetLocalFullConfigPath(id) : Path();
}

// The error_code overload keeps a failed lookup from throwing. A folder, a missing file and the
// empty path of a refused id all give false.
bool Downloads::Exists(const Path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

bool Downloads::IsDownloading(const DownloadObject& download) const {
  return std::ranges::count(downloadings, download) > 0;
}

void Downloads::Login(Action onSuccess, Action onFail) {
  const auto suite = FirebaseManager::Instance();
  if (!suite) return;
  if (!suite->IsFirebaseInitialized()) return CheckConfigs();
  suite->SignInAnonymous([onSuccess] { CallIfSet(onSuccess); }, [onFail] { CallIfSet(onFail); });
}

void Downloads::CheckConfigs() {
  if (const auto suite = FirebaseManager::Instance()) suite->FecthValue({});
}

DownloadStatus Downloads::Download(DownloadType type, const std::string& id, Action onComplete,
                                   Action onFail) {
  if (!IsSafeId(id)) return DownloadStatus::Refused;
  if (IsDownloaded(type, id)) return DownloadStatus::AlreadyStored;
  if (!Device::IsReachable()) return DownloadStatus::NoNetwork;

  // Read before `start` can run: when signed in, `start` enters the download in the list straight
  // away, and a later look would report a fresh download as InProgress.
  const bool underWay = IsDownloading({type, id});
  // Captures copies, because after a sign-in this runs when Download has already returned and its
  // reference parameters may be gone.
  const Action start =
      Guard([=, this] { DownloadAsset(type, id, GetTypeMaxSize(type), onComplete, onFail, true); });
  if (const auto suite = FirebaseManager::Instance(); suite && suite->IsSignIn()) {
    start();
  } else {
    Login(start, onFail);
  }
  return underWay ? DownloadStatus::InProgress : DownloadStatus::Started;
}

bool Downloads::DownloadAsset(DownloadType type, const std::string& id, int sizeMB, Action onComplete,
                              Action onFail, bool isSaveLocal) {
  const DownloadObject download{type, id};
  const auto suite = FirebaseManager::Instance();
  // Checked again although Download has done so: this method is public, and a start that waited
  // for sign-in may find the same download already begun.
  if (!suite || !IsSafeId(id) || IsDownloading(download)) return false;

  downloadings.push_back(download);
  // A song "abc" is asked for as "music/abc.ogg" with a limit of 3 * 1024 = 3072.
  suite->DownloadFileFromPath(GetServerPath(type) + GetFilename(type, id), sizeMB * kKilobytesPerMegabyte,
                              Guard([=, this](bool success, const std::string& bytes) {
                                // Files::Replace returns something that is true on failure, hence
                                // the negation. Bytes that arrive but can't be stored count as a
                                // failed download, so `onFail` runs.
                                if (success && isSaveLocal)
                                  success = !Files::Replace(GetLocalPath(type, id), bytes);
                                // Removed before the callback, so that a callback may ask for the
                                // same download again without being turned away.
                                std::erase(downloadings, download);
                                CallIfSet(success ? onComplete : onFail);
                              }));
  return true;
}

// The parameters are taken by value because the coroutine still uses them after it has been
// suspended for a frame.
Routine Downloads::LoadSong(std::string songId, std::function<void(const std::string&)> onComplete,
                            Action onFail) {
  if (!IsSongDownloaded(songId)) co_return;
  co_await NextFrame();
  const Path file = GetLocalFullSongPath(songId);
  // The full path serves both as the name and as the file, and `onComplete` receives that same
  // string.
  if (EffectsPlayer::Load(file.string(), file)) {
    CallIfSet(onComplete, file.string());
  } else {
    CallIfSet(onFail);
  }
}

}  // namespace qm
