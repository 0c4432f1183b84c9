// The ordinary and golden throwing stars, and the pool that hands them out.
#include "hero/throwing_star.h"

#include <cmath>

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "core/my_utilities.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Each star looks ahead with a ray as long as its next move, then either strikes what the ray
// meets or advances. An ordinary star ends its flight on a strike unless it may still pierce; a
// golden one homes on the point given by SetTarget and ends through An(), which clears the targets
// of both golden stars. The stars are reused, so onEnable renews the lifetime at each switching
// on, while onStart looks up the camera, effects and direction that onStep depends on. The pool
// only picks the next star and leaves switching it on to its caller.
ENUM(FiTieu::DirFly, "Left", "Right");

COMPONENT(FiTieu) {
  FIELDS(dirF, maxSpeed, layer, maxLifeTime);
  STATE(mainCam, dir, timeToLife, effectScript, Xuyen, target);
}

COMPONENT(FiTieuGolden) {
  FIELDS(dirF, maxSpeed, layer, maxLifeTime);
  STATE(mainCam, dir, timeToLife, effectScript, target, targetEnemyObj, killStyle);
  OPERATIONS(SetTarget, An);
}

COMPONENT(FiTieuPool) {
  FIELDS(FiL, FiR);
  REQUIRED(CritFiL, CritFiR);
  STATE(l, r);
  OPERATIONS(GetFiL, GetFiR);
}

namespace {

constexpr float kReachFromCamera = 25;  // Stars go off this far to either side of the camera rig.

Vec2 directionOf(FiTieu::DirFly fly) { return {fly == FiTieu::DirFly::Left ? -1.f : 1.f, 0}; }

// Only the horizontal distance counts: with the camera at x 4, a star at x 30 is 26 away and out,
// at whatever height.
bool outOfReach(const Object& star, const Object& camera) {
  return std::abs(star.position().x - camera.position().x) > kReachFromCamera;
}

bool isPierceable(const std::string& tag) { return tag == "Enemy" || tag == "EnemyBV" || tag == "LinhXuong"; }

// What a star does to what it hits, by its tag: "Hit" with the point and the effect that suits it.
void strikeByTag(Object& thing, Vec2 p, EffectController& board) {
  // The order of the cases matters for the message: a "PL" thing returns before any "Hit" is sent
  // and gets the effect alone, while a tag that is not listed gets both the "Hit" and ToeDat.
  const std::string& tag = thing.tag();
  if (tag == "PL") return board.ToeDat(p);
  if (tag == "Wall") {
    board.ToeDat(p);
    thing.send("Hit", p);
    return;
  }
  thing.send("Hit", p);
  if (tag == "Enemy" || tag == "Thit")
    board.ToeMau(p);
  else if (tag == "EnemyBV")
    board.ToeKhoiDen(p);
  else if (tag == "LinhXuong")
    board.ToeManhXuong(p);
  else if (tag == "Metal" || tag == "Trap" || tag == "Trap2" || tag == "TrapTranhBv")
    board.ToeLua(p);
  else if (tag == "KhienSat" || tag == "Wood")
    board.ToeGo(p);
  else if (tag == "ThungGo")
    board.ToeThungGo(thing.position().xy());
  else if (tag == "Su")
    board.ToeSu(p);
  else if (tag == "Ong")
    board.ToeMauXanh(p);
  else
    board.ToeDat(p);
}

Value referenceTo(Ref<Object> object) { return Ref<Entity>(object); }

Ref<Object> nextInTurn(const std::vector<Ref<Object>>& stars, int& next) {
  if (stars.empty()) return {};
  // The index wraps on the way in, so it may rest one past the end: three stars give 0, 1, 2 and
  // leave 3, which the fourth call turns back to 0. The same test covers a list that has become
  // shorter.
  if (next >= std::ssize(stars) || next < 0) next = 0;
  return stars[next++];
}

}  // namespace

void FiTieu::onEnable() {
  timeToLife = now() + maxLifeTime;
  // This only ever switches piercing on; a star that has it keeps it for later flights.
  if (MainEventsLog::Instance()->Xuyen1) Xuyen = true;
  // Without this, a reused star would fly through the enemy it pierced last time and could pierce
  // nobody new.
  target = nullptr;
}

void FiTieu::onStart() {
  mainCam = ZekriMovementScript::Instance()->proCam->object();
  effectScript = EffectController::Instance();
  dir = directionOf(dirF);
}

void FiTieu::onStep() {
  // The same distance serves the ray and the move, so nothing on the way is skipped: at speed 10
  // and a step of 0.02 s both cover 0.2 units.
  const float distance = maxSpeed * frameTime();
  // The enemy already pierced is passed through, so the ray still finds whatever lies behind it.
  const Ref<Object> pierced = target;
  const auto passes = [&](const Shape& shape) { return pierced && &shape.object() == pierced.get(); };
  if (const std::optional<Hit> hit = castRay(object().position().xy(), dir, distance, layer, passes))
    if (!strike(*hit)) return;

  object().moveBy(Vec3{dir * distance});
  if (outOfReach(object(), *mainCam) || now() > timeToLife) object().setActive(false);
}

bool FiTieu::strike(const Hit& hit) {
  Object& thing = hit.object();
  strikeByTag(thing, hit.point, *effectScript);
  // The empty target is what limits piercing to one enemy: the second one struck finds it set and
  // ends the flight. The tag is read again after the "Hit", so an enemy that changes its tag when
  // struck may stop the star.
  if (Xuyen && !target && isPierceable(thing.tag())) {
    target = thing;
    return true;
  }
  object().setActive(false);
  return false;
}

// Unlike the ordinary star, this one leaves its target alone here, so that a SetTarget made before
// the star is switched on still holds.
void FiTieuGolden::onEnable() { timeToLife = now() + maxLifeTime; }

void FiTieuGolden::onStart() {
  mainCam = ZekriMovementScript::Instance()->proCam->object();
  effectScript = EffectController::Instance();
  dir = directionOf(dirF);
}

void FiTieuGolden::SetTarget(Ref<Object> ene, Ref<Object> target1, int kStyle) {
  target = target1;
  targetEnemyObj = ene;
  killStyle = kStyle;
}

void FiTieuGolden::An() {
  // targetEnemyObj and killStyle keep their old values, which does no harm because strikeEnemy
  // reads them only when there is a target.
  const ZekriMovementScript& hero = *ZekriMovementScript::Instance();
  for (const Ref<FiTieuGolden>& golden : {hero.FiGL, hero.FiGR})
    if (golden) golden->target = nullptr;
  object().setActive(false);
}

// The ray keeps to the star's own direction, even while it homes on a target above or below.
void FiTieuGolden::onStep() {
  const float distance = maxSpeed * frameTime();
  const Vec2 here = object().position().xy();
  if (const std::optional<Hit> hit = castRay(here, dir, distance, layer)) {
    Object& thing = hit->object();
    if (thing.tag() == "Enemy")
      strikeEnemy(thing, hit->point);
    else
      strikeOther(thing, hit->point);
    // A finishing strike has switched the star off through An(). After a blow at an enemy in the
    // way it is still on and has not moved, and must reach the test below, or it could hang there
    // for good.
    if (!object().switchedOn()) return;
  } else {
    // Without a target it flies straight on like an ordinary star. In both cases the depth z stays
    // as it was.
    const Vec2 next = target ? moveTowards(here, target->position().xy(), distance) : here + dir * distance;
    object().setPosition({next, object().position().z});
  }
  if (outOfReach(object(), *mainCam) || now() > timeToLife) An();
}

// An enemy in front of the target takes a blow in every step until the way is clear.
void FiTieuGolden::strikeEnemy(Object& enemy, Vec2 p) {
  // With no point to home on, the blow is "DashOver" whatever killStyle was left from an earlier
  // throw.
  if (!target) {
    enemy.send("DashOver");
    effectScript->ToeMau(p);
    return An();
  }
  if (&enemy != targetEnemyObj.get()) {
    enemy.send("HitFiDao", referenceTo(enemy));
    effectScript->ToeMau(p);
    return;
  }
  // A local copy, because the enemy's answer to the message may lead to An() or SetTarget and
  // change the member, while the effects below still need the point.
  const Ref<Object> point = target;
  if (killStyle == 1)
    enemy.send("DashOver");
  else
    enemy.send("HitFiDao", referenceTo(point));
  effectScript->ToeMau(p);
  if (point) {
    if (killStyle == 1)
      effectScript->KiemToe(point);
    else
      effectScript->KiemCam(point);
  }
  An();
}

void FiTieuGolden::strikeOther(Object& thing, Vec2 p) {
  if (thing.tag() == "Thit") {
    const Ref<Object> point = target;
    // Without a target the message still goes out, carrying an empty reference; only the KiemCam
    // effect is left out.
    thing.send("HitFiDao", referenceTo(point));
    effectScript->ToeMau(p);
    if (point) effectScript->KiemCam(point);
  } else {
    strikeByTag(thing, p, *effectScript);
  }
  An();
}

void FiTieuPool::onStart() { l = r = 0; }

Ref<Object> FiTieuPool::GetFiL() { return nextInTurn(FiL, l); }

Ref<Object> FiTieuPool::GetFiR() { return nextInTurn(FiR, r); }

// Returns the first fault found, or an empty text. Empty slots are passed over, so a turn that
// falls on one hands out an empty reference.
std::string FiTieuPool::problem() const {
  for (const auto& [name, stars] : {std::pair{"FiL", &FiL}, {"FiR", &FiR}})
    for (std::size_t i = 0; i < stars->size(); ++i)
      if ((*stars)[i] && !(*stars)[i]->get<FiTieu>())
        return joinText('"', name, "\" ", i, " (", (*stars)[i]->name(), ") has no FiTieu");
  for (const auto& [name, golden] : {std::pair{"CritFiL", &CritFiL}, {"CritFiR", &CritFiR}})
    if (*golden && !(*golden)->get<FiTieuGolden>()) return joinText('"', name, "\" has no FiTieuGolden");
  return {};
}

}  // namespace game
