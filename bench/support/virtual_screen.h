#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <thread>

namespace qm::bench {

// An X server of our own with nothing but its screen, on a display that no one else uses, so that the
// measured programs open real windows and draw them with OpenGL in software. Its screen lies in a file, which
// lets the benchmark see what is shown without asking the measured program for anything.
class VirtualScreen {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 1024;

  // Throws std::runtime_error when the server does not start.
  VirtualScreen();
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // For DISPLAY, such as ":3".
  const std::string& Name() const { return _name; }
  // Row after row from the top left, one word a pixel, as the server holds them at this moment.
  std::span<const uint32_t> Pixels() const;

 private:
  void Release();

  std::filesystem::path _folder;
  std::string _name;
  pid_t _server = 0;
  const uint8_t* _file = nullptr;
  size_t _fileSize = 0;
  size_t _pixelsOffset = 0;
};

// What changes on a virtual screen while it is watched: a thread compares what the screen shows about as
// often as the measured programs draw, in tiles, since redrawing costs by the area that a changed region
// covers.
class ScreenWatch {
 public:
  static constexpr int kTile = 16;

  struct Changes {
    // The mean, over the comparisons, of the area of the tiles that hold a changed pixel, as a share of
    // `area`.
    double share = 0;
    // Whether any pixel changed at all.
    bool any = false;
  };

  // `area` is that of the window that is watched, in pixels; changes elsewhere count too.
  ScreenWatch(const VirtualScreen& screen, double area);
  ~ScreenWatch() { Stop(); }
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  Changes Stop();

 private:
  void Watch();

  const VirtualScreen& _screen;
  double _area;
  std::atomic<bool> _watching = true;
  Changes _changes;
  std::jthread _thread;
};

}  // namespace qm::bench
