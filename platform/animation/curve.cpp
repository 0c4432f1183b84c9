// Keyed values read from data, and their value at a time.
#include "platform/curve.h"

#include "platform/animation/keys.h"
#include "platform/log.h"

namespace platform {

float Curve::at(float time) const { return keys.empty() ? 0 : valueAt(keys, time, blend<float>); }

void Codec<Curve>::read(const DataIn& in, Curve& curve) {
  curve.keys = readKeys<Curve::Key>(in, readAs<float>);
}

void Codec<Curve>::write(DataOut out, const Curve& curve) {
  out.putTable();
  for (const Curve::Key& key : curve.keys) out.member(joinText(key.time)).put(key.value);
}

}  // namespace platform
