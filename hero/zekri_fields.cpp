// What data files, dumps and calls by name know of the hero.
#include "core/audio_player.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "hero/throwing_star.h"
#include "hero/zekri_day_xich.h"
#include "hero/zekri_movement_script.h"
#include "level/moc_ngoi.h"
#include "platform/describe.h"

namespace game {

// The strings carry no values of their own, so their order is what ties them to the enumerators; a
// new style has to take the same place in both lists.
ENUM(ZekriMovementScript::ControlStyle, "KieuCu", "KieuMoi");

// The lists sort the members by where their values come from: FIELDS and REQUIRED hold what is set
// up beforehand, STATE what the code fills in while it runs. `OPERATIONS` matters for delayed
// calls too: `callAfter` names "getct", "iReborn", "TiepDat" and "TiepDatXong" as strings, so
// renaming such a method means changing the list and the string together.
COMPONENT(ZekriMovementScript) {
  // `PlayerSpeed` is only a starting value here: onStart copies it to `PlayerSpeedtg`, and play
  // then changes it. `PlayerSpeedTrans`, `pushForce` and `swimSpeed` can be replaced at the start
  // by the hub's perks.
  FIELDS(ctrlStyle, PlayerSpeed, PlayerSpeedTrans, swimSpeed, flySpeed, hurtSpeed, praySpeed, maxVelocity,
         gravityScalef, pushForce, JumpForce, tiLeLon, dashLayer, timeToMoveTarget, horiBay, defauldHat,
         TransObj);
  // `FiCoolDown` belongs here, while the cooldowns of dash, slash and transformation are under
  // STATE, because onStart takes those three from the hub.
  FIELDS(dashSpeedUp, dashSpeedDown, dashSpeed, chemForce, dashTime, chemTime, FiCoolDown, BatRaForce,
         tgbthuong, chemVangRa, chemLayer, fiDaoCoolDown, fidaoRate, XuyenRate, fiDaoLayer, DoiMat, forceUp,
         umbrella, dayXich, DistanceDu, speedDu, hurtDelay, tgbthuongNgaNgua, N1Ui);
  // onStart uses the hub, the camera, the follower's template, the sprite, the wall particles and
  // the ragdoll without testing them for null, so they have to be set before he starts.
  REQUIRED(MainEventsLog_script, effController, effectController, audioPlayer, proCam, camTarget,
           ZekriPlatformRootTemplate, dashPos, meleePos, FiPos, LonPos, HurtPos, PushPos, wallCheckUpPos,
           wallCheckDownPos, wallCheckBottomPos, groundCheckPos, AnimatorController, ZekriVisualRoot,
           MySpriteOBJ, zekriroot, Transformer, trainLine, MaskOfMorvek, theMask, WallGripParticles,
           JumpParticles_floor, JumpParticles_wall, JumpParticles_doublejump, AudioSource_Fi,
           AudioSource_FiDao, AudioSource_Wall, ragdollTotal, fiPool, FiGL, FiGR, baoKiem, ragdoll1, ragdoll2,
           ragdollExp);

  STATE(Btn_Left_bool, Btn_Right_bool, BtnLeftTG, BtnRightTG, Btn_Jump_bool, Freezz, Checking,
        timeCheckingAdd, dashing, chemming, duing, isTransing, isDieing, Swimming, Flying, Praying, Sitting,
        Pushing, isHurt, PlayerSpeedtg, stoping, PlayerLooksRight, JumpForceCount, walljump_count, j2,
        JustPressedSpace, DoubleJump, DJ_available, DJing, dj2flag, NoNeedForSafeJump_bool, allowToJump);
  // The `Ground_` limits look like settings, but onStart assigns them, so a value given from
  // outside before the start would be lost.
  STATE(IsGrounded, WallTouch, GroundedToObjectsList, WalledToObjectsList, FixStateTimer, ContactStayCounter,
        ContactBugThreshold, UpInTheAir_Counter, Ground_X_MIN, Ground_X_MAX, Ground_Y_MIN, Ground_Y_MAX,
        timeTiepDat, ZekriPlatformRoot, boxColl, mngoi, SitPos, timeNgoi, MySpriteOriginalScale,
        WallGripEmissionRate, dangphattiengtreo);
  STATE(winCam, camTargetStartPos, camTargetStartUpPos, camTargetStartDownPos, camTargetStartIventPos,
        camTargetStartIventUpPos, camTargetStartIventDownPos, zeroUP, winHOrigin, winYOrigin, horiOrigin,
        camfixed);
  STATE(DashCoolDown, ChemCoolDown, timeToDash, timeToChem, comboTime, dashOk, att, dashFame, canFi,
        MaxSkillDash, dashXongRoi, isDashOnGround, DashMatTich, batRaed, DropingByDash, isHaveMocBay,
        dashbdPos, mocObj, fiDaoTime, kstyle, preKstile, kRand, fidaoOK, eHead, eBody);
  // Two kinds of time stand side by side: `timeBV` and `timeTrans` are lengths, while `tgbv` and
  // `tgtrans` are moments on the clock that are compared with now().
  STATE(TransCoolDown, timeTrans, tgtrans, timeToTrans, timeToWindUp, TimeToNhaySwim, talkTime, timeDap,
        talkStyle, isInWind, bungO, MieuCol, targetDap, targetDu, dich, starbPrivate, actionDu, BVed, timeBV,
        tgbv, N1Hit, N1temp, ngaNgua, hurtTime, ActiveCheckpoint, diePos, noPos, caiXac);

  OPERATIONS(Button_Left_press, Button_Left_release, Button_Right_press, Button_Right_release,
             Button_Jump_press, Button_Jump_release, Button_Attack_Press, Button_Fi_press, Button_Chem_press,
             Button_Dash_press, Button_Trans_press, Button_Check_press, Button_Check_release, StopMove,
             TurnLeft, TurnRight, ResetDJ, SitHere);
  OPERATIONS(CheckShield, BatRa, ResetDashCoolDown, ZekriKilledEnemy, ZekriKilledEnemyNoRw, DauBonEmDay,
             DauBonEmDay2, CritEnemy, CritEnemyX, FootStep, DashXong, DapPhase2, TiepDatAudio);
  // Damage, death and respawn.
  OPERATIONS(ZekriBiXien, ZekriBiBan, ZekriTrungDanSpam, ZekriBiXienChacChet, ZekriBiDinhDoc, ZekriBiMuoiDot,
             ZekriBiChay, ZekriBiSetGiat, ZekriBiDongBang, Exp, ZekriBiTrapDam, ZekriDiesKillZone, ZekriDies,
             ZekriHurt, TrapHurt, TrapHold, ZekriBiVo, NgaNgua, NgaNguaManh, AnBV, AnBv1Hit, HienN1, AnN1, AnTien,
             AnTienTo, AnMau, AnDM, AnScroll, iDie, EnterCheckPoint, BackToCP, iReborn, HoiSinhLuon, iHetMang,
             getct, NoBanhRagdoll);
  // Special states.
  OPERATIONS(bienhinhxuoi, bienhinhnguoc, DapCua, Free, TalkToNPC, TalkXong, CongFinish, CongBai1, CongPortal,
             PhiMoc, BayToPoint, BayXong, TiepDat, TiepDatXong);
}

// Returns the first fault found, or an empty string when there is none. `proCam`,
// `ZekriPlatformRootTemplate` and `ragdollTotal` are followed without a null test, so they must be
// set before this is called; REQUIRED lists all three.
std::string ZekriMovementScript::problem() const {
  if (!object().get<Body>() || !object().get<BoxShape>()) return "the hero needs a Body and a BoxShape";
  if (!proCam->object().get<FollowWindow>()) return "the object of \"proCam\" needs a FollowWindow";
  // onStart copies this template and looks for the component on the copy, so the template itself
  // has to carry it.
  if (!ZekriPlatformRootTemplate->get<game::ZekriPlatformRoot>())
    return "\"ZekriPlatformRootTemplate\" needs a ZekriPlatformRoot";
  if (!ragdollTotal->get<XacChetChay>()) return "the object of \"ragdollTotal\" needs a XacChetChay";
  return {};
}

}  // namespace game
