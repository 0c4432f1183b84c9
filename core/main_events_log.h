// The hub of a level.
#pragma once

#include "core/game.h"
#include "core/sound_picks.h"
#include "platform/animation.h"
#include "platform/ui.h"

namespace game {

class EffectController;
class HUDText;
class StarUI;
class ZekriMovementScript;

// The hub of a level: its counters, the values derived from saved upgrades, the HUD and the flow.
class MainEventsLog : public Component {
 public:
  static Ref<MainEventsLog> Instance() { return cachedOrFound(main); }

  void onCreate() override;
  void onStart() override;

  // Every counter is shown on two texts.
  static void showCounter(int value, UiLabel& text, UiLabel& twin);

  // ---- Level flow (main_events_log_flow.cpp) ----
  // The opening: the black screen fades, then the perk roulette opens and the player takes over.
  void FadeIn();
  void FadeInDone();
  void FadeInDonelv1(int i);  // 0: nothing; else the end of the fade without the roulette.
  // Taking control from the player and giving it back.
  void RemoveControl();
  void GetControl();
  void StopPlayer();
  void HideUI();
  void disableMove();
  // The pause board and its settings board.
  void Pause();
  void Resume();
  void Setting();
  void BackToSetting();
  void Click_Sound_Play();
  void BackToRebornBoard() { Click_Sound_Play(); }
  // Leaving the level, always through the loader.
  void Restart();
  void RestartNoAd2() { Restart(); }
  void BackToMain();
  void BackToMainNoAds() { BackToMain(); }
  void BackToMainNoAds2() { BackToMain(); }
  void NextLevel();
  // The action button, which stands in for the attack button near doors, levers and anchors.
  void ActiveIn(Ref<Object> target);
  void ActiveInKey(Ref<Object> target);
  void ActiveThisTarget();
  void ActiveOut();
  // Death, lives and revives.
  void PlayerDied(std::string s);
  void ComeBackCP();
  void HetMang();
  void chuahoisinh();
  void liveFree();
  void liveDm();
  void hoisinh();
  void hoisinhroi();
  void nothanks();
  void ShowGameOver();
  // The finish at a gate (0 exit gate, 1 other gate, 2 portal) and after a boss.
  void Finish(int i);
  void SaveResuil();
  void FinishBusiness();
  void FinishBoard();
  void FinishBoss();
  void BossPhase2();
  void BossPhase3();
  void EnemyDeath() {}  // The hero's kill report. It does nothing.
  void playerTiepDat() {}
  void AudioChange() {}
  void DapCuaEffect() {}

  static constexpr int kDiamondRevivePrice = 100;
  // Whether the pause board may open now: only while the level is being played.
  bool mayPause() const;
  bool played = false;         // The fade-in is over.
  bool levelFinished = false;  // A finish has run; it runs once.
  bool finishing = false;      // A finish is under way: no pause, and control is not given back.
  bool heroSafe = false;       // From the boss finish's second phase on, the hero cannot die.
  bool freeReviveUsed = false;
  float pauseFoundTimeScale = 1;  // What the pause board found, and gives back.
  bool pauseFoundControl = false, pauseFoundShowUI = false;
  Ref<Object> SettingCanvas, freeReviveButton;
  // The flow's sounds are among the event sounds below.
  // ---- end of level flow ----

  // The level.
  std::string currentLevel, nextLevel;  // Numbers as text; the first is also a key of the save file.
  bool lvBoss = false;
  bool ReoWhenCollected = false;  // Show the artifact marker even for one already found.
  Ref<ZekriMovementScript> ZekriMovScript;
  Ref<EffectController> effController;

  // Counters.
  int oldScroll = 0, newScroll = 0;  // Best stars so far; scrolls of this run.
  int dM = 0, coin = 0, Life = 0;
  int chet = 0;  // Deaths over all play.
  int key = 0;
  int LanHs = 2;     // Revives left.
  int kieucong = 0;  // The exit taken: 0 exit gate, 1 other gate, 2 portal.
  bool pausing = false;

  // Pickups and drops. Upper bounds are excluded.
  int maxGold = 0;
  int minCoinTo = 0, maxCoinTo = 0, minCoinNho = 0, maxCoinNho = 0, minDM = 0, maxDM = 0;
  float tiLeDropFi = 0, tiLeDropChem = 0;  // Percent chance of a money bag: star kill, slash kill.
  std::vector<Ref<Object>> binhList;       // The jars in the gold lottery.

  // What the hero and the enemies copy when they start.
  int crit = 0;
  float dashCoolDown = 0, chemCoolDown = 0, transCoolDown = 0, transTime = 0;
  float timeBV = 0;  // Shield time.
  float explorRadiusContact = 0;
  int ThanKinhRate = 30;      // Percent of enemies with a crazed voice.
  int DashChetRateKeu = 100;  // Percent of dash kills that cry out.

  // Artifacts found, perks picked in this level, and perks of the upgrade trees.
  bool A2 = false, A3 = false, A7 = false;
  bool G2 = false, Xuyen1 = false, A6 = false, A10 = false;
  bool a5CritBoss = false, a10MienBatRa = false, d5LossTarget = false, d5DropByDash = false;
  bool t5SpeedTrans = false, k9DayManh = false, k10BoiNhanh = false;

  // The freeze meter of cold levels, in seconds.
  bool freezzLevel = false, freezzing = false, freezzPause = true;
  float freezzTimeTo = 0, freezzControl = 0;

  // The four cooldown fills: on, deadline, duration.
  bool isDashFill = false, isFiFill = false, isTransFill = false, isTrans2Fill = false;
  float timeDashFill = 0, timeFiFill = 0, timeTransFill = 0, timeTrans2Fill = 0;
  float dtime = 0, ftime = 0, ttime = 0, t2time = 0;
  float timeToEnemyXien = 0;

  // The action button stands in for the attack button and operates `targetActive`.
  bool acting = false;
  Ref<Object> targetActive;
  Ref<Object> buttonActack, buttonAction, buttonActionKey;

  // Templates.
  Ref<Object> LevelLeaderObj, QuaBoomObj, TuiTienObj, tuiTienBeObj, MatCheo, NoBomIcon;

  // Boards and HUD.
  Ref<Object> PlayCanvas, PlaySkillsCanvas, PlayAllSkills, PauseCanvas, HoiSinhCanvas, GameOverCanvas;
  Ref<Object> NoVideosCanvas, FinishCavas, LoadingPanel, ShowUI, BlackScene, SnowObj, AtfWarning;
  Ref<AnimationMachine> BlackSceneAnim;
  Ref<UiLabel> Life_bar, Life_bar1, CoinText, CoinText1, DMText, DMText1, mangchet, lvText, lvTextShadow;
  Ref<UiPicture> Trans1CoolDown, Trans2CoolDown, DashCoolDown, FiCoolDown, TransCoolDown;
  Ref<UiPicture> freezzBorder, freezzSlide, KeyUi, star1, star2, star3;
  Sprite goldStar;

  // ---- Economy, HUD and meters: main_events_log_economy.cpp and main_events_log_hud.cpp ----
  void onFrame() override;
  std::string problem() const;

  // Counters; each shows its new value on its two texts.
  void AnTien(int t, Ref<Object> p);  // t: 0 a small amount, 1 a big one.
  void AnDM(Ref<Object> p);
  void AnMau();
  void An2Mau();
  void AnScroll();
  void TruPhiSum(int i);  // Pays i gold; the caller checks the balance.
  void AnKey();
  void XaKey();
  void NoKey();
  void HienAtfWarning();

  // Money bags of killed enemies, and the gold hidden in jars.
  void RoiTuiTien(Vec3 Postr, bool chetdash);  // chetdash: killed by the sword, not by a star.
  void BinhRegester(Ref<Object> binh);
  void XuLiBinh();

  // The skill buttons drain and refill with their cooldowns.
  void DashCoolDownFill(float t);
  void ChemCoolDownFill(float t);
  void FiCoolDownFill(float t);
  void TransCoolDownFill(float t);
  void Trans2CoolDownFill(float t);
  void UpdateValue1(float cool);
  void UpdateValue2(float cool);
  void UpdateValue3(float cool);
  void UpdateValue4(float cool);
  void BienHinh(bool xuoi);  // True as the transformation starts, false as it ends.
  void RemoveSkillsButton();
  void GetSkillsButton();
  void CritHUD(Vec3 p);
  void CritHUDX(Vec3 p);

  // The freeze meter of cold levels.
  void SuoiAmIn();
  void SuoiAmOut();
  void resumeFreezing();  // Out of a warm place on a cold level: the meter drains again.
  void TiengLua();
  void BDLanh();

  // Sounds that enemies and gadgets ask for.
  void EnemyChemK();
  void EnemyChem();
  void EnemyXienKK();
  void EnemyXienKG();
  void SetGiat(Vec3 p);
  void DapCanGat();
  void TingTingG();
  void TingTingDM();

  // The free spin of the perk roulette.
  void Get1AbiFree();

  Ref<HUDText> HUDOut, HUDCrit;  // Currency pops; the critical label.
  Ref<StarUI> starUI;
  Ref<Speaker> AudioSource_Event, AudioSource_Ting, AudioSource_SetGiat, AudioSource_EnemyXien;
  Ref<Speaker> AudioSource_EnemyChem, AudioSource_Click, AudioSource_Click_Failse, AudioSource_Key;
  Ref<Speaker> AudioSource_CanGat;
  Sounds AudioClip_EnemyXienkk, AudioClip_EnemyXienkg, AudioClip_EnemyChem, AudioClip_EnemyChemK,
      AudioClip_Set;
  Sound AudioClip_3mang, tingtingDm, tingtingG, AudioClip_AnKey, AudioClip_NoKey;

  // The fields and operations above, for the class's description.
  static void describeEconomyAndHud(ClassInfo& table);
  // ---- End of economy, HUD and meters ----

 private:
  Routine dropMoneyBag(Vec3 at);
  void stepFreezeMeter();

  void KhoiTao();
  void GetInfoAtf();
  void GetInfoUpgrage();
  // Level flow.
  void endFadeIn(bool pickPerk);
  void leaveFor(const std::string& scene);
  void revived();

  static inline Ref<MainEventsLog> main;
};

}  // namespace game
