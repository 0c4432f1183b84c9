// The ground plant: it opens when the hero comes near and sprays poison seeds; blows only stun it.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class CayDuoiDat : public Component {
 public:
  Ref<AnimationMachine> anim;  // Triggers "Mo", "Dong", "Attack"; on the sprite child.
  int hp = 0;                  // Hits to stun.
  float timeToFire = 0;        // Between sprays.
  float firstDelay = 0;        // From opening to the first spray.
  float timeToStun = 0;        // How long a stun lasts.
  Ref<Object> hatDoc;          // The seed, copied.
  int soHat = 0;               // Seeds a spray.
  float phamVi = 15;           // Range along x.
  Ref<Object> firePoint;
  float minForce = 0, maxForce = 0;
  float minAngle = 0, maxAngle = 0;  // Degrees.

  bool active = true;  // The animation is shown.
  bool working = false, stunning = false, closing = false;
  float timeFire = 0, timeStun = 0;
  int hpChuan = 0;
  Ref<Object> player;
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;

  void onStart() override;
  void onFrame() override;
  void Hit();
  void NhaHat();
};

// On the sprite child: the spray animation's event reaches the plant through it.
class CayDuoiDatAnim : public Component {
 public:
  Ref<CayDuoiDat> cayScript;

  void BanHat();
};

}  // namespace game
