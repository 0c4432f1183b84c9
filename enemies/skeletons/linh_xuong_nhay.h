// The leaping skeleton, who throws himself at the hero once and shatters on whatever he touches.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He patrols and chases like a skeleton but has no blow: a hero within reach in front of him gets one
// ballistic leap. From the end of that frame he is armed, and the first body he touches ends him: the
// hero is knocked down and slowed, and whatever it was, the skeleton shatters. He chatters while he
// walks, cries when he leaps and rattles when he dies; a bomb carrier also blows up then.
class LinhXuongNhay : public Component {
 public:
  enum class Linh { KhongKhien, CoKhien };  // Without, with a shield; not read.

  void onStart() override;
  void onStep() override;
  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Shape& other) override;

  void DiTuan();
  void DiXien();
  void NhayAtt();
  void KeuIdle();
  void KeuAtt();
  Routine KichHoat();
  void iDied();
  void KeuGiayChet();

  void Hit(Vec2 point);
  void HitIdle();
  void HitBack();
  void DashOver();
  void Exp();
  void MatHut() {}  // Never dazzled,
  void BatRa() {}   // never bounced.
  void BaoVeAnh();
  void ThoiBaoVe();
  void HitStun(float t);
  Routine VangRa();
  Routine BTh();
  void GetAudioSource();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;  // He never moves the inner points.
  Ref<Object> jumpDir;                                   // Its right axis is the leap's direction.
  float gocBan = 0;                                      // Degrees above the facing.
  float force = 0;                                       // The leap's speed.
  float speed = 0, speedFollow = 0;
  int hp = 0;
  float watchDistance = 0;
  float attackDistance = 0;  // The attack ray is 0.5 shorter.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false;
  bool vanging = false;  // Only BTh clears it; nothing sets it.
  bool canSeePlayer = false;
  bool attacking = false;  // Has leapt; never cleared.
  Ref<Object> startPoint;
  Ref<AnimationMachine> anim;
  float maxTimeIlde = 0, minTimeIdle = 0, maxTimeWork = 0, minTimeWork = 0;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir{1, 0};
  Layers layer;
  bool active = true;  // Awake.
  float timeIdle = 0, timeWork = 0, timeMaster = 0;
  bool working = true;
  float stunningTime = 0;
  bool matting = false;  // Nothing sets it.
  Ref<Object> ChamThanTrai, ChamThanPhai;
  bool BVed = false;
  Ref<Emitter> BvParticle;  // The witch's aura.
  bool noBom = false;       // Blows up on death.
  Ref<Object> matCheo;
  bool matcheohien = false;
  bool tutu = false;  // Armed.
  float ExplorRadius = 3;
  Ref<Object> BieuCam;
  bool getAu = false;
  Ref<Speaker> audioS;
  float nhaitime = 0;  // No chatter before then.
  std::vector<Sound> nhaiClip, nhayClip;
  // Declared, not read.
  Linh loaiLinh = Linh::KhongKhien;
  bool lostTarget = false;
  Ref<Shape> KhienColl;
  float attackingTime = 2;
  int crit = 0;
  float BatForce = 0, mattingTime = 0;
  // Where a leap that met nothing ends: below the lowest ground of the level.
  float fallLimit = -1e9f;

 private:
  void showConfusion(bool shown);

  Ref<platform::Body> rigidBody;
};

}  // namespace game
