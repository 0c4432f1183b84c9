// assets/data/physics.json.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace platform::box2d {

struct Settings {
  Vec2 gravity{0, -30};
  // For each layer, those it neither collides with nor sets off triggers of.
  std::array<Layers, kLayerCount> passesThrough{};
  int ignoreQueriesLayer = 2;
  bool queriesHitTriggers = true, raysHitFromInside = true;
};

// The defaults when there is no file, or (logged) a bad one.
Settings loadSettings();

}  // namespace platform::box2d
