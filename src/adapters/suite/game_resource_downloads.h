#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/core/singleton.h"

namespace qm {

enum class DownloadType { Song, Config };

// Refused is for an id that could name a file outside its folder.
enum class DownloadStatus { Started = 0, Refused = 1, InProgress = 2, AlreadyStored = 3, NoNetwork = 4 };

struct DownloadObject {
  DownloadType type;
  std::string id;

  bool operator==(const DownloadObject&) const = default;
};

// Fetches songs and configuration files from the backend suite's storage into the data folder. It lies
// dormant while FirebaseManager has no sign-in and no storage behind it.
class GameResourceDownloads : public Singleton<GameResourceDownloads> {
 public:
  using Path = std::filesystem::path;

  static constexpr char song_file_extension[] = ".ogg";
  static constexpr char config_file_extension[] = ".json";
  static constexpr char image_file_extension[] = ".png";

  GameResourceDownloads() : Singleton(/*isPersistence=*/true) {}

  static std::string GetSongFullName(const std::string& id) { return id + song_file_extension; }
  static std::string GetConfigFullName(const std::string& id) { return id + config_file_extension; }
  static std::string GetImageFullName(const std::string& id) { return id + image_file_extension; }
  static std::string GetFilename(DownloadType type, const std::string& id);
  static std::string GetServerPath(DownloadType type);
  // In megabytes.
  static int GetTypeMaxSize(DownloadType type) { return type == DownloadType::Config ? 1 : 3; }

  static Path GetWritablePath(const std::string& relative);
  static Path LocalSongPath() { return GetWritablePath("songs"); }
  static Path LocalConfigPath() { return GetWritablePath("config"); }
  static Path LocalImagePath() { return GetWritablePath("Album"); }
  static Path LocalThumbnailPath() { return GetWritablePath("Thumbnail"); }

  // These are empty for an id that is refused.
  static Path GetLocalFullSongPath(const std::string& id);
  static Path GetLocalFullConfigPath(const std::string& id);
  static Path GetLocalFullImagePath(const std::string& id);
  static Path GetLocalFullThumbnailPath(const std::string& id);
  static Path GetLocalPath(DownloadType type, const std::string& id);

  static bool IsSongDownloaded(const std::string& id) { return Exists(GetLocalFullSongPath(id)); }
  static bool IsConfigDownloaded(const std::string& id) { return Exists(GetLocalFullConfigPath(id)); }
  static bool IsImageDownloaded(const std::string& id) { return Exists(GetLocalFullImagePath(id)); }
  static bool IsImageThumbnailDownloaded(const std::string& id) {
    return Exists(GetLocalFullThumbnailPath(id));
  }
  // Only a song counts: a configuration file is fetched afresh every time.
  static bool IsDownloaded(DownloadType type, const std::string& id) {
    return type == DownloadType::Song && IsSongDownloaded(id);
  }

  void Login(Action onSuccess, Action onFail);
  void CheckConfigs();
  // One of the callbacks runs later if the answer is Started; neither does otherwise.
  DownloadStatus Download(DownloadType type, const std::string& id, Action onComplete, Action onFail);
  // False when the id is refused or the same download is under way.
  bool DownloadAsset(DownloadType type, const std::string& id, int sizeMB, Action onComplete, Action onFail,
                     bool isSaveLocal);
  // `onComplete` gets the name under which EffectsPlayer plays the song. For a song that was never downloaded
  // neither callback runs.
  static Routine LoadSong(std::string songId, std::function<void(const std::string&)> onComplete,
                          Action onFail);

  std::vector<DownloadObject> downloadings;

 protected:
  void OnStart() override { Login({}, {}); }

 private:
  static bool Exists(const Path& file);
  bool IsDownloading(const DownloadObject& download) const;
};

}  // namespace qm
