// A magic bullet of ice, poison or fire: it flies straight and bursts on what it meets.
#pragma once

#include "core/game.h"
#include "platform/particles.h"

namespace game {

class SpamDanDan : public Component {
 public:
  // Not the spawner's order: each enum belongs to its own class.
  enum class SpamStyle { DanDoc, DanBang, DanLua };

  static constexpr float kLifetime = 8;
  static constexpr float kGoneAfterHit = 5;

  SpamStyle style = SpamStyle::DanDoc;
  float speed = 0;
  Layers layer;  // What it hits.
  bool active = true;
  Ref<Emitter> coreParticle;    // The glow.
  Ref<Emitter> explorParticle;  // The burst.

  void onStart() override;
  void onFrame() override;
  void BienMat();
};

}  // namespace game
