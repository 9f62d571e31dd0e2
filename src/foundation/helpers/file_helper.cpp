#include "foundation/helpers/file_helper.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "foundation/helpers/encryption_helper.h"
#include "platform/files.h"
#include "platform/log.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

fs::path Resolve(const fs::path& path, bool isAbsolutePath) {
  return isAbsolutePath || path.empty() ? path : FileHelper::GetWritablePath(path);
}

FileHelper::Lines SplitLines(std::string_view text, bool removeFirstLine, bool dropReturns) {
  FileHelper::Lines lines;
  std::istringstream stream{std::string(text)};
  std::string line;
  if (removeFirstLine) std::getline(stream, line);
  while (std::getline(stream, line)) {
    if (dropReturns && line.ends_with('\r')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

fs::path FileHelper::GetWritablePath(const Path& relativeFilePath) {
  return Files::DataFolder() / relativeFilePath.relative_path();
}

void FileHelper::CheckAndCreateDirectory(const Path& path) {
  if (!path.empty()) fs::create_directories(path);
}

std::optional<std::string> FileHelper::LoadFile(const Path& filePath, bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  FileRead file = Files::Read(Resolve(filePath, isAbsolutePath));
  if (file.Failed()) throw std::system_error(file.error, filePath.string());
  if (file.Missing()) return std::nullopt;
  return std::move(file.bytes);
}

std::optional<fs::path> FileHelper::SaveFile(std::string_view bytes, const Path& filePath,
                                             bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  const Path file = Resolve(filePath, isAbsolutePath);
  if (const auto error = Files::Replace(file, bytes)) throw std::system_error(error, file.string());
  return file;
}

std::optional<std::string> FileHelper::LoadFileWithPassword(const Path& filePath, std::string_view password,
                                                            bool isAbsolutePath) {
  auto bytes = LoadFile(filePath, isAbsolutePath);
  if (!bytes || password.empty()) return bytes;
  std::string text = EncryptionHelper::Decrypt(*bytes, password, FileCipherSettings::Load().salt);
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<fs::path> FileHelper::SaveFileWithPassword(std::string_view content, const Path& filePath,
                                                         std::string_view password, bool isAbsolutePath) {
  if (password.empty()) return SaveFile(content, filePath, isAbsolutePath);
  return SaveFile(EncryptionHelper::Encrypt(content, password, FileCipherSettings::Load().salt), filePath,
                  isAbsolutePath);
}

void FileHelper::DeleteFile(const Path& filePath, bool isAbsolutePath) {
  const Path file = Resolve(filePath, isAbsolutePath);
  if (fs::is_regular_file(file)) fs::remove(file);
}

void FileHelper::DeleteFolder(const Path& folderPath, bool isAbsolutePath) {
  const Path folder = Resolve(folderPath, isAbsolutePath);
  if (fs::is_directory(folder)) fs::remove_all(folder);
}

std::optional<FileHelper::Lines> FileHelper::ReadCSV(const Path& filepath, bool removeFirstLine) {
  if (const auto text = LoadFile(filepath, true)) return SplitLines(*text, removeFirstLine, true);
  Log::Error("(ReadCSV) Not found find at: " + filepath.string());
  return std::nullopt;
}

std::optional<FileHelper::Lines> FileHelper::ReadCSVFromText(std::string_view text, bool removeFirstLine) {
  if (!text.empty()) return SplitLines(text, removeFirstLine, false);
  Log::Error("(ReadCSVFromText) Text is null!");
  return std::nullopt;
}

std::optional<FileHelper::Lines> FileHelper::ReadCSVFromResources(std::string_view filepath,
                                                                  bool removeFirstLine) {
  return ReadCSVFromText(Assets::Read(filepath).value_or(""), removeFirstLine);
}

}  // namespace qm
