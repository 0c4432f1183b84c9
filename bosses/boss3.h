// The third and fourth bosses, heavy fighters with a shield push and a fire spray, the third one's
// animation relay and the poison bomb.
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

// He sleeps tagged "Metal" until woken, patrols his arena, chases the hero and attacks in four styles:
// two plain attacks (one of them a shot from the gun head he faces), a shield push that sweeps back and
// forth through the hero, and a fire spray that lights two fire zones after their delays. He burns when
// he dies; the boss finish follows 7 s after the killing blow.
//
// The third and the fourth boss are two classes of one design that differ only in what is authored:
// `Boss3` and `Boss4` are this template for 3 and 4. boss3_fight.cpp holds the start, the step, the
// chase and push, the pick, the attacks, the shot and the spray and the death; boss3_hits.cpp his
// answers to hits, his shield and voice.
template <int Number>
class HeavyBoss : public Component {
 public:
  void onStart() override;
  void onStep() override;

  void ActiveBossNow() { BossActive = true; }
  void SetupTarget(Ref<Object> t);
  void PickNormalAtt();

  // Animation events and calls by name.
  void LenKhienLuonVaNgay();
  void HitStun(float t);
  void HitIdle();
  void Chem();
  void ChemFx();
  // The shot and the fire spray: the third boss's relay calls them; the fourth's clips call them by name.
  void Ban();
  void PhunBom();

  // Timed calls on himself.
  void ThoiBV();
  void luasatup1();
  void luasatup2();
  void chaymenobody();
  void anthanhmau();
  void HienKhungChat();
  void OkXongViec();
  void CuoiDeu();

  // What hits him. boss3_hits.cpp.
  void Hit(Vec2 point);
  void DashOver();
  void HitFiDao(Ref<Object> t);
  void MatHut(Vec2 p);
  void BaoVeAnh();
  void ThoiBaoVe();
  void HitBack();
  void DuaDauRaDay();
  void DuaDauRaDay2();
  void BatRa() {}

  Ref<Object> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0, speedFollow = 0;
  int hp = 0;
  float watchDistance = 0;
  std::vector<float> attackDistance;  // Reach per style 0 to 3.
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
  std::vector<float> attackingTime;  // Seconds per style 0 to 3.
  bool active = false;
  float timeWork = 0, timeMaster = 0;
  bool working = false;
  float stunningTime = 0;
  bool matting = false;
  float mattingTime = 0;
  bool BVed = false;
  Ref<Object> BvParticle;
  int attackStyle = 0;
  bool BossActive = false;
  Ref<Emitter> ChemFx1, ChemFx2;
  Ref<Object> ChemFxObj;
  Ref<Emitter> BVPaticle;
  Ref<Object> BieuCam;
  float khoangCach = 0;
  float maxHP = 0;
  Ref<Object> HpTransform;
  float timeStartAtt = 0;
  float LenKhienCooldown = 0, PhunLuaCooldown = 0;
  float LenKhienCooldownTime = 0, PhunLuaCooldownTime = 0;
  float DayKhienTime = 0;
  bool dayKhiening = false;
  float dayKhienSpeed = 0;
  float boKhienDelay = 0;
  Ref<UiPicture> hpBar;
  Ref<Emitter> lua;
  Ref<Object> khungChat, posnoi;
  Sound cuoideuclip;
  Ref<Object> head, neck;
  float timeBiChem = 0;
  Ref<Object> Body;
  Ref<Emitter> bvPar;
  Ref<Object> parTG;
  float timeDuocBV = 0;
  float BvTime = 0;
  Ref<Object> muiTen;
  Ref<Object> GunHeadL, GunHeadR;
  Ref<Emitter> luaphun;
  Ref<Object> luaSat1, luaSat2;
  float luadelay1 = 0, luadelay2 = 0;
  Ref<Speaker> VoiceAudioSource;
  float keuTime = 0;
  Sound ClipChet;
  Sounds ClipAtt, ClipXuatHien;
  float timekeuxh = 0;
  // Our own: a shield end is pending, and another enemy's protection is on.
  bool thoiBVPending = false, baoVeAnh = false;

  std::string problem() const;

 private:
  bool facingRight() const;
  bool shielded() const { return BVed || baoVeAnh; }
  void face(const Ref<Object>& point);
  void forget();
  void loseSight();
  void runTimers();
  void DiTuan();
  void DiXien();
  void dayKhienStep();
  void startAttack(int style);
  Routine AttackCoolDown(float t);
  void UpdateHP();
  void turnToHero();
  void iDied();

  Ref<platform::Body> rigidBody;
  Ref<BoxShape> box;
  Ref<CircleShape> circle;
};

using Boss3 = HeavyBoss<3>;
using Boss4 = HeavyBoss<4>;

// On the third boss: his clips' events become the shot, the fire spray, ground shakes and a rumble that
// runs from 0.5 s after the shield starts ploughing until the next shot, spray or fall.
class Boss3Animation : public Component {
 public:
  Ref<Boss3> mainScript;
  Ref<Emitter> datda;
  Ref<Speaker> audiodatda1, audiodatda2, audioPhunlua;
  Sounds phunluaclip;

  void Ban();
  void Phun();
  void Ram();
  void Chet();
  void CayDuong();
  void ThoiCay();
  void RungLienTuc();
};

// A poison bomb: after `timeExplor` it poisons a hero within `ExplorRadius` and bursts.
class Boss3Bom : public Component {
 public:
  float ExplorRadius = 0;
  float timeExplor = 0;

  void onStart() override;
  void Explor();
};

}  // namespace game
