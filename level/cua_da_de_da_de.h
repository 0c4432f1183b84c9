// A pressure plate: a crate (tag "PL") resting on it holds its door open.
#pragma once

#include "core/game.h"
#include "platform/drawing.h"

namespace game {

class CuaDaDeCua;

class CuaDaDeDaDe : public Component {
 public:
  bool activeed = false;  // Pressed.
  Ref<CuaDaDeCua> cua;
  Ref<SpriteView> NutRender;  // The button, shown raised (`cao`) or pressed (`thap`).
  Sprite cao, thap;

  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;
};

}  // namespace game
