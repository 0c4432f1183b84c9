// Pictures in memory, and the frame as one of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Pixel {
  std::uint8_t r, g, b, a;
  bool operator==(const Pixel&) const = default;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // Row by row, from the top left.

  Pixel at(int x, int y) const { return pixels[y * width + x]; }
};

// What a window would show now, drawn without one.
Picture captureFrame();

// These throw std::runtime_error.
Picture readPng(const std::string& path);
void writePng(const Picture& picture, const std::string& path);

}  // namespace platform
