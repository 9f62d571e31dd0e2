/*
 * Starts an X server as a child process, maps the file that holds its screen, and compares copies
 * of that screen on a thread. The server must have named its display before its file is opened,
 * and cleanup stops it before removing its folder. A watch keeps a reference to its screen, so the
 * screen must outlive it. The watch's result needs no lock, because it is read only after the
 * thread has been joined.
 */
#include "bench/support/virtual_screen.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace qm::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 20s;
// About as often as the measured programs draw.
constexpr auto kWatchInterval = std::chrono::microseconds(std::micro::den / 60);

// The server writes its screen as an X window dump: a header of 32-bit words, most significant byte first,
// then a colour map that a true-colour screen does not use, then the rows.
constexpr size_t kHeaderSizeWord = 0;
constexpr size_t kBitsPerPixelWord = 11;
constexpr size_t kBytesPerLineWord = 12;
constexpr size_t kColourCountWord = 19;
constexpr size_t kColourEntryBytes = 12;

// Assembles the word byte by byte, so the host's byte order does not matter: 00 00 14 00 gives
// 5120.
uint32_t HeaderWord(const uint8_t* file, size_t word) {
  const uint8_t* bytes = file + 4 * word;
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The display number that the server writes once it is ready for clients.
std::string ReadDisplayNumber(int pipe) {
  std::string number;
  // One deadline covers the whole number; each poll gets only the time that is left.
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  for (char c = 0; c != '\n';) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{.fd = pipe, .events = POLLIN};
    // A read of zero bytes means that the server's end closed without a full line, so a failed
    // launch is noticed before the timeout.
    if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1 || read(pipe, &c, 1) != 1)
      throw std::runtime_error("the virtual screen did not start: is Xvfb, of the package xvfb, installed?");
    if (c != '\n') number += c;
  }
  return number;
}

}  // namespace

VirtualScreen::VirtualScreen() {
  // mkdtemp writes the final name over the Xs in place, so the string must be mutable and is
  // stored only afterwards.
  std::string folder = std::filesystem::temp_directory_path() / "quillmarsh-screen-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  _folder = folder;

  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string readyFd = std::to_string(ready[1]);
  const std::string screen = fmt::format("{}x{}x24", kWidth, kHeight);
  // With -displayfd the server picks a free display itself and writes its number to the pipe. With
  // -noreset it keeps running unchanged when its last client leaves, so programs can follow one
  // another.
  std::vector<std::string> arguments{"Xvfb",      "-displayfd", readyFd,  "-screen", "0",       screen,
                                     "-nolisten", "tcp",        "-fbdir", folder,    "-noreset"};
  // These pointers borrow from `arguments`, which must stay unchanged until the child has called
  // execvp.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string log = _folder / "server.log";
  _server = fork();
  if (_server == 0) {
    // The server goes with the benchmark, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(ready[0]);
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (logFile >= 0) dup2(logFile, STDERR_FILENO);
    execvp("Xvfb", argv.data());
    // Leaves without the exit handlers and buffered output that the child copied from the
    // benchmark.
    _exit(127);
  }
  // While this copy of the writing end stayed open, a dead server would never show as end of file.
  close(ready[1]);
  // A constructor that throws gets no destructor call, so what was acquired so far is released
  // here.
  try {
    if (_server < 0) throw std::runtime_error("cannot start a process");
    _name = ":" + ReadDisplayNumber(ready[0]);
    close(ready[0]);

    const int file = open((_folder / "Xvfb_screen0").c_str(), O_RDONLY);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) throw std::runtime_error("the virtual screen has no file");
    _fileSize = static_cast<size_t>(status.st_size);
    // A shared mapping shows what the server draws later, and it outlasts the descriptor closed
    // next.
    void* mapped = mmap(nullptr, _fileSize, PROT_READ, MAP_SHARED, file, 0);
    close(file);
    if (mapped == MAP_FAILED) throw std::runtime_error("the virtual screen's file cannot be read");
    _file = static_cast<const uint8_t*>(mapped);
    // A 100-byte header and 256 colours of 12 bytes would put the first pixel at 3172.
    _pixelsOffset =
        HeaderWord(_file, kHeaderSizeWord) + HeaderWord(_file, kColourCountWord) * kColourEntryBytes;
    // Pixels() hands out one unbroken span, so rows must be exactly 5120 bytes, without padding,
    // and all of them must lie inside the mapping.
    if (HeaderWord(_file, kBitsPerPixelWord) != 32 || HeaderWord(_file, kBytesPerLineWord) != 4 * kWidth ||
        _pixelsOffset + 4 * kWidth * kHeight > _fileSize)
      throw std::runtime_error("the virtual screen's file is not as expected");
  } catch (...) {
    Release();
    throw;
  }
}

VirtualScreen::~VirtualScreen() { Release(); }

void VirtualScreen::Release() {
  if (_file) munmap(const_cast<uint8_t*>(_file), _fileSize);
  _file = nullptr;
  // Also skips the -1 of a failed fork, which kill would take as every process it may signal.
  if (_server > 0) {
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
    _server = 0;
  }
  // Failure to remove the folder is ignored, since this also runs in the destructor.
  std::error_code ignored;
  if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
  _folder.clear();
}

// The span views live memory, so its contents can change while it is read, and it is valid only as
// long as this object.
std::span<const uint32_t> VirtualScreen::Pixels() const {
  return {reinterpret_cast<const uint32_t*>(_file + _pixelsOffset), size_t(kWidth) * kHeight};
}

// The thread starts here and uses the other members at once, which works because `_thread` is
// declared last.
ScreenWatch::ScreenWatch(const VirtualScreen& screen, double area)
    : _screen(screen), _area(area), _thread([this] { Watch(); }) {}

// May be called again, as the destructor does; it then returns the same result.
ScreenWatch::Changes ScreenWatch::Stop() {
  _watching = false;
  if (_thread.joinable()) _thread.join();
  return _changes;
}

void ScreenWatch::Watch() {
  constexpr int kWidth = VirtualScreen::kWidth;
  // Rounds up so that a partial tile at the edge would count: 1280 pixels give 80 columns, and
  // 1024 give 64 rows.
  constexpr int kColumns = (kWidth + kTile - 1) / kTile;
  constexpr int kRows = (VirtualScreen::kHeight + kTile - 1) / kTile;
  const auto copy = [this] {
    const auto pixels = _screen.Pixels();
    return std::vector<uint32_t>(pixels.begin(), pixels.end());
  };
  std::vector<uint32_t> before = copy();
  std::vector<char> changed(kColumns * kRows);
  double shares = 0;
  int comparisons = 0;
  for (auto due = std::chrono::steady_clock::now(); _watching;) {
    // Advancing the due time by a fixed step keeps the pace from drifting with the cost of a
    // comparison.
    std::this_thread::sleep_until(due += kWatchInterval);
    std::vector<uint32_t> now = copy();
    std::ranges::fill(changed, 0);
    int tiles = 0;
    for (int y = 0; y < VirtualScreen::kHeight; ++y) {
      for (int column = 0; column < kColumns; ++column) {
        const size_t at = size_t(y) * kWidth + column * kTile;
        const size_t length = std::min(kTile, kWidth - column * kTile);
        const size_t tile = size_t(y / kTile) * kColumns + column;
        // A tile spans 16 rows but counts once, so its remaining rows are skipped after the first
        // difference.
        if (changed[tile] || std::memcmp(&before[at], &now[at], length * sizeof(uint32_t)) == 0) continue;
        changed[tile] = true;
        ++tiles;
      }
    }
    // Whole tiles count: 81 changed tiles are 20736 pixels, or 0.04 of a 540x960 window.
    shares += tiles * kTile * kTile / _area;
    ++comparisons;
    _changes.any = _changes.any || tiles > 0;
    before = std::move(now);
  }
  _changes.share = comparisons ? shares / comparisons : 0;
}

}  // namespace qm::bench
