// The travelling sine wave along a line.
#include "platform/wavy_line.h"

#include "platform/clock.h"
#include "platform/describe.h"
#include "platform/drawing.h"

namespace platform {
namespace {

constexpr int kStretches = 64;
constexpr float kFullTurn = toRadians(360);

}  // namespace

COMPONENT(WavyLine) {
  REQUIRED(target);
  FIELDS(speed, amplitude, wavelength);
}

std::string WavyLine::problem() const {
  if (!object().get<LineView>()) return "the object needs a LineView";
  return wavelength > 0 ? "" : "\"wavelength\" must be above 0";
}

void WavyLine::onCreate() { line_ = object().get<LineView>(); }

void WavyLine::onAnimate() {
  phase_ = std::fmod(phase_ + speed * frameTime(), kFullTurn);
  // Each end where it is drawn, less the offset that the painter adds to the whole line.
  const Vec2 start = object().position().xy();
  const Vec2 span = (target->position() + target->drawOffset() - object().drawOffset()).xy() - start;
  const Vec2 across = Vec2{-span.y, span.x}.unit() * amplitude;
  const float radians = kFullTurn * span.length() / wavelength;
  LineView& line = *line_;
  line.inWorld = true;
  line.points.resize(kStretches + 1);
  for (int i = 0; i <= kStretches; ++i) {
    const float share = static_cast<float>(i) / kStretches;
    const float freedom = std::sin(share * kFullTurn / 2);  // None at the ends.
    line.points[i] = start + span * share + across * (freedom * std::sin(share * radians - phase_));
  }
}

}  // namespace platform
