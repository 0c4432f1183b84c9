// The second boss, an archer and bomber who keeps the fight at a distance, with his animation relay,
// his arrow and his poison bomb.
#pragma once

#include <vector>

#include "core/game.h"
#include "core/sound_picks.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// He sleeps tagged "Metal" until woken, patrols, chases, and attacks from afar: a plain arrow, a shot
// into the air that rains arrows where the hero stood, and a bomb throw, each after its cool-down.
// After an attack he may jump: far when the hero is within 6, near within 12, at most three near jumps
// in a run, and a wall close behind turns the next jump into a far one. boss2_fight.cpp holds the step,
// the styles and jumps and the shots; boss2_hits.cpp his answers to hits, shield, voice and death.
class Boss2 : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void ActiveBossNow() { BossActive = true; }
  void SetupTarget(Ref<Object> t);

  // Animation events and calls by name.
  void Chem();
  void LenKhienLuonVaNgay();
  void ThoiBV();
  void anthanhmau();
  Routine Explor();
  Routine BTh();
  // Called by the relay.
  void Ban();
  void BanLen();
  void NemNo();
  void IaBom();
  void KickGan();
  void KickXa();

  // What hits him. boss2_hits.cpp.
  void Hit(Vec2 point);
  void DashOver();
  void HitFiDao(Ref<Object> t);
  void MatHut(Vec2 p);
  void HitBack();
  void DuaDauRaDay();
  void DuaDauRaDay2();
  void BatRa() {}
  void BaoVeAnh();
  void ThoiBaoVe();
  void HitStun(float t);
  void HitIdle();

  // The style after one ends: the jumps by distance and cool-down, the runs of near jumps, the pick.
  // `draw` is the 0..99 draw that decides whether a near jump repeats.
  void chooseNext(int ended, float D, int draw);
  void PickNormalAtt();

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  float watchDistance = 0;
  std::vector<float> attackDistance;
  Ref<ZekriMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false, stunning = false, canSeePlayer = false, attacking = false;
  Ref<Object> startPoint;
  Ref<AnimationMachine> anim;
  float maxTimeWork = 0, minTimeWork = 0;
  Ref<Object> MySpriteOBJ;
  Vec3 MySpriteOriginalScale;
  Ref<Object> player, target;
  Vec2 dir{1, 0};
  Layers layer;
  std::vector<float> attackingTime;  // Seconds per style 0 to 4.
  bool active = false;
  float timeWork = 0, timeMaster = 0;
  bool working = false;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  bool BVed = false;
  Ref<Object> BvParticle;
  int attackStyle = 0;
  float maxHp = 0;
  bool BossActive = false;
  Ref<Object> HpTransform;
  Ref<Emitter> BVPaticle;
  float khoangCach = 0;
  Ref<UiPicture> hpBar;
  Ref<Object> BieuCam, head, neck;
  float timeBiChem = 0;
  Ref<Object> Body;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  float timeDuocBV = 0, BvTime = 0;
  Ref<Speaker> VoiceAudioSource;
  float keuTime = 0;
  Sound ClipChet;
  Sounds ClipAtt, ClipXuatHien;
  float timekeuxh = 0;

  float NhayGanCooldown = 2, NhayGanSpeed = 6;
  int NhayGanFameOrigin = 20, NhayGanFame = 0;
  float NhayGanCoolDownTime = 0;
  bool NhayGaning = false;
  float NhayXaCooldown = 2, NhayXaSpeed = 6;
  int NhayXaFameOrigin = 20, NhayXaFame = 0;
  float NhayXaCoolDownTime = 0;
  bool NhayXaing = false;
  float banLenCooldown = 0, nemBomCooldown = 0;
  Ref<Object> KickPos;
  int lanNhay = 0;
  float banLenCooldownTime = 0, nemBomCooldownTime = 0;
  Ref<Object> muiTenLenCao, CollRoiXuong, StartUp;
  float roiXuongCoolDown = 0, MuaTenCoolDown = 0;
  Ref<Object> TenRoiTrans;
  Ref<Emitter> muaTen;
  Ref<Object> LuuNo;
  float lucLuuNo = 10;
  Ref<Object> DirNemNo;
  bool nhayra = false;
  Vec2 diri;
  Layers nhayMask;
  float ExplorRadius = 3;
  Ref<Object> muiTen, GunHeadL, GunHeadR, LuuNo2;
  float lucLuuNo2 = 10;
  Ref<Object> DirNemNo2;
  bool vanging = false;
  bool thoiBVPending = false, baoVeAnh = false;

  std::string problem() const;

  // His own parts, reached by the boss steps (bosses/boss_steps.h) too.
  bool facingRight() const;
  bool shielded() const { return BVed || baoVeAnh; }
  void face(const Ref<Object>& point);
  void forget();
  void loseSight();
  void runTimers();
  void DiTuan();
  void DiXien();
  void startAttack(int style);
  Routine AttackCoolDown(float t);
  Routine RoiXuong();
  void jumpStep();
  void UpdateHP();
  void turnToHero();
  void iDied();
  void throwBomb(const Ref<Object>& bomb, const Ref<Object>& aim, float force);
  float distanceToHero() const;

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

// On the boss's sprite: six animation events start the shots, the bomb throws and the jumps.
class Boss2Animation : public Component {
 public:
  Ref<Boss2> mainScript;
  void BanThuong();
  void BanLen();
  void NemBom();
  void IaBom();
  void NhayGan();
  void NhayXa();
};

// The second boss's arrow: a ray each step, death to an unshielded hero, and it sticks in what it hits.
class Boss2MuiTenUp : public Component {
 public:
  float speed = 0;
  Ref<Object> CenterPos;
  Layers layer;
  bool active = true;
  bool toe = false;

  void onStart() override;
  void onStep() override;
  Routine Dinh();
};

// The second boss's poison bomb: after `timeExplor` it poisons a hero within `ExplorRadius`.
class Boss2BomXanh : public Component {
 public:
  float ExplorRadius = 0;
  float timeExplor = 0;

  void onStart() override;
  void Explor();
};

}  // namespace game
