#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/record_json.h"
#include "platform/per_run.h"

namespace qm {

enum class SaveResult { Success = 0, Error = 1, EmptyData = 2 };

// The save settings asset.
struct AllPlatformsSaveData {
  // Read on first use. Throws AssetError.
  static AllPlatformsSaveData& Instance();

  bool encryptData = true;
  QM_RECORD(encryptData)
};

// A keyless scramble that keeps a save from being edited by hand; it is no protection for secrets.
struct Encryption {
  static std::string& Encrypt(std::string& bytes);
  static std::string& Decrypt(std::string& bytes);
};

struct BinarySerializationUtility {
  static void EncryptData(std::string& bytes) { Encryption::Encrypt(bytes); }
  static void DecryptData(std::string& bytes) { Encryption::Decrypt(bytes); }
  // Both turn what is not 7-bit ASCII into "?".
  static std::string GetBytes(std::string text);
  static std::string GetString(std::string bytes) { return GetBytes(std::move(bytes)); }
};

// A way of keeping records. Callbacks are optional, and run before the operation returns.
class ISaveClass {
 public:
  using Path = std::filesystem::path;
  // The message is the fault, or for SaveString the saved text.
  using OnSaved = std::function<void(SaveResult, const std::string& message)>;
  template <class T>
  using OnLoaded = std::function<void(std::optional<T>, SaveResult, const std::string& message)>;

  virtual ~ISaveClass() = default;

  virtual void Save(const OrderedJson& data, const Path& path, const OnSaved& onComplete, bool encrypted) = 0;
  virtual void SaveString(const OrderedJson& data, const OnSaved& onComplete, bool encrypted) = 0;
  // Throws std::system_error when the file exists and the system cannot read it.
  virtual void Load(const Path& path, const OnLoaded<OrderedJson>& onComplete, bool encrypted) = 0;
  virtual void LoadString(std::string_view text, const OnLoaded<OrderedJson>& onComplete, bool encrypted) = 0;
  // Deletes the files directly inside a folder.
  virtual void ClearAllData(const Path& path) = 0;
  virtual void ClearFile(const Path& path) = 0;
};

// Keeps a record as 7-bit JSON, scrambled on request, in a file that only the player can read.
class JSONSerializationFileSave : public ISaveClass {
 public:
  static constexpr const char* fileCreatedMessage = "File does not exists";

  void Save(const OrderedJson& data, const Path& path, const OnSaved& onComplete, bool encrypted) override;
  void SaveString(const OrderedJson& data, const OnSaved& onComplete, bool encrypted) override;
  void Load(const Path& path, const OnLoaded<OrderedJson>& onComplete, bool encrypted) override;
  void LoadString(std::string_view text, const OnLoaded<OrderedJson>& onComplete, bool encrypted) override;
  void ClearAllData(const Path& path) override;
  void ClearFile(const Path& path) override;
};

// Holds the save method of this platform.
class SaveManager {
 public:
  // Its operations are those of `saveMethod`. Without one they log an error and answer nothing.
  static ISaveClass& Instance();

  static inline std::shared_ptr<ISaveClass> saveMethod = std::make_shared<JSONSerializationFileSave>();

 private:
  static inline const PerRun kReset{saveMethod};
};

// Saves and loads typed records by the platform's save method. A loaded member that is missing or of the
// wrong kind takes its initial value; the message of such a Success lists the ones of the wrong kind.
class Q4RDataGameSaveControllers {
 public:
  using Path = ISaveClass::Path;

  static void Save(const auto& data, const Path& path, const ISaveClass::OnSaved& onComplete,
                   bool encrypted) {
    SaveManager::Instance().Save(record::ToJson(data), path, onComplete, encrypted);
  }
  static void SaveString(const auto& data, const ISaveClass::OnSaved& onComplete, bool encrypted) {
    SaveManager::Instance().SaveString(record::ToJson(data), onComplete, encrypted);
  }
  template <class T>
  static void Load(const Path& path, const ISaveClass::OnLoaded<T>& onComplete, bool encrypted) {
    SaveManager::Instance().Load(path, Typed(onComplete), encrypted);
  }
  template <class T>
  static void LoadString(std::string_view text, const ISaveClass::OnLoaded<T>& onComplete, bool encrypted) {
    SaveManager::Instance().LoadString(text, Typed(onComplete), encrypted);
  }
  static void ClearAllData(const Path& path) { SaveManager::Instance().ClearAllData(path); }
  static void ClearFile(const Path& path) { SaveManager::Instance().ClearFile(path); }

 private:
  template <class T>
  static ISaveClass::OnLoaded<OrderedJson> Typed(const ISaveClass::OnLoaded<T>& onComplete) {
    if (!onComplete) return {};
    return [onComplete](std::optional<OrderedJson> json, SaveResult result, const std::string& message) {
      if (!json) return onComplete(std::nullopt, result, message);
      T value{};
      record::Reader reader;
      if (!reader.Read(*json, value)) {
        return onComplete(std::nullopt, SaveResult::Error, "Deserialization Error: " + reader.faults.front());
      }
      onComplete(std::move(value), SaveResult::Success, fmt::format("{}", fmt::join(reader.faults, "; ")));
    };
  }
};

}  // namespace qm
