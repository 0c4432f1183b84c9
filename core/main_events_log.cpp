// The level hub: the values read from the save, the HUD counters and the level's flow.
#include "core/main_events_log.h"

#include <array>

#include "core/effect_controller.h"
#include "core/level_leader.h"
#include "core/saved_keys.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Prepares a level's hub in two stages. onCreate() fills in missing save keys, then turns the
// artifacts and upgrade levels found in the save into cooldowns, chances, perks and lives.
// onStart() builds on those values: it resets the state of the run, adds to the lives, reads the
// currencies and puts the counters on the HUD.
COMPONENT(MainEventsLog) {
  FIELDS(currentLevel, nextLevel, lvBoss, ReoWhenCollected, maxGold, minCoinTo, maxCoinTo, minCoinNho,
         maxCoinNho, minDM, maxDM, explorRadiusContact, ThanKinhRate, DashChetRateKeu, freezzLevel,
         freezzTimeTo, QuaBoomObj, TuiTienObj, tuiTienBeObj, MatCheo, NoBomIcon);
  REQUIRED(ZekriMovScript, effController, LevelLeaderObj, buttonActack, buttonAction, buttonActionKey,
           PlayCanvas, PlaySkillsCanvas, PlayAllSkills, PauseCanvas, HoiSinhCanvas, GameOverCanvas,
           NoVideosCanvas, FinishCavas, LoadingPanel, ShowUI, BlackScene, SnowObj, AtfWarning, Life_bar,
           Life_bar1, CoinText, CoinText1, DMText, DMText1, mangchet, lvText, lvTextShadow, Trans1CoolDown,
           Trans2CoolDown, DashCoolDown, FiCoolDown, TransCoolDown, freezzBorder, freezzSlide, KeyUi, star1,
           star2, star3, goldStar);
  STATE(oldScroll, newScroll, dM, coin, Life, chet, key, LanHs, kieucong, pausing, tiLeDropFi, tiLeDropChem,
        binhList, crit, dashCoolDown, chemCoolDown, transCoolDown, transTime, timeBV, A2, A3, A7, G2, Xuyen1,
        A6, A10, a5CritBoss, a10MienBatRa, d5LossTarget, d5DropByDash, t5SpeedTrans, k9DayManh, k10BoiNhanh);
  STATE(freezzing, freezzPause, freezzControl, isDashFill, isFiFill, isTransFill, isTrans2Fill, timeDashFill,
        timeFiFill, timeTransFill, timeTrans2Fill, dtime, ftime, ttime, t2time, timeToEnemyXien, acting,
        targetActive, BlackSceneAnim);
  // Level flow.
  FIELDS(SettingCanvas, freeReviveButton);
  STATE(played, levelFinished, finishing, heroSafe, freeReviveUsed, pauseFoundTimeScale, pauseFoundControl,
        pauseFoundShowUI);
  OPERATIONS(FadeIn, FadeInDone, FadeInDonelv1, RemoveControl, GetControl, StopPlayer, HideUI, disableMove,
             Pause, Resume, Setting, BackToSetting, Click_Sound_Play, BackToRebornBoard, Restart,
             RestartNoAd2, BackToMain, BackToMainNoAds, BackToMainNoAds2, NextLevel, ActiveIn, ActiveInKey,
             ActiveThisTarget, ActiveOut, PlayerDied, ComeBackCP, HetMang, chuahoisinh, liveFree, liveDm,
             hoisinh, hoisinhroi, nothanks, ShowGameOver, Finish, SaveResuil, FinishBusiness, FinishBoard,
             FinishBoss, BossPhase2, BossPhase3, EnemyDeath, playerTiepDat, AudioChange, DapCuaEffect);
  // Economy, HUD, meters and the event sounds, the flow's among them.
  MainEventsLog::describeEconomyAndHud(table);
}

namespace {

using ByUpgradeLevel = std::array<float, saved::kTopUpgradeLevel + 1>;
// These tables are indexed by upgrade level: attack level 4 gives 8 percent for a star kill and 15
// for a slash kill, and hp level 6 gives a shield time of 10.
constexpr ByUpgradeLevel kStarDropChance{0, 0, 5, 5, 8, 8, 8, 10, 10, 15, 15};
constexpr ByUpgradeLevel kSlashDropChance{0, 0, 10, 10, 15, 15, 15, 20, 20, 25, 25};
constexpr ByUpgradeLevel kShieldTime{8, 8, 8, 8, 9, 9, 10, 10, 11, 12, 12};

}  // namespace

// The order matters: the save keys are ensured before they are read, and GetInfoUpgrage() uses the
// A2 and A7 that GetInfoAtf() sets.
void MainEventsLog::onCreate() {
  setTargetFrameRate(120);
  KhoiTao();
  GetInfoAtf();
  GetInfoUpgrage();
  // A loader that came along from an earlier scene is kept. The template is copied only when the
  // run has none, and the copy enters itself in Instance in its own onStart().
  if (!LevelLeader::Instance) copyObject(*LevelLeaderObj, {});
}

// A level may be opened without the boot scene, so it sees to its own first-run keys.
void MainEventsLog::KhoiTao() {
  saved::ensureUpgradeDefaults();
  saved::ensureCurrencyDefaults();
}

void MainEventsLog::GetInfoAtf() {
  A2 = saved::artifactFound(2).read() == 1;
  A3 = saved::artifactFound(3).read() == 1;
  A7 = saved::artifactFound(7).read() == 1;
  // Unlike the three above, this one is not read from the save, so each level starts without it.
  A10 = false;
}

void MainEventsLog::GetInfoUpgrage() {
  const int attack = saved::readUpgradeLevel(saved::attackLevel);
  const int dash = saved::readUpgradeLevel(saved::dashLevel);
  const int hp = saved::readUpgradeLevel(saved::hpLevel);
  const int transform = saved::readUpgradeLevel(saved::transformLevel);
  const int resistance = saved::readUpgradeLevel(saved::resistanceLevel);

  crit = 0;
  chemCoolDown = 0.3f;
  tiLeDropFi = kStarDropChance[attack];
  tiLeDropChem = kSlashDropChance[attack];
  // The thresholds are minimums, so a higher level keeps the lower perks: attack level 10 turns on
  // both of these.
  a5CritBoss = attack >= 5;
  a10MienBatRa = attack >= 10;

  dashCoolDown = 10;
  d5LossTarget = d5DropByDash = dash >= 5;
  // Written straight into the hero's component, while the other values stay here to be copied.
  ZekriMovScript->MaxSkillDash = dash >= 10;

  transCoolDown = 10;
  transTime = 5;
  t5SpeedTrans = transform >= 5;

  Life = 5;
  timeBV = kShieldTime[hp];
  if (lvBoss && hp >= 5) ++Life;

  k9DayManh = resistance >= 9;
  k10BoiNhanh = resistance >= 10;

  // The artifact bonuses come after the base values, which would otherwise overwrite them. On a
  // boss level with hp level 5 and A2 found, Life goes 5, 6, 7; A7 cuts the transformation
  // cooldown from 10 to 8.
  if (A2) ++Life;
  if (A7) transCoolDown = 8;

  saved::ensureLookDefaults();
}

void MainEventsLog::onStart() {
  acting = false;
  key = 0;
  pausing = false;
  isDashFill = isFiFill = isTransFill = isTrans2Fill = false;
  timeToEnemyXien = now();
  BlackSceneAnim = BlackScene->get<AnimationMachine>();
  if (!BlackSceneAnim)
    logError(whereabouts(), ": \"BlackScene\" has no AnimationMachine, so the level never fades in");

  // Added on top of what onCreate() worked out, so 7 becomes 9. It has to stay ahead of the
  // showCounter() call for Life below, or the HUD would show the old number.
  Life += 2;
  logInfo("+2 life");

  SnowObj->setActive(freezzLevel);
  if (freezzLevel) {
    freezzBorder->object().setActive(true);
    freezzing = true;
    // The meter starts at its full time. freezzPause is not touched here and is true by its
    // initializer.
    freezzControl = freezzTimeTo;
  }

  oldScroll = saved::levelProgress(currentLevel).read();
  newScroll = 0;
  // Done before the death count is read below, so that a first run finds its key in place.
  saved::ensureFirstRun(saved::deaths);
  coin = saved::gold.read();
  dM = saved::diamonds.read();
  chet = saved::deaths.read();
  showCounter(coin, *CoinText, *CoinText1);
  showCounter(dM, *DMText, *DMText1);
  showCounter(Life, *Life_bar, *Life_bar1);

  for (const Ref<Object>& board : {PauseCanvas, NoVideosCanvas, HoiSinhCanvas, FinishCavas, ShowUI})
    board->setActive(false);
  Trans1CoolDown->object().setActive(false);
  // This board is listed under FIELDS, not REQUIRED, so a level may lack it; the boards in the
  // loop above are used unchecked.
  if (SettingCanvas) SettingCanvas->setActive(false);

  // The jars enter themselves through BinhRegester(), and the delay leaves them time to do so. The
  // method is looked up by name, so renaming it means changing this string too.
  callAfter("XuLiBinh", 1);
}

}  // namespace game
