// A sprite sheet entry, made ready for drawing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/screenshot.h"

namespace platform {

// A placeholder's geometry, in the square from (0, 0) to (1, 1).
struct SpriteFigure {
  struct Corner {
    Vec2 point;
    int before, after;  // Its neighbours on the outline, which has the inside to its left.
  };
  std::vector<Corner> corners;
  std::vector<std::array<int, 3>> triangles;
  bool keepsCornersRound = false;  // However it is stretched.
};

struct SpriteArt {
  std::string name;
  Vec2 size{1, 1}, pivot{0.5f, 0.5f};
  Color color, outline{0.1f, 0.1f, 0.13f};
  float outlineWidth = 2;
  Picture image;  // Empty for a placeholder.
  SpriteFigure figure;
};

}  // namespace platform
