// A pit or deadly surface, invisible in play: the hero dies on touching it.
#pragma once

#include "core/game.h"
#include "platform/drawing.h"

namespace game {

class KillZone : public Component {
 public:
  Ref<Drawn> MyMeshrenderer;  // Shown only while the level is authored.

  void onStart() override;
  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
