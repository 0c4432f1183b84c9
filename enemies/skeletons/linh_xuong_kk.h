// The contact-stab skeleton, who sweeps through the hero and kills whatever his short ray finds.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He walks his stretch without rest; once he sees the hero he runs back and forth through him, and a
// ray as long as his reach stabs the hero whenever it finds him unshielded and not dashing. No relay,
// no pause, stun, dazzle, bounce or bomb; he dies into bones.
class LinhXuongKK : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void DiTuan();
  void DiXien();
  void SetupTarget(Ref<Object> centre);

  void Hit(Vec2 point);
  void Hit2(Vec2 point);
  void DashOver();
  void Exp(Vec3 point);
  void BaoVeAnh();
  void ThoiBaoVe();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  float watchDistance = 0;
  float attackDistance = 0;  // The contact ray, exactly.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, canSeePlayer = false;
  Ref<Object> startPoint;
  Ref<AnimationMachine> anim;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir;
  Layers layer;
  bool speak = true;   // The stab cry is still to be asked for.
  bool active = true;  // Awake.
  float khoangCach = 0;
  bool ChetChem = false;
  std::vector<Ref<Object>> NeedHide;
  Ref<Object> Body, head;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  bool BVed = false;
  Ref<Object> BvParticle;
  std::string tagTruocBV;  // The tag he had before a witch's shield.

 private:
  void face(const Ref<Object>& point);
  void stopChasing();
  void loseSight();
  void turnToHero();
  void iDied();

  Ref<platform::Body> rigidBody;
};

}  // namespace game
