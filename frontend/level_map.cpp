// The level map's buttons, strips and enter button.
#include "frontend/level_map.h"

#include "core/level_leader.h"
#include "core/saved_keys.h"
#include "frontend/main_canvas.h"
#include "platform/describe.h"
#include "platform/store.h"
#include "platform/tween.h"

namespace game {

// Lets the player pick a level on the map and loads its scene. A first click on an open level
// marks it and passes its name to the enter button; a second click, or the enter button, loads it
// through one shared function. The manager keeps one choice per strip by clearing the buttons in
// its list before a new one is marked, and slides the strip to the furthest open level when shown.
// Stored progress below 0 means locked, and 0 or more is open with that many stars.
COMPONENT(LevelBtn) {
  FIELDS(LevelName, manager, VangSang, ImgStar, Lock, lvlNumb, Stars, atfOff, atfOn, BossLevel);
  STATE(Clicking, sao, Alist, Gm);
  OPERATIONS(Click, VaoChoi, Deselected);
}
COMPONENT(EnterBtn) {
  FIELDS(LoadingPanel);
  STATE(lvName, loading);
  OPERATIONS(Enter, ConfirmLv);
}
COMPONENT(MapManager) {
  FIELDS(mainCanvas, level, star0, star1, star2, star3, enterBtn, LoadingPanel, content, starText, atfText, lvMin,
         lvMax, target);
  STATE(maxedLevel, target1, fr);
  OPERATIONS(DiChuyenSlide, SlideLevel, LevelSelected, LockLevelSelected);
}

namespace {

void setActiveIfAlive(const Ref<Object>& object, bool active) {
  if (object) object->setActive(active);
}

void playFail() {
  if (Ref<MainCanvas> menu = MainCanvas::Instance()) menu->Play_Au_Click_Failse();
}

}  // namespace

bool enterLevelScene(const std::string& scene, const Ref<Object>& loadingPanel) {
  // Checked before the panel is shown or time is changed, so a refusal leaves the menu as it was.
  if (!LevelLeader::checkScene(scene, "the level map")) {
    playFail();
    return false;
  }
  setActiveIfAlive(loadingPanel, true);
  // A level never starts with time stopped, whatever a popup over the menu did.
  setTimeScale(1);
  loadScene(scene);
  return true;
}

void LevelBtn::onCreate() {
  const saved::IntKey key = saved::levelProgress(LevelName);
  if (!key.exists()) {
    // Level 1 starts open with no stars and the rest start locked. A key that exists is left
    // alone, so progress survives.
    key.write(LevelName == "1" ? 0 : -1);
    store().save();
  }
}

void LevelBtn::onEnable() { showArtifactMarks(); }

void LevelBtn::showArtifactMarks() {
  // Until artifact 3 is found, no artifact mark is touched on any button.
  if (saved::artifactFound(3).read() != 1) return;
  sao = saved::levelProgress(LevelName).read();
  if (BossLevel || sao < 0) return;
  for (int n = 1; n <= 8; ++n) {
    Alist[n] = saved::artifactLevel(n).read();
    // Slots run from 1 to 8, matching the artifact numbers; slot 0 stays unused. If two artifacts
    // name this level, the higher number decides the marks.
    if (Alist[n] != LevelName) continue;
    const bool found = saved::artifactFound(n).read() == 1;
    setActiveIfAlive(atfOn, found);
    setActiveIfAlive(atfOff, !found);
  }
}

void LevelBtn::onStart() {
  if (Ref<MainCanvas> menu = MainCanvas::Instance()) Gm = menu->GM;
  if (!BossLevel && lvlNumb) lvlNumb->text = LevelName;
  sao = saved::levelProgress(LevelName).read();
  if (BossLevel) {
    setActiveIfAlive(ImgStar, sao != -1);
    setActiveIfAlive(Lock, sao == -1);
    return;
  }
  if (sao == -1) {
    setActiveIfAlive(ImgStar, false);
    setActiveIfAlive(Lock, true);
    return;
  }
  setActiveIfAlive(ImgStar, true);
  setActiveIfAlive(Lock, false);
  // A count above 3 also gets the three-star picture.
  if (Stars && manager)
    Stars->sprite = sao == 0 ? manager->star0 : sao == 1 ? manager->star1 : sao == 2 ? manager->star2 : manager->star3;
}

void LevelBtn::Click() {
  Ref<MainCanvas> menu = MainCanvas::Instance();
  // Gm, copied from the menu in onStart, lets a locked level through.
  if (!Gm && sao == -1) {
    if (menu) menu->Play_Au_Click_Failse();
    if (manager) manager->LockLevelSelected();
    return;
  }
  if (Clicking) {
    if (menu) menu->Play_Au_Enter();
    VaoChoi();
    return;
  }
  if (menu) menu->Play_Au_Select();
  // This clears Clicking and the highlight on the listed buttons, this one included, so both are
  // set afterwards.
  if (manager) manager->LevelSelected(LevelName);
  setActiveIfAlive(VangSang, true);
  Clicking = true;
}

void LevelBtn::VaoChoi() { enterLevelScene("b" + LevelName, manager ? manager->LoadingPanel : Ref<Object>()); }

void LevelBtn::Deselected() {
  setActiveIfAlive(VangSang, false);
  Clicking = false;
}

void EnterBtn::Enter() {
  if (loading) return;
  const std::string scene = "b" + lvName;
  if (enterLevelScene(scene, LoadingPanel)) {
    // Set after success alone, so a refused scene can be tried again. It also guards lvName, which
    // now holds the full scene name: another press would turn "b5" into "bb5".
    loading = true;
    lvName = scene;
  }
}

std::string MapManager::problem() const {
  if (lvMax < lvMin) return R"("lvMax" is below "lvMin")";
  // Both ends count: levels 21 to 40 need 20 entries.
  if (static_cast<int>(target.size()) < lvMax - lvMin + 1)
    return R"("target" needs an entry for each level from "lvMin" to "lvMax")";
  return {};
}

void MapManager::deselectAll() {
  for (const Ref<LevelBtn>& button : level)
    if (button) button->Deselected();
}

void MapManager::onEnable() {
  deselectAll();
  if (enterBtn) enterBtn->object().setActive(false);
  int open = 0;
  for (int n = lvMin; n <= lvMax; ++n) {
    const saved::IntKey key = saved::levelProgress(std::to_string(n));
    if (key.exists() && key.read() >= 0) ++open;
  }
  // Turns the number of open levels into an index into target: with 21 to 25 open in a strip that
  // starts at 21, the count is 5 and the slide goes to target[4]. With none open it goes to the
  // first entry.
  maxedLevel = open > 0 ? open - 1 : 0;
  DiChuyenSlide(maxedLevel);
  if (Ref<MainCanvas> menu = mainCanvas ? mainCanvas : MainCanvas::Instance()) {
    // The 180 is 60 levels at three stars each; it is plain text here and does not follow the
    // menu's constants.
    if (starText) starText->text = std::to_string(menu->tongsao) + "/180";
    if (atfText) atfText->text = std::to_string(menu->tongAtf) + "/8";
  }
}

void MapManager::DiChuyenSlide(int i) {
  if (!content) return;
  if (i < 0 || i >= static_cast<int>(target.size())) {
    logError(whereabouts(), ": no slide target ", i, " among ", target.size());
    return;
  }
  // Starts from where the strip is now, so a slide begun midway does not jump.
  fr = content->object().localPosition().x;
  target1 = target[i];
  // The callback is given by name, so the string has to follow if SlideLevel is renamed.
  tweenValue(object(), {.from = fr, .to = target1, .seconds = kSlideSeconds, .easing = Easing::QuadOut,
                        .onValue = "SlideLevel"});
}

void MapManager::SlideLevel(float x) {
  if (!content) return;
  Vec3 position = content->object().localPosition();
  position.x = x;
  content->object().setLocalPosition(position);
}

void MapManager::LevelSelected(std::string lvName) {
  deselectAll();
  if (!enterBtn) return;
  enterBtn->object().setActive(true);
  enterBtn->lvName = std::move(lvName);
}

void MapManager::LockLevelSelected() {
  deselectAll();
  if (enterBtn) enterBtn->object().setActive(false);
}

}  // namespace game
