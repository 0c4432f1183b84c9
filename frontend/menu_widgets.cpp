// The menu's small widgets.
#include "frontend/menu_widgets.h"

#include "core/saved_keys.h"
#include "frontend/main_canvas.h"
#include "platform/describe.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/store.h"

namespace game {

// Gives the menu its small independent parts, which mostly switch objects on and off or adjust a
// size at the start. The music toggle keeps its flag, picture, speaker volume and stored setting
// in step; the world art and the totals are refreshed each time their object is enabled. Missing
// objects are skipped by a shared helper, so a widget may be only partly filled in.
COMPONENT(MainPanelSellect) {
  FIELDS(mOn, mOff, musicOnOffImage, MusicTheme);
  STATE(musicOn);
  OPERATIONS(MusicOnOff);
}
COMPONENT(StoryCanvas) { FIELDS(map1, map2, map3, map4); }
COMPONENT(PlayButtonRatioFix) { FIELDS(playButtonMain); }
COMPONENT(IPadRatio) {}
COMPONENT(HideObj) {
  FIELDS(TimeToHide, ShowDelayTime, NextObj);
  OPERATIONS(Hide, ShowNext);
}
COMPONENT(ShowAndHide) {
  FIELDS(Show, Hide);
  OPERATIONS(ShowAndHideNow, HideAndShowNow);
}
COMPONENT(ShowStarAndAtf) { FIELDS(mainCanvas, starText, atfText); }
COMPONENT(TogglePanel) {
  FIELDS(toggleStar, toggleSkillPoint, toggleAtf);
  OPERATIONS(HireAll, ShowToggleStar, ShowToggleSkillPoint, ShowToggleATF);
}
COMPONENT(MainBtn) {
  FIELDS(ShowItem, HireItems);
  OPERATIONS(HireAndShow);
}
COMPONENT(PlayAudioSource) {
  FIELDS(SoundSource);
  OPERATIONS(PlayAudio);
}

namespace {

void setActiveIfAlive(const Ref<Object>& object, bool active) {
  if (object) object->setActive(active);
}

float screenAspect() {
  Ref<Camera> camera = mainCamera();
  // Without a camera, the fixed screen size supplies the ratio.
  return camera ? camera->aspect() : kScreenSize.x / kScreenSize.y;
}

}  // namespace

void setAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& object : objects) setActiveIfAlive(object, active);
}

void MainPanelSellect::show(bool on) {
  musicOn = on;
  if (musicOnOffImage) musicOnOffImage->sprite = on ? mOn : mOff;
  // Muting sets the speaker's volume to 0 and does not stop it.
  if (MusicTheme) MusicTheme->volume = on ? kMusicVolume : 0;
}

void MainPanelSellect::onStart() {
  saved::ensureFirstRun(saved::musicOn);
  show(saved::musicOn.read() == 1);
}

void MainPanelSellect::MusicOnOff() {
  const bool on = !musicOn;
  show(on);
  // The toggle sets the master volume as well as the theme's, so switching music off silences the
  // other sounds too. Starting the panel leaves the master volume alone.
  setMasterVolume(on ? 1 : 0);
  saved::musicOn.write(on ? 1 : 0);
  store().save();
}

void StoryCanvas::onEnable() {
  auto open = [](const char* level) {
    const saved::IntKey key = saved::levelProgress(level);
    return key.exists() && key.read() >= 0;
  };
  // Worlds 2 and 3 begin at levels 21 and 41. The furthest is tested first, since level 21 is
  // normally open too when 41 is.
  const int world = open("41") ? 3 : open("21") ? 2 : 1;
  setActiveIfAlive(map1, world == 1);
  setActiveIfAlive(map2, world == 2);
  setActiveIfAlive(map3, world == 3);
  setActiveIfAlive(map4, false);
}

float PlayButtonRatioFix::insetFor(float aspect) {
  constexpr std::pair<float, float> kInsets[] = {{1.78f, 0}, {1.91f, 20}, {2.057f, 30}, {2.12f, 35}, {2.17f, 40}};
  // The limits must stay in rising order, because the first one that fits wins. A ratio of 2.0
  // passes 1.78 and 1.91 and stops at 2.057, giving 30; above 2.17 the result is 42.
  for (const auto& [upTo, inset] : kInsets)
    if (aspect <= upTo) return inset;
  return 42;
}

void PlayButtonRatioFix::onStart() {
  if (!playButtonMain) return;
  const float inset = insetFor(screenAspect());
  // The left edge moves right and the right edge left, by the inset each.
  playButtonMain->size.x -= 2 * inset;
}

void IPadRatio::onStart() {
  // A 4:3 screen, about 1.33, is scaled down; 16:10, at 1.6, is not.
  if (screenAspect() <= 1.58f) object().setLocalScale({0.9f, 0.9f, 1.5f});
}

void HideObj::onEnable() { callAfter("Hide", TimeToHide); }

void HideObj::Hide() {
  // The delay counts from the hiding: with TimeToHide 3 and ShowDelayTime 2, the next object
  // appears about 5 seconds after this one was enabled.
  callAfter("ShowNext", ShowDelayTime);
  object().setActive(false);
}

void HideObj::ShowNext() { setActiveIfAlive(NextObj, true); }

void ShowAndHide::ShowAndHideNow() {
  // The order matters for an object in both lists: here it ends hidden, in HideAndShowNow it ends
  // shown.
  setAllActive(Show, true);
  setAllActive(Hide, false);
}

void ShowAndHide::HideAndShowNow() {
  setAllActive(Hide, false);
  setAllActive(Show, true);
}

void ShowStarAndAtf::onEnable() {
  if (!mainCanvas) return;
  // Shows the totals the menu counted when it was created; nothing is recounted here.
  if (starText) starText->text = std::to_string(mainCanvas->tongsao) + "/180";
  if (atfText) atfText->text = std::to_string(mainCanvas->tongAtf) + "/8";
}

void TogglePanel::HireAll() {
  setActiveIfAlive(toggleStar, false);
  setActiveIfAlive(toggleSkillPoint, false);
  setActiveIfAlive(toggleAtf, false);
}

void TogglePanel::ShowToggleStar() {
  // Clearing all three first keeps at most one toggle lit.
  HireAll();
  setActiveIfAlive(toggleStar, true);
}

void TogglePanel::ShowToggleSkillPoint() {
  HireAll();
  setActiveIfAlive(toggleSkillPoint, true);
}

void TogglePanel::ShowToggleATF() {
  HireAll();
  setActiveIfAlive(toggleAtf, true);
}

void MainBtn::HireAndShow() {
  setAllActive(ShowItem, true);
  // Hiding comes last, so an object in both lists ends hidden.
  setAllActive(HireItems, false);
}

}  // namespace game
