// The hero: his fields, his handlers and his buttons.
#pragma once

#include "core/game.h"
#include "hero/companions.h"
#include "platform/animation.h"
#include "platform/camera_rig.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class AudioPlayer;
class EffectController;
class FiTieuGolden;
class FiTieuPool;
class MainEventsLog;
class MocNgoi;
class ZekriDayXich;

// The hero. zekri_movement_script.cpp holds his start, input and step order; the other zekri_*.cpp
// files hold one topic each. Times are in seconds; "speeds" that steer running are forces.
class ZekriMovementScript : public Component {
 public:
  enum class ControlStyle { KieuCu, KieuMoi };

  // What a contact is, by its normal (from the surface toward the hero).
  enum class Surface { Ceiling, Ground, Wall };

  static Ref<ZekriMovementScript> Instance() { return cachedOrFound(zekriS); }

  void onStart() override;
  void onFrame() override;
  void onStep() override;
  void onContactBegin(const Contact& contact) override;
  void onContactStay(const Contact& contact) override;
  void onContactEnd(const Contact& contact) override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerStay(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void Button_Left_press();
  void Button_Left_release();
  void Button_Right_press();
  void Button_Right_release();
  void Button_Jump_press();
  void Button_Jump_release() {}  // A jump's height does not depend on how long the button is held.
  void Button_Check_press() {}
  void Button_Check_release();
  void StopMove();
  void TurnLeft() { face(false); }
  void TurnRight() { face(true); }

  Routine ResetDJ();
  Routine SitHere();
  Surface surfaceOf(Vec2 normal) const;
  // Counter-clockwise, by radians.
  static Vec2 RotateThisVector(Vec2 v, float angle);

  // Combat: zekri_combat.cpp (slash, throw, shield bounce, the golden star's aim, kill reports) and
  // zekri_dash.cpp.
  void Button_Attack_Press();
  void Button_Fi_press();
  void Button_Chem_press();
  void Button_Dash_press();
  void CheckShield();
  void BatRa();
  // Enemies killed by the sword during a dash count here; no cooldown changes.
  void ResetDashCoolDown() { ++dashOk; }
  void ZekriKilledEnemy(Vec3 p);
  void ZekriKilledEnemyNoRw(Vec3 p);
  // An enemy hit by a critical throw hands over its head and body points for the golden star.
  void DauBonEmDay(Ref<Object> ene, Ref<Object> eh, Ref<Object> eb, bool EnemylockR);
  void DauBonEmDay2(Ref<Object> ene, Ref<Object> eh, Ref<Object> eb, bool EnemylockR);
  void CritEnemy();
  void CritEnemyX();
  void FootStep();
  void DashXong();
  // The layer that goes with his state: 22 while transformed or dashing, else 8.
  void keepLayer();

  // ---- Damage, death and respawn: zekri_damage.cpp and zekri_respawn.cpp ----
  // Deadly hits. Each refuses while dying, most while shielded too; blades and shots miss a dash.
  void ZekriBiXien();
  void ZekriBiBan();
  void ZekriTrungDanSpam(int dan);  // 0 ice, 1 poison, 2 fire, anything else a trap.
  void ZekriBiXienChacChet();
  void ZekriBiDinhDoc();
  void ZekriBiMuoiDot();
  void ZekriBiChay();
  void ZekriBiSetGiat();
  void ZekriBiDongBang();
  void Exp(Vec3 noP);
  void ZekriBiTrapDam();  // The shield does not help.
  void ZekriDiesKillZone();
  void ZekriDies();
  // What only hurts, holds or fells him.
  void ZekriHurt();
  void TrapHurt();
  void TrapHold(float holdTime);
  void ZekriBiVo(Vec3 tarVo);
  void NgaNgua(Vec3 tarVo);
  void NgaNguaManh(Vec3 tarVo);
  // The shield and the one-hit block.
  void AnBV();
  void AnBv1Hit();
  void HienN1();
  void AnN1();
  // Pickups, passed on to the hub.
  void AnTien(Vec3 p);
  void AnTienTo(Vec3 p);
  void AnMau(Vec3 p);
  void AnDM(Vec3 p);
  void AnScroll(Vec3 p);
  // The death, and the way back.
  void iDie(const std::string& cause);
  void EnterCheckPoint(Vec3 p);
  void BackToCP();
  void iReborn();
  void HoiSinhLuon();
  void iHetMang();
  void getct();
  void NoBanhRagdoll(Vec3 vectortg);
  // ---- End of damage, death and respawn ----

  // The rest of the level.
  Ref<MainEventsLog> MainEventsLog_script;
  Ref<EffectController> effController, effectController;
  Ref<AudioPlayer> audioPlayer;

  // Input. The hub writes the first two as well; the "TG" pair is what the player really holds.
  ControlStyle ctrlStyle = ControlStyle::KieuCu;
  bool Btn_Left_bool = false, Btn_Right_bool = false, BtnLeftTG = false, BtnRightTG = false;
  bool Btn_Jump_bool = false;

  // Locks that suspend all movement: frozen, knocked back.
  bool Freezz = false, Checking = false;
  float timeCheckingAdd = 0;

  // What he is doing. `chemming`: slashing; `duing`: flying on a rope.
  bool dashing = false, chemming = false, duing = false, isTransing = false, isDieing = false;
  bool Swimming = false, Flying = false, Praying = false, Sitting = false, Pushing = false, isHurt = false;

  // Running.
  float PlayerSpeed = 0;    // The running force in effect.
  float PlayerSpeedtg = 0;  // The normal one.
  float PlayerSpeedTrans = 0, swimSpeed = 0, flySpeed = 0, hurtSpeed = 0, praySpeed = 0;
  float maxVelocity = 0;  // The speed given at a turn or a start from rest.
  float gravityScalef = 0, pushForce = 0;
  bool stoping = false, PlayerLooksRight = false;

  // Jumping.
  float JumpForce = 0;       // The vertical speed of a jump.
  float JumpForceCount = 0;  // What is left of the jump's hold.
  float walljump_count = 0;  // What is left of the wall-jump grace.
  float tiLeLon = 0;         // Percent of double jumps that flip.
  int j2 = 2;                // 2: the next press in the air is a full jump.
  int JustPressedSpace = 0;
  bool DoubleJump = false, DJ_available = false, DJing = false, dj2flag = false;
  bool NoNeedForSafeJump_bool = false;  // He left the wall by a wall jump, so he gets no grace.
  bool allowToJump = false;             // Even in a state that forbids it.

  // Contacts.
  bool IsGrounded = false, WallTouch = false;
  std::vector<Ref<Object>> GroundedToObjectsList, WalledToObjectsList;
  int FixStateTimer = 0, ContactStayCounter = 0, ContactBugThreshold = 0, UpInTheAir_Counter = 0;
  float Ground_X_MIN = 0, Ground_X_MAX = 0, Ground_Y_MIN = 0, Ground_Y_MAX = 0;
  float timeTiepDat = 0;  // Of the last landing.
  Layers dashLayer;       // Solid geometry, for all his probes.
  Ref<Object> ZekriPlatformRootTemplate;
  Ref<game::ZekriPlatformRoot> ZekriPlatformRoot;
  Ref<BoxShape> boxColl;

  // The seat.
  Ref<MocNgoi> mngoi;
  Ref<Object> SitPos;
  float timeNgoi = 0;  // When he sat down.

  // Reference points.
  Ref<Object> dashPos, meleePos, FiPos, LonPos, HurtPos, PushPos;
  Ref<Object> wallCheckUpPos, wallCheckDownPos, wallCheckBottomPos, groundCheckPos;

  // Looks and sounds.
  Ref<AnimationMachine> AnimatorController, umbrella;
  Ref<Object> ZekriVisualRoot, MySpriteOBJ, zekriroot, Transformer, trainLine;
  Vec3 MySpriteOriginalScale;
  std::vector<Ref<Object>> defauldHat, TransObj;
  Ref<Object> MaskOfMorvek, theMask;
  Ref<Emitter> WallGripParticles, JumpParticles_floor, JumpParticles_wall, JumpParticles_doublejump;
  float WallGripEmissionRate = 0;
  Ref<Speaker> AudioSource_Fi, AudioSource_FiDao, AudioSource_Wall;
  bool dangphattiengtreo = false;  // The wall-cling loop is playing.

  // The camera. The "Ivent" offsets are for facing left.
  Ref<CameraRig> proCam;
  Ref<FollowWindow> winCam;
  Ref<Object> camTarget;
  Vec3 camTargetStartPos, camTargetStartUpPos, camTargetStartDownPos;
  Vec3 camTargetStartIventPos, camTargetStartIventUpPos, camTargetStartIventDownPos, zeroUP;
  float timeToMoveTarget = 1;
  float winHOrigin = 0, winYOrigin = 0, horiOrigin = 0, horiBay = 0;
  bool camfixed = false;

  // Slash, throw and dash.
  float dashSpeedUp = 0, dashSpeedDown = 0, dashSpeed = 0, chemForce = 0, dashTime = 0, chemTime = 0;
  float FiCoolDown = 0, DashCoolDown = 0, ChemCoolDown = 0, timeToDash = 0, timeToChem = 0;
  float comboTime = 0, BatRaForce = 0, tgbthuong = 0;
  int dashOk = 0, att = 0, dashFame = 0;
  bool canFi = false, MaxSkillDash = false, chemVangRa = true, dashXongRoi = false, isDashOnGround = false;
  bool DashMatTich = false, batRaed = false, DropingByDash = false, isHaveMocBay = false;
  Vec2 dashbdPos;
  Layers chemLayer;
  Ref<Object> mocObj;
  Ref<FiTieuPool> fiPool;
  Ref<FiTieuGolden> FiGL, FiGR;

  // The critical throw.
  float fiDaoCoolDown = 0, fiDaoTime = 0, fidaoRate = 0, XuyenRate = 0;
  int kstyle = 0, preKstile = 0, kRand = 0;
  bool fidaoOK = false;
  Layers fiDaoLayer;
  Ref<Object> baoKiem, eHead, eBody, DoiMat;

  // Transformation, wind, water, shrines and kicks.
  float TransCoolDown = 0, timeTrans = 0, tgtrans = 0, timeToTrans = 0;
  float forceUp = 0, timeToWindUp = 0, TimeToNhaySwim = 0, talkTime = 0, timeDap = 0;
  int talkStyle = 0;
  bool isInWind = false, bungO = false;
  Ref<Object> MieuCol, targetDap;

  // The rope flight.
  Ref<ZekriDayXich> dayXich;
  Ref<Object> targetDu, dich, starbPrivate;
  float DistanceDu = 0, speedDu = 0;
  bool actionDu = false;

  // Shield, hurt and death.
  bool BVed = false;           // Shielded.
  float timeBV = 0, tgbv = 0;  // Length of a picked-up shield; end of the present one.
  bool N1Hit = false, N1temp = false, ngaNgua = false;
  float hurtTime = 0, hurtDelay = 4, tgbthuongNgaNgua = 0;
  Vec3 ActiveCheckpoint, diePos, noPos;
  Ref<Object> N1Ui, ragdoll1, ragdoll2, ragdollExp, ragdollTotal;
  Ref<XacChetChay> caiXac;

  // ---- Special states: the transformation, wind, water, springs, shrines, kicks and gates
  // (zekri_states.cpp), the rope flight (zekri_rope.cpp) ----
  void Button_Trans_press();
  void bienhinhxuoi();
  void bienhinhnguoc();
  void DapCua(Ref<Object> target);
  void DapPhase2();
  Routine Free(float seconds);
  Routine TalkToNPC();
  void TalkXong() {}
  void CongFinish(Ref<Object> target);
  void CongBai1(Ref<Object> target);
  void CongPortal(Ref<Object> target);
  void PhiMoc(Ref<Object> mocTar);
  void BayToPoint(Ref<Object> targetTGb, Ref<Object> endb, Ref<Object> starb);
  void BayXong() {}
  void TiepDat();
  void TiepDatXong();
  void TiepDatAudio();
  // ---- End of special states ----

  std::string problem() const;

 private:
  // zekri_movement_script.cpp
  void wearCostume();
  void wearMask();
  void readKeyboard();
  void takeHeldArrows();
  void face(bool right);
  void stepMovement();

  // zekri_running.cpp
  void runAndTurn();
  void switchGravity();
  void slideDownWall();
  void rightInTheAir();
  void holdJump();
  void showSpeeds();
  void beginRise();
  void fullJump();
  void groundJump();
  void doubleJump();
  void wallJump();
  void showFlip(bool flipping);
  void setVelocityX(float x) { body->setVelocity({x, body->velocity().y}); }
  void setVelocityY(float y) { body->setVelocity({body->velocity().x, y}); }
  // 1 for only the right arrow, -1 for only the left, else 0.
  int arrowDirection() const { return Btn_Right_bool - Btn_Left_bool; }
  float facing() const { return PlayerLooksRight ? 1 : -1; }
  bool holdsFacingArrow() const { return PlayerLooksRight ? Btn_Right_bool : Btn_Left_bool; }

  // zekri_contacts.cpp
  void sitDown(Object& seat);
  void setSeated(bool seated);
  void land(Object& ground, Vec2 normal);
  bool mayGrip(const Object& wall, Vec2 point) const;
  void grip(Object& wall, Vec2 normal);
  void attachToFollower(Object& surface);
  bool isSteep(Vec2 normal) const;
  void keepToSlope(const Contact& contact);
  void keepToWall(const Contact& contact);
  void classifyLate(const Contact& contact);
  std::optional<Hit> probeForBlock(float length) const;
  void pushBlock();
  void setPushing(bool pushing);
  void watchContacts();
  void turnInSeat();
  void playWallClingSound();

  // zekri_camera.cpp
  void computeCameraOffsets();
  void steerCamera();
  void moveCameraTarget(Vec3 goal, float rate);
  void narrowCameraWindow(float height);
  void resetCameraForJump();

  // zekri_damage.cpp
  bool blockedByPerk();
  void touchHazard(Shape& other);  // The tags of his own triggers that hurt him.
  void becomeHurt();
  void knockDown(Vec3 tarVo, float force);
  Routine releaseTrap(float holdTime);
  Routine getUp();
  void leaveCorpse(const std::string& cause, Vec3 p);
  void copyBlastRagdoll(Vec3 p, float lifetime);

  // Combat: zekri_combat.cpp and zekri_dash.cpp.
  bool isEnemyFoward();
  Routine Chem();
  void stepSlashHits();
  Routine Bthuong();
  Routine Fi();
  Routine FCoolDown();
  Vec3 muzzle() const;
  Routine Dash();
  void stepDash();
  void DashSpeak();
  // Every shape within slash reach, the hero's own among them.
  std::vector<Ref<Shape>> inSlashReach() const;
  // Nothing on `chemLayer` lies between him and the object's position.
  bool inClearSight(const Object& target) const;

  // ---- Special states (zekri_states.cpp, zekri_rope.cpp) ----
  void enterWater(bool byTrigger = false);
  void leaveWater();
  void enterWind();
  void liftInWind();
  void leaveWind();
  void enterJumpZone();
  void enterShrine(Object& shrine);
  void leaveShrine();
  void startTalk(Shape& trigger);
  void stepRopeFlight();
  // He has two shapes, so each zone tells him of two pairs; these let him act once a zone (and once a
  // step while inside).
  bool firstPairIn(Shape& zone);
  bool lastPairOut(Shape& zone);
  bool firstStayThisStep(Shape& zone);
  struct ZoneTouch {
    Ref<Shape> zone;
    int pairs = 0;
    float lastStay = -1;
  };
  std::vector<ZoneTouch> zonesIn_;
  // ---- End of special states ----

  Ref<Body> body;

  static inline Ref<ZekriMovementScript> zekriS;
};

}  // namespace game
