// For tests that look at what is drawn.
#pragma once

#include "platform/screenshot.h"
#include "tests/support/engine_test.h"

namespace platform {

// One letter for the colour at a screen point: k(black), r, g, y, b, m, c, w, or ? for anything between.
inline char colorAt(const Picture& picture, Vec2 screenPoint) {
  const Vec2 point = flipScreenY(screenPoint);
  const Pixel pixel = picture.at(point.x, point.y);
  for (int channel : {pixel.r, pixel.g, pixel.b})
    if (channel > 20 && channel < 235) return '?';
  return "krgybmcw"[pixel.r / 128 + pixel.g / 128 * 2 + pixel.b / 128 * 4];
}

// The colours at the top left, top right, bottom left and bottom right of a point.
inline std::string colorsAround(const Picture& picture, Vec2 middle, float reach) {
  std::string colors;
  for (Vec2 way : {Vec2{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) colors += colorAt(picture, middle + way * reach);
  return colors;
}

}  // namespace platform
