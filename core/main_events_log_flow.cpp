// The hub's level flow: the fade-in, control, pause, leaving, the action button, death and revives,
// and the finishes.
#include "core/ability_manager_ui.h"
#include "core/level_leader.h"
#include "core/main_events_log.h"
#include "core/saved_keys.h"
#include "hero/zekri_movement_script.h"
#include "platform/store.h"

namespace game {
namespace {

// A board without an animation is logged and the caller carries on, so a finish still saves and
// shows its boards. The board reference itself must be set.
void fire(const Ref<Object>& board, std::string_view trigger, const Component& asker) {
  if (const Ref<AnimationMachine> animator = board->get<AnimationMachine>())
    animator->fire(trigger);
  else
    logError(asker.whereabouts(), ": \"", board->path(), "\" has no AnimationMachine for \"", trigger, '"');
}

}  // namespace

// ---- The opening ----

void MainEventsLog::FadeIn() {
  RemoveControl();
  BlackScene->setActive(true);
  // Looked up once and kept for later fades.
  if (!BlackSceneAnim) BlackSceneAnim = BlackScene->get<AnimationMachine>();
  // Without its animation the screen would stay black with no way on.
  if (!BlackSceneAnim) return FadeInDone();
  BlackSceneAnim->fire("FadeIn");
}

void MainEventsLog::FadeInDone() { endFadeIn(true); }

// A variant of FadeInDone that opens no perk roulette. An argument of 0 is ignored and leaves the
// black screen up.
void MainEventsLog::FadeInDonelv1(int i) {
  if (i != 0) endFadeIn(false);
}

void MainEventsLog::endFadeIn(bool pickPerk) {
  // Both endings lead here, and only the first counts. A second would move the checkpoint and
  // could open the roulette again.
  if (played) return;
  played = true;
  BlackScene->setActive(false);
  // The intro walk lets go; what the player holds by now takes over.
  ZekriMovementScript& hero = *ZekriMovScript;
  hero.Btn_Left_bool = hero.BtnLeftTG;
  hero.Btn_Right_bool = hero.BtnRightTG;
  if (Ref<AbilityManagerUI> roulette = AbilityManagerUI::instance; pickPerk && roulette)
    roulette->EnableSlotAbility();
  GetControl();
  // The first checkpoint is wherever the hero stands when the fade ends, not where the level
  // placed him.
  hero.ActiveCheckpoint = hero.object().position();
}

// ---- Control ----

void MainEventsLog::RemoveControl() {
  // Both canvases go off here, whereas HideUI swaps the first for the second.
  PlayCanvas->setActive(false);
  ShowUI->setActive(false);
}

void MainEventsLog::GetControl() {
  if (finishing) return;  // Nothing gives the controls back over the finish board.
  // On a cold level each return of control starts with a full meter, including a resume that gives
  // control back.
  if (freezzLevel) {
    freezzControl = freezzTimeTo;
    freezzSlide->fill = 1;
  }
  PlayCanvas->setActive(true);
  ShowUI->setActive(false);
}

void MainEventsLog::StopPlayer() {
  RemoveControl();
  ZekriMovScript->StopMove();
}

void MainEventsLog::HideUI() {
  PlayCanvas->setActive(false);
  ShowUI->setActive(true);
}

void MainEventsLog::disableMove() { ZekriMovScript->StopMove(); }

// ---- Pause ----

bool MainEventsLog::mayPause() const {
  // Before the fade-in ends there is no control to give back, and a time scale of 0 means that
  // something else already holds the game still.
  if (!played || finishing || pausing || timeScale() == 0) return false;
  for (const Ref<Object>& board : {PauseCanvas, HoiSinhCanvas, GameOverCanvas, FinishCavas, LoadingPanel})
    if (board->switchedOn()) return false;
  // The settings board is the only optional one, hence its own null test.
  return !SettingCanvas || !SettingCanvas->switchedOn();
}

void MainEventsLog::Pause() {
  if (!mayPause()) return;
  // These three must be read before time stops and RemoveControl hides both canvases; read later,
  // Resume would restore a stopped game without controls.
  pauseFoundTimeScale = timeScale();
  pauseFoundControl = PlayCanvas->switchedOn();
  pauseFoundShowUI = ShowUI->switchedOn();
  Click_Sound_Play();
  setTimeScale(0);
  RemoveControl();
  PauseCanvas->setActive(true);
}

// Gives back what the pause found, so that it never restarts time or control under another board.
void MainEventsLog::Resume() {
  // Only an open pause board has fresh values to restore. While the settings board replaces it, a
  // resume does nothing.
  if (!PauseCanvas->switchedOn()) return;
  setTimeScale(pauseFoundTimeScale);
  if (pauseFoundControl) GetControl();
  // This has to follow GetControl, which switches ShowUI off.
  ShowUI->setActive(pauseFoundShowUI);
  Click_Sound_Play();
  PauseCanvas->setActive(false);
}

// Neither this nor BackToSetting touches the time scale, so the game stays stopped while the two
// boards change places.
void MainEventsLog::Setting() {
  Click_Sound_Play();
  PauseCanvas->setActive(false);
  if (SettingCanvas) SettingCanvas->setActive(true);
}

void MainEventsLog::BackToSetting() {
  Click_Sound_Play();
  if (SettingCanvas) SettingCanvas->setActive(false);
  PauseCanvas->setActive(true);
}

void MainEventsLog::Click_Sound_Play() { AudioSource_Click->play(); }

// ---- Leaving ----

void MainEventsLog::Restart() { leaveFor(sceneName()); }

void MainEventsLog::BackToMain() { leaveFor("Select"); }

// A nextLevel of 12 loads the scene "b12".
void MainEventsLog::NextLevel() { leaveFor("b" + nextLevel); }

// A scene that is not there is refused before anything changes, so the level goes on as it was.
void MainEventsLog::leaveFor(const std::string& scene) {
  if (!LevelLeader::Instance) {
    logError(whereabouts(), ": there is no scene loader, so \"", scene, "\" cannot be loaded");
    return AudioSource_Click_Failse->play();
  }
  if (!LevelLeader::checkScene(scene, whereabouts())) return AudioSource_Click_Failse->play();
  // Leaving from the pause board finds time at 0, and the next scene must not start stopped.
  setTimeScale(1);
  Click_Sound_Play();
  LoadingPanel->setActive(true);
  LevelLeader::Instance->LoadThisLevel(scene);
}

// ---- The action button ----

void MainEventsLog::ActiveIn(Ref<Object> target) {
  // The action button takes the place of the attack button until ActiveOut. The target is only
  // remembered here; ActiveThisTarget messages it on the press.
  acting = true;
  buttonActack->setActive(false);
  buttonAction->setActive(true);
  targetActive = target;
}

void MainEventsLog::ActiveInKey(Ref<Object> target) {
  acting = true;
  buttonActack->setActive(false);
  buttonActionKey->setActive(true);
  targetActive = target;
}

void MainEventsLog::ActiveThisTarget() {
  // The target can vanish between being offered and the press, so it is tested again here.
  if (!targetActive) {
    logError(whereabouts(), ": the action button has no target (it is gone or was never given)");
    return;
  }
  targetActive->sendExpectingReceiver("ActiveNow");
}

void MainEventsLog::ActiveOut() {
  buttonActack->setActive(true);
  // Either button may have been opened, by ActiveIn or ActiveInKey, so both are closed.
  buttonAction->setActive(false);
  buttonActionKey->setActive(false);
  acting = false;
}

// ---- Death and lives ----

void MainEventsLog::PlayerDied(std::string) {
  // BossPhase2 sets heroSafe, so a hit after the boss has fallen costs no life and counts no
  // death.
  if (heroSafe) return;
  // From 1 the counter goes to 0 and is shown. From 0 it would reach -1, so it is put back and the
  // label, already at 0, stays.
  if (--Life < 0)
    Life = 0;
  else
    showCounter(Life, *Life_bar, *Life_bar1);
  ++chet;
  // Saved at once, so that quitting after the death does not undo it or lose the gold.
  saved::gold.write(coin);
  saved::diamonds.write(dM);
  saved::deaths.write(chet);
  store().save();

  // The flags must go off along with the pictures: a fill still switched on would be redrawn from
  // its deadline in the next frame.
  isDashFill = isFiFill = isTransFill = isTrans2Fill = false;
  for (const Ref<UiPicture>& fill : {DashCoolDown, FiCoolDown, TransCoolDown, Trans2CoolDown}) fill->fill = 0;
  // Puts the buttons back as BienHinh(false) does, in case he died transformed.
  PlaySkillsCanvas->setActive(true);
  Trans1CoolDown->object().setActive(false);
}

void MainEventsLog::ComeBackCP() {
  saved::gold.write(coin);
  saved::diamonds.write(dM);
  store().save();
}

void MainEventsLog::HetMang() {
  // The method is called by its name, so renaming it means changing this string too; the same
  // holds for the other callAfter calls.
  callAfter("chuahoisinh", 0.7f);
  AudioSource_Event->play(AudioClip_3mang);
}

void MainEventsLog::chuahoisinh() {
  // The finish can come during the 0.7 wait after HetMang, so the state is checked when the board
  // is due.
  if (levelFinished || heroSafe) return;  // No revive or game-over board over a finish.
  // A boss level offers no revive. LanHs counts the revives left, free and paid together.
  if (lvBoss || LanHs <= 0) return ShowGameOver();
  mangchet->text = std::to_string(chet);
  if (freeReviveButton) freeReviveButton->setActive(!freeReviveUsed);
  HoiSinhCanvas->setActive(true);
}

void MainEventsLog::ShowGameOver() { GameOverCanvas->setActive(true); }

// The free revive is offered once a level.
void MainEventsLog::liveFree() {
  // The board must still be open: hoisinh closes it, so a second quick press is refused and takes
  // no further revive.
  if (!HoiSinhCanvas->switchedOn() || freeReviveUsed || LanHs <= 0) return AudioSource_Click_Failse->play();
  freeReviveUsed = true;
  revived();
}

void MainEventsLog::liveDm() {
  if (!HoiSinhCanvas->switchedOn() || LanHs <= 0 || dM < kDiamondRevivePrice)
    return AudioSource_Click_Failse->play();
  // Exactly the price is enough and leaves 0 diamonds. The payment is saved before the revive.
  dM -= kDiamondRevivePrice;
  saved::diamonds.write(dM);
  store().save();
  showCounter(dM, *DMText, *DMText1);
  revived();
}

void MainEventsLog::revived() {
  // Taken off first, because hoisinh logs what is left: with 2 before, the log says 1.
  --LanHs;
  hoisinh();
  TingTingDM();
}

void MainEventsLog::hoisinh() {
  logInfo("revives left: ", LanHs);
  HoiSinhCanvas->setActive(false);
  Life += 2;
  showCounter(Life, *Life_bar, *Life_bar1);
  // The hero is revived by message; this method itself only closes the board and adds the two
  // lives.
  ZekriMovScript->object().send("HoiSinhLuon");
}

void MainEventsLog::hoisinhroi() { HoiSinhCanvas->setActive(false); }

void MainEventsLog::nothanks() {
  Click_Sound_Play();
  HoiSinhCanvas->setActive(false);
}

// ---- Finishes ----

void MainEventsLog::Finish(int i) {
  if (levelFinished) return;  // He walks on past the gate and may touch another.
  // The two flags guard different things: finishing blocks pausing and the return of control,
  // while levelFinished blocks a second finish and the revive board.
  levelFinished = finishing = true;
  kieucong = i;
  // Stops the freeze meter, so the hero cannot freeze during the walk out.
  freezzLevel = false;
  lvText->text = lvTextShadow->text = currentLevel;
  const Ref<UiPicture> stars[] = {star1, star2, star3};
  // Two scrolls turn the first two stars gold. The range test also keeps n inside the array of
  // three.
  if (newScroll >= 1 && newScroll <= 3)
    for (int n = 0; n < newScroll; ++n) {
      stars[n]->sprite = goldStar;
      stars[n]->color = Color{1, 1, 1, 1};
    }
  // Saved before the delays, so closing the game during the closing animation keeps the result.
  SaveResuil();
  callAfter("FinishBusiness", i == 2 ? 6 : 2.5f);
}

void MainEventsLog::SaveResuil() {
  const saved::IntKey next = saved::levelProgress(nextLevel);
  // Only a missing or negative entry becomes 0; a next level already played with 2 scrolls keeps
  // its 2.
  if (!next.exists() || next.read() < 0) {
    next.write(0);
    store().save();
  }
  // Only a better result is written: 2 scrolls replace an earlier 1, but 1 never replaces 2.
  if (newScroll > oldScroll) {
    saved::levelProgress(currentLevel).write(newScroll);
    store().save();
  }
  saved::gold.write(coin);
  saved::diamonds.write(dM);
  store().save();
}

void MainEventsLog::FinishBusiness() {
  BlackScene->setActive(true);
  fire(BlackScene, "Hit", *this);
  callAfter("FinishBoard", 1);
}

void MainEventsLog::FinishBoard() {
  FinishCavas->setActive(true);
  // kieucong was kept by Finish, since this runs two delays later and callAfter passes no
  // argument.
  fire(FinishCavas, kieucong != 0 ? "Hit1" : "Hit", *this);
}

void MainEventsLog::FinishBoss() { callAfter("BossPhase2", 2); }

void MainEventsLog::BossPhase2() {
  if (finishing) return;
  RemoveControl();
  ZekriMovScript->StopMove();
  // This test must precede heroSafe, which would otherwise let him win after his last life.
  if (Life <= 0) return;  // He died with his last life: the death path goes on.
  finishing = heroSafe = true;
  freezzLevel = false;
  PlayCanvas->setActive(false);
  callAfter("BossPhase3", 5);
}

void MainEventsLog::BossPhase3() {
  // Finish may have run during the wait of 5. Whichever comes first saves and shows the board.
  if (levelFinished) return;
  levelFinished = true;
  SaveResuil();
  PlayCanvas->setActive(false);
  BlackScene->setActive(true);
  fire(BlackScene, "Hit", *this);
  FinishCavas->setActive(true);
  fire(FinishCavas, "Hit", *this);
}

}  // namespace game
