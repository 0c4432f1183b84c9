// Between the engine's values and Box2D's. Box2D aborts on numbers it cannot handle, so whatever the
// game hands over is checked here first.
#pragma once

#include <box2d/box2d.h>

#include <string>

#include "platform/drawing.h"
#include "platform/log.h"

namespace platform::box2d {

inline b2Vec2 toBox(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox(b2Vec2 v) { return {v.x, v.y}; }

// Farther out, floats are too coarse to simulate with.
constexpr float kReach = 1e5f;

inline bool withinReach(Vec2 point) { return std::abs(point.x) <= kReach && std::abs(point.y) <= kReach; }
inline bool withinReach(const Placement& place) {
  return withinReach(place.origin) && withinReach(place.xAxis) && withinReach(place.yAxis);
}

// Sums and products of tamed numbers stay finite.
inline float tamed(float value) { return std::isnan(value) ? 0 : std::clamp(value, -1e9f, 1e9f); }
inline Vec2 tamed(Vec2 v) { return {tamed(v.x), tamed(v.y)}; }

// The position and turn of a placement, without its scale and mirroring.
inline b2Transform frameOf(const Placement& place) {
  b2Transform frame(toBox(place.origin), {});
  const Vec2 up = place.yAxis.unit();
  frame.q.s = -up.x;
  frame.q.c = up == Vec2{} ? 1 : up.y;
  return frame;
}

// For problem(): the complaint about the first field that is out of its range.
struct Range {
  const char* field;
  float value, least, most;
};

inline std::string firstOutOfRange(std::initializer_list<Range> ranges) {
  for (const Range& range : ranges)
    if (range.value < range.least || range.value > range.most)
      return joinText('"', range.field, "\" must be from ", range.least, " to ", range.most);
  return {};
}

}  // namespace platform::box2d
