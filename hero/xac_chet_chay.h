// The hero's corpse: it lies where he died and shows what killed him.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

class ZekriMovementScript;

// Rests switched off at its start place between deaths. Each action lays it at the death point.
class XacChetChay : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  void DocAction(Vec2 p);
  void XienAction(Vec2 p);
  void BanAction(Vec2 p);
  void ChayAction(Vec2 p);
  void GiatAction(Vec2 p);
  void BangAction(Vec2 p);
  void BoiAction(Vec2 p);
  // The frozen body shatters.
  void NoBang();
  // Puts the corpse away.
  void HideNow();
  // A blast that reaches the lying corpse throws it apart from the hero's last blast point.
  void Exp(Vec3 noP);

  Ref<Object> MySpriteOBJ;
  Ref<Emitter> MauXanh, MauDo, SetGiat, Lua, Bang;  // Green blood, red blood, sparks, fire, ice.
  float timeToMove = 0;                             // How fast the burning run dies down, per second.
  float ForceMove = 0;                              // The push of the burning run.
  bool startRun = false;
  Ref<ZekriMovementScript> playerScript;
  Ref<AnimationMachine> anim;
  Vec2 startPos;
  float forc = 0;  // The authored ForceMove.
  std::vector<Ref<Object>> defauldHat;
  Ref<Object> MaskOfMorvek, theMask;

  std::string problem() const;

 private:
  // Lays the corpse at p, turned by `side` (1 as the hero faces, -1 the other way), and plays `emitter`.
  void layAt(Vec2 p, float side, Ref<Emitter> emitter);
  float heroFacing() const;
};

}  // namespace game
