// A strip of weather, rain or snow, that keeps up with the hero by jumping a whole period at a time.
#pragma once

#include "core/game.h"

namespace game {

class WeatherLoop : public Component {
 public:
  Ref<Object> player;

  void onStart() override;
  void onFrame() override;
};

}  // namespace game
