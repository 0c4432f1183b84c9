// Shapes the LineView of its object into a travelling sine wave from that object to a target.
#pragma once

#include "platform/object.h"

namespace platform {

class LineView;

class WavyLine : public Component {
 public:
  Ref<Object> target;
  float speed = 0;      // Radians of the wave a second, toward the target.
  float amplitude = 0;  // In world units. Both ends stay in place.
  float wavelength = 2;

  void onCreate() override;
  void onAnimate() override;
  std::string problem() const;

 private:
  Ref<LineView> line_;
  float phase_ = 0;
};

}  // namespace platform
