// The summoned samurai and his animation relay.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class HealthBar;
class MainEventsLog;
class ZekriMovementScript;

// He waits hidden until a summoner switches him on, then enters shielded for 1.3 s, patrols and chases
// like a skeleton and fights in three styles: a slash, a dash-kick (always his first attack) and, once
// he is down to 10 hit points, a shield raise that knocks the hero down. 1 s after his death he drops
// his reward. samurai_fight.cpp holds the start, the entrance, the step, the styles, the kick and the
// slash; samurai_hits.cpp his answers to hits, his shields, his voice and his death.
class Samurai : public Component {
 public:
  enum class bonus { RoiSao, RoiBonus, KhongRoi };  // Drops the star, the bonus, nothing.

  void onEnable() override;
  void onStart() override;
  void onStep() override;

  void SetupTarget(Ref<Object> t);
  Routine AttackCoolDown(float t, int style);
  // Animation events, through the relay.
  void ChemFx();
  void Chem();
  void Kick();
  void LenKhienLuonVaNgay();

  // What hits him. samurai_hits.cpp.
  void Hit(Vec2 point);
  void HitFiDao(Ref<Object> t);
  void DashOver();
  void Exp();
  void MatHut(Vec2 bdPos);
  void BatRa() {}
  void DuaDauRaDay();
  void DuaDauRaDay2();
  void HitBack();
  void BaoVeAnh();
  void ThoiBaoVe();
  void KeuXuatHien();
  void HitStun(float t);
  void HitIdle();
  void ThoiBV();
  void RoiSaoObj();
  Routine Explor();

  // His cries.
  void Keu1Tieng();
  void KeuChem();
  void KeuDa();
  void KeuLenKhien();
  void KeuGiayChet();
  void KeuNoBom();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;  // At 10 or less the shield style comes, once.
  bool lostTarget = false;
  float watchDistance = 0;
  std::vector<float> attackDistance;  // Reach per style: slash, kick, shield.
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;  // Where his rays start.
  Ref<Object> Ghost;       // The kick's after-image.
  Ref<Shape> KhienColl;
  Ref<AnimationMachine> anim;
  float maxTimeIlde = 0, minTimeIdle = 0, maxTimeWork = 0, minTimeWork = 0;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir{1, 0};
  Layers layer;
  std::vector<float> attackingTime;  // Seconds per style.
  bool active = true;  // Awake.
  float timeIdle = 0, timeWork = 0, timeMaster = 0;
  bool working = false;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  bool BVed = false;  // His own shield: the entrance's or the one he raises.
  Ref<Object> BvParticle;
  bool matThan = false;  // Sees through the hero's disguise.
  bool noBom = false;    // His corpse explodes.
  int attackStyle = 0;   // Next style: 0 slash, 1 kick, 2 shield.
  float kickCooldown = 3;
  int kickFameOrigin = 150, kickFame = 0;
  float kickCoolDownTime = 0;
  Ref<Object> meleePos;
  float timeToKickPlayer = 0;
  bool kicking = false;
  Ref<Object> KickPos;
  float KickSpeed = 0;
  Ref<Emitter> ChemFx1, ChemFx2;
  Ref<Object> ChemFxObj;
  Ref<Emitter> BVPaticle;
  Ref<Object> summoner;  // What he faces at the start.
  Ref<Object> star;      // The reward he carries.
  Ref<Object> matCheo;
  bool matcheohien = false;
  Ref<HealthBar> hbar;
  bool showing = false;
  float showingTime = 0;
  float khoangCach = 0;
  float timeToS2 = 0;  // The slash is allowed until then.
  bool ChetNo = false;
  bonus RoiType = bonus::RoiSao;
  Ref<Object> SaoObj, BonusObj;
  float ExplorRadius = 3;
  bool daLenKhien = false;
  Ref<Object> BieuCam, head, neck;
  float timeBiChem = 0;
  int dashDamage = 5;
  Ref<Object> Body;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  float timeDuocBV = 0;
  float BvTime = 0;
  bool tg1lan = false;  // His shield's ending has begun.
  bool getAu = false;
  Ref<Speaker> audioS;
  bool thankinh = false;
  // Our own: the witch's protection, which only her "ThoiBaoVe" ends, whatever his own shield does.
  bool baoVeAnh = false;

  std::string problem() const;

 private:
  bool facingRight() const;
  bool shielded() const { return BVed || baoVeAnh; }
  void face(const Ref<Object>& point);
  void forget();
  void loseSight();
  void showConfusion(bool shown);
  void runTimers();
  void endOwnShield();
  void DiTuan();
  void DiXien();
  void startAttack(int style);
  void kickMove();
  void turnToHero();
  void takeVoice();
  void iDied();

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

// On his sprite: forwards "ChemFx", "Chem", "Kick" and "LenKhien".
class SamuraiAnimation : public Component {
 public:
  Ref<Samurai> mainScript;

  void ChemFx();
  void Chem();
  void Kick();
  void LenKhien();
};

}  // namespace game
