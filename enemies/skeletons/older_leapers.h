// The older leapers, the silent leaping skeleton and the leaping monster.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// How an older leaper reports its death: the skeleton through the hero's kill report, the monster to the
// hub through the hero's link to it; both come to the same.
enum class DeathReport { ThroughHero, ToHub };

// The older leapers are one design, told apart only by their death report: `XuongNhay`, the leaping
// skeleton without voice, icons or bomb, and `QuaiNhay`, the leaping monster. Each leaps at the hero as
// the leaping skeleton does and shatters on its first contact after it; a dash kill earns the hero
// nothing more.
template <DeathReport Report>
class OlderLeaper : public Component {
 public:
  enum class Linh { KhongKhien, CoKhien };  // Not read.

  void onStart() override;
  void onStep() override;
  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Shape& other) override;

  void DiTuan();
  void DiXien();
  void NhayAtt();
  Routine KichHoat();
  void iDied();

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

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;  // It never moves the inner points.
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
  bool tutu = false;        // Armed.
  Ref<Object> BieuCam;      // Not read.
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
  Ref<platform::Body> rigidBody;
};

using XuongNhay = OlderLeaper<DeathReport::ThroughHero>;
using QuaiNhay = OlderLeaper<DeathReport::ToHub>;

extern template class OlderLeaper<DeathReport::ThroughHero>;
extern template class OlderLeaper<DeathReport::ToHub>;

}  // namespace game
