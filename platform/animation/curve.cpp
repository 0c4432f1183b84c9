// Keyed values read from data, and their value at a time.
#include "platform/curve.h"

#include "platform/animation/keys.h"
#include "platform/log.h"

namespace platform {

// Evaluates keyed curves and carries them to and from data. Curve blends neighbouring keys, while
// SmoothCurve runs a cubic through them that also matches a slope on either side of each key. Both
// give 0 without keys, and evaluation relies on the keys being in order of time.
float Curve::at(float time) const { return keys.empty() ? 0 : valueAt(keys, time, blend<float>); }

void Codec<Curve>::read(const DataIn& in, Curve& curve) {
  curve.keys = readKeys<Curve::Key>(in, readAs<float>);
}

void Codec<Curve>::write(DataOut out, const Curve& curve) {
  out.putTable();
  for (const Curve::Key& key : curve.keys) out.member(joinText(key.time)).put(key.value);
}

float SmoothCurve::at(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().point.value;
  if (time >= keys.back().time) return keys.back().point.value;
  // The returns above leave a time strictly between the first and last keys, so there is a key on
  // both sides and span is above 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key& a = next[-1];
  const Key& b = *next;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Slopes are per unit of time but s runs from 0 to 1, hence the factor span. From value 0 at
  // time 0 to 10 at time 2 with flat slopes, time 1 gives 5; a slopeOut of 4 adds 0.125 * 2 * 4 =
  // 1.
  return h00 * a.point.value + h10 * span * a.point.slopeOut + h01 * b.point.value + h11 * span * b.point.slopeIn;
}

void Codec<SmoothCurve>::read(const DataIn& in, SmoothCurve& curve) {
  curve.keys = readKeys<SmoothCurve::Key>(in, [](const DataIn& value) {
    SmoothCurve::Point point;
    if (value.isNumber()) {
      point.value = value.toFloat();
      return point;
    }
    const std::vector<DataIn> parts = value.items();
    if (parts.size() < 2 || parts.size() > 3) value.fail("a key is a value, [value, slope] or [value, in, out]");
    point.value = parts[0].toFloat();
    point.slopeIn = parts[1].toFloat();
    point.slopeOut = parts.size() == 3 ? parts[2].toFloat() : point.slopeIn;
    point.sloped = true;
    return point;
  });
  std::vector<SmoothCurve::Key>& keys = curve.keys;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].point.sloped) continue;
    const SmoothCurve::Key& before = keys[i == 0 ? 0 : i - 1];
    const SmoothCurve::Key& after = keys[i + 1 < keys.size() ? i + 1 : i];
    // The slope joins the two neighbours; an end key stands in for its own missing one. Values 0,
    // 4 and 6 at times 0, 1 and 3 get slopes 4, 2 and 1. A lone key gets 0.
    const float slope = after.time > before.time ? (after.point.value - before.point.value) / (after.time - before.time) : 0;
    keys[i].point.slopeIn = keys[i].point.slopeOut = slope;
  }
}

void Codec<SmoothCurve>::write(DataOut out, const SmoothCurve& curve) {
  out.putTable();
  for (const SmoothCurve::Key& key : curve.keys) {
    // Derived slopes are written out too, so on reading they count as given.
    out.member(joinText(key.time)).putList({key.point.value, key.point.slopeIn, key.point.slopeOut});
  }
}

}  // namespace platform
