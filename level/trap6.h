// A sound and two sparks at each beat of its animation, while the hero is near.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/sound.h"

namespace game {

class Trap6 : public Component {
 public:
  static constexpr float kNear = 20;  // Along x.

  Ref<Speaker> trap6AudioSource;
  Ref<Object> TiaLua;             // The spark, copied; it removes itself.
  std::vector<Ref<Object>> vec3;  // Spark points: the first two are used.
  Ref<Object> player;

  void onStart() override;
  void Trap6PlaySound();
  std::string problem() const;
};

}  // namespace game
