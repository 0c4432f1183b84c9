// The enemies' shared steps: sleeping, walking, seeing, striking, taking hits, blasts and the voice.
#include "enemies/common/enemy_kit.h"

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"

namespace game::kit {

// Gives the enemies their steps as free functions that keep no state: fields come in by reference,
// and the timers among them are moments compared with now(). Strikes at the hero go through
// rayMeetsHero before his shield and dash are looked at, and blasts reach other objects as the
// message "Exp". Effects, the hero and the voice bank are fetched through their Instance() when
// needed.
bool farFromHero(float x, float heroX) { return x < heroX - kWakeBand || x > heroX + kWakeBand; }

void fallAsleep(Ref<Body> body, AnimationMachine& anim) {
  if (body) body->setKind(Body::Kind::Kinematic);
  anim.setEnabled(false);
  anim.object().setActive(false);
}

// Undoes fallAsleep in reverse order: the sprite's object is active again before its animation is
// enabled, and the body moves only after that.
void wakeUp(Ref<Body> body, AnimationMachine& anim) {
  anim.object().setActive(true);
  anim.setEnabled(true);
  if (body) body->setKind(Body::Kind::Dynamic);
}

bool heroInTerritory(Vec2 hero, float outLx, float outRx, float selfY) {
  // Height is limited only upward: for an enemy at y 2, a hero at 31 is inside and one at 32 is
  // not, while a hero far below still counts.
  return hero.x > outLx && hero.x < outRx && hero.y < selfY + 30;
}

bool facesRight(const Object& sprite) { return sprite.localScale().x > 0; }

void turn(Object& sprite, Vec3 originalScale, Vec2& dir, bool right) {
  // The facing is stored as the sign of the x scale, which facesRight reads back, so
  // `originalScale.x` has to be positive.
  sprite.setLocalScale({right ? originalScale.x : -originalScale.x, sprite.localScale().y, 1});
  dir = {right ? 1.f : -1.f, 0};
}

void faceToward(Object& sprite, Vec3 originalScale, Vec2& dir, float selfX, float targetX) {
  if (facesRight(sprite) && selfX > targetX) turn(sprite, originalScale, dir, false);
  if (!facesRight(sprite) && selfX < targetX) turn(sprite, originalScale, dir, true);
}

void stepTowardX(Object& self, float targetX, float speed) {
  const Vec3 at = self.position();
  self.setPosition({approach(at.x, targetX, speed * frameTime()), at.y, at.z});
}

void stepToward(Object& self, Vec3 point, float speed) {
  const Vec3 at = self.position(), way = point - at;
  const float length = way.length(), step = speed * frameTime();
  // Landing on the point when it is within one step prevents overshooting, and also a division by
  // zero when already there. Otherwise, at distance 5 with a step of 2, two fifths of the way are
  // covered.
  self.setPosition(length <= step ? point : at + way * (step / length));
}

Ref<Object> nextInnerPoint(const Ref<Object>& target, const Ref<Object>& inL, const Ref<Object>& inR, float x,
                           bool facingRight, InnerPointRule rule) {
  const float left = inL->position().x, right = inR->position().x;
  if (target == inL) return x <= left ? inR : inL;
  if (target == inR) return x >= right ? inL : inR;
  // Reached when the target is neither inner point, as during a chase. TwoBranch keeps such a
  // target; the other rule returns to the patrol by position, and between the points by facing.
  if (rule == InnerPointRule::TwoBranch) return target;
  if (x <= left) return inR;
  if (x >= right) return inL;
  return facingRight ? inR : inL;
}

Ref<Object> innerPointToward(float heroX, float selfX, const Ref<Object>& inL, const Ref<Object>& inR) {
  return heroX > selfX ? inR : inL;
}

void enterWalkPhase(bool& working, float& timeMaster, float timeWork, AnimationMachine& anim) {
  working = true;
  // `timeMaster` is the end of the phase being entered; the caller compares it with now() to start
  // the next one.
  timeMaster = now() + timeWork;
  anim.setBool("Idle", false);
}

void enterStandPhase(bool& working, float& timeMaster, float seconds, AnimationMachine& anim) {
  working = false;
  timeMaster = now() + seconds;
  anim.setBool("Idle", true);
}

std::optional<Hit> rayMeetsHero(Vec2 from, Vec2 dir, float length, Layers layers) {
  std::optional<Hit> hit = castRay(from, dir, length, layers);
  // A hit on anything else counts as not seeing him, so an obstacle on these layers hides the
  // hero.
  if (hit && hit->tag() == "Player") return hit;
  return std::nullopt;
}

bool losesSight(const SightLoss& rules, Vec2 from, const ZekriMovementScript& hero, Layers layers) {
  // During a dash the line cast is skipped, so an obstacle in between does not lose him then; the
  // wall cling is tested in either case.
  if (hero.dashing) {
    if (rules.dashing == SightLoss::Dashing::LostWhenGrounded && hero.IsGrounded) return true;
  } else if (rules.lineCast) {
    const std::optional<Hit> hit = castLine(from, hero.object().position().xy(), layers);
    if (hit && hit->tag() != "Player") return true;
  }
  return rules.wallClingLoses && hero.WallTouch;
}

// Keeps the window's width where it can. With limits 0 and 20, width 6, detect 1 and place 2, a
// centre of 10 gives 7 to 13, but a centre of 3 would start at 0 and is moved to 2 to 8. A width
// of 19 fits neither way, so with squeeze 2 both ends are pinned, at 2 and 18, and the width
// shrinks.
std::pair<float, float> recentredWindow(float outLx, float outRx, float centreX, float width,
                                        const WindowMargins& m) {
  float left = centreX - width / 2, right = centreX + width / 2;
  auto pinBoth = [&] {
    left = outLx + m.squeeze;
    right = outRx - m.squeeze;
  };
  if (left <= outLx + m.detect) {
    left = outLx + m.place;
    right = left + width;
    if (right >= outRx - m.detect) pinBoth();
  }
  if (right >= outRx - m.detect) {
    right = outRx - m.place;
    left = right - width;
    if (left <= outLx + m.detect) pinBoth();
  }
  return {left, right};
}

void recentreWindow(Object& inL, Object& inR, const Object& outL, const Object& outR, float centreX, float width,
                    const WindowMargins& margins) {
  const auto [left, right] = recentredWindow(outL.position().x, outR.position().x, centreX, width, margins);
  inR.setPosition({right, inR.position().y, 0});
  inL.setPosition({left, inL.position().y, 0});
}

Blow strikeHero(Vec2 from, Vec2 dir, float length, Layers layers, Wound wound) {
  const std::optional<Hit> hit = rayMeetsHero(from, dir, length, layers);
  if (!hit) return Blow::Missed;
  ZekriMovementScript& hero = *ZekriMovementScript::Instance();
  // The shield is tested before the dash, so a hero who has both gives sparks. stabIfExposed
  // treats the two alike and shows nothing.
  if (hero.BVed) {
    EffectController::Instance()->ToeLua(hit->point);
    return Blow::Sparks;
  }
  if (hero.dashing) return Blow::Passed;
  EffectController::Instance()->ToeMau(hit->point);
  if (wound == Wound::Shot)
    hero.ZekriBiBan();
  else
    hero.ZekriBiXien();
  return Blow::Stabbed;
}

Blow stabIfExposed(Vec2 from, Vec2 dir, float length, Layers layers) {
  const std::optional<Hit> hit = rayMeetsHero(from, dir, length, layers);
  if (!hit) return Blow::Missed;
  ZekriMovementScript& hero = *ZekriMovementScript::Instance();
  if (hero.BVed || hero.dashing) return Blow::Passed;
  EffectController::Instance()->ToeMau(hit->point);
  hero.ZekriBiXien();
  return Blow::Stabbed;
}

// A negative threshold never succeeds, and one of 99 or more always does.
bool criticalRoll(int threshold) { return threshold >= randomInt(0, 99); }

bool swordDamageDue(float& timeBiChem, float gap) {
  // A refused hit leaves the time alone, so quick blows do not extend the gap: with a gap of 0.3,
  // blows at 1.0, 1.2 and 1.4 count at 1.0 and 1.4. A true result uses up the gap, so the caller
  // should ask only when it will apply the damage.
  if (now() <= timeBiChem + gap) return false;
  timeBiChem = now();
  return true;
}

bool dashInFront(Vec2 point, float selfX, bool facingRight) {
  return facingRight ? point.x > selfX : point.x < selfX;
}

void dazzle(bool& matting, float& mattingTime, float seconds, AnimationMachine& anim, const Object& emoteAnchor) {
  matting = true;
  // This is when the dazzle should end; the caller has to watch for it and clear the flag.
  mattingTime = now() + seconds;
  anim.setBool("Matting", true);
  anim.fire("Mat");
  if (const Ref<Object> emote = loadTemplate("BieuCam/Cham Hoi"))
    copyObject(*emote, emoteAnchor.position()).destroy(1);
}

void flingBack(Body& body, float x, bool facingRight, float outLx, float outRx, float bienDo, float force,
               FlingLimit limit) {
  // The strictest limit needs half a unit of room at both ends, and the `bienDo` test below still
  // applies to the end he is flung toward. With `outLx` 0 and `bienDo` 2, an enemy facing right is
  // pushed at x 3 but not at 1.5.
  if (limit == FlingLimit::InsideMargins && !(x > outLx + 0.5f && x < outRx - 0.5f)) return;
  if (facingRight) {
    if (limit == FlingLimit::None || x >= outLx + bienDo) body.push({-force, 0});
  } else {
    if (limit == FlingLimit::None || x <= outRx - bienDo) body.push({force, 0});
  }
}

void clampInsideLimits(Object& self, float outLx, float outRx, float margin) {
  const Vec3 at = self.position();
  if (at.x <= outLx + margin)
    self.setPosition({outLx + margin, at.y, 0});
  else if (at.x >= outRx - margin)
    self.setPosition({outRx - margin, at.y, 0});
}

void takeWitchShield(bool& BVed, Object& self, const Ref<Object>& anchor, Ref<Emitter>& bvPar,
                     Ref<Object>& parTG) {
  BVed = true;
  // Flag and tag are set before the aura is looked for, so the shield holds even when there is no
  // template or anchor to show it.
  self.setTag("EnemyBV");
  const Ref<Object> aura = loadTemplate("Particle/BVParticle");
  if (!aura || !anchor) return;
  parTG = copyObject(*aura, anchor->position(), {}, anchor);
  bvPar = parTG->inChildren<Emitter>();
  if (bvPar) bvPar->play();
}

void dropWitchShield(bool& BVed, bool dead, Object& self, Ref<Emitter>& bvPar, Ref<Object>& parTG) {
  BVed = false;
  self.setTag(dead ? "Thit" : "Enemy");
  if (bvPar) bvPar->stop();
  // The delay lets particles already in the air fade out after the emitter stops.
  if (parTG) parTG->destroy(2);
}

void pierce(std::span<const Ref<Shape>> ownShapes, Vec2 from, const ZekriMovementScript& hero) {
  std::vector<bool> wereOn;
  for (const Ref<Shape>& shape : ownShapes) {
    // One entry is kept for every shape, unset ones included, so that the indices match when the
    // states are restored. The shapes are off during the cast because the ray starts at this enemy
    // and could hit it.
    wereOn.push_back(shape && shape->enabled());
    if (shape) shape->setEnabled(false);
  }
  const Vec2 heroAt = hero.object().position().xy();
  // The ray goes on through the enemy, away from the hero: with him at x 2 and the enemy at 5, it
  // points right.
  const Vec2 away{heroAt.x < from.x ? 1.f : -1.f, 0};
  if (const std::optional<Hit> hit = castRay(from, away, 20, hero.fiDaoLayer);
      hit && (hit->tag() == "Enemy" || hit->tag() == "Thit")) {
    Object& next = hit->object();
    // The comparison is strict, so a rate of 0 never pierces. The distance is measured from the
    // hero and not from the ray's start.
    if (hero.XuyenRate > static_cast<float>(randomInt(0, 100)) &&
        (next.position().xy() - heroAt).length() < 20)
      next.send("DuaDauRaDay2");
  }
  // Each shape gets its earlier state back, since one that was already off must stay off.
  for (std::size_t i = 0; i < ownShapes.size(); ++i)
    if (ownShapes[i]) ownShapes[i]->setEnabled(wereOn[i]);
}

void leaveCorpse(Object& self, const Ref<Body>& body, const Ref<BoxShape>& box, const Ref<CircleShape>& circle) {
  if (body) body->setGravityScale(0);
  if (box) box->setEnabled(false);
  // Only the box is disabled; the circle stays on at almost no size.
  if (circle) circle->setRadius(0.0001f);
  self.setTag("Thit");
}

void hideBar(const Ref<HealthBar>& bar) {
  if (bar && bar->HealthbarTemplate) bar->HealthbarTemplate->object().setActive(false);
}

void gibCorpse(Object& self, const Ref<HealthBar>& bar, const Ref<Object>& bodyPoint) {
  hideBar(bar);
  // Without a body point the burst is placed 1 below the object's position.
  EffectController::Instance()->ToeThit(bodyPoint ? bodyPoint->position().xy()
                                                  : self.position().xy() - Vec2{0, 1});
  self.destroy();
}

bool knockedDown(const KnockDownRing& ring, float d, float radius, bool shielded, float contactRadius) {
  if (ring.kind == KnockDownRing::Kind::None) return false;
  const bool outside = d > radius;
  // With radius 3, contact radius 6 and `less` 1, an unshielded hero falls at distance 4, but not
  // at 2, inside the blast, nor at 5, where the ring ends. Under the other kind of ring a shielded
  // hero falls at 2 as well.
  const bool knocked = ring.kind == KnockDownRing::Kind::OutsideBlast ? outside : (shielded || outside);
  return knocked && d < contactRadius - ring.less;
}

void blast(Vec2 centre, float radius, const KnockDownRing& ring, BlastLook look) {
  // An object with several shapes in the circle is sent "Exp" once for each, so receivers must
  // bear repeats.
  for (const Ref<Shape>& shape : shapesInCircle(centre, radius))
    if (shape) shape->object().send("Exp", Vec3(centre));
  // Without a ring the hero and the hub are not touched, so such a blast needs neither in the
  // scene.
  if (ring.kind != KnockDownRing::Kind::None) {
    ZekriMovementScript& hero = *ZekriMovementScript::Instance();
    const float d = (hero.object().position().xy() - centre).length();
    if (knockedDown(ring, d, radius, hero.BVed, MainEventsLog::Instance()->explorRadiusContact))
      hero.NgaNgua(centre);
  }
  if (look == BlastLook::Big)
    EffectController::Instance()->BoomNo(centre);
  else
    EffectController::Instance()->BoomNoNho(centre);
}

Object& dropCopy(Object& original, Vec3 at, bool randomTurn, float force) {
  const Rotation turn = randomTurn ? Rotation::aboutZ(static_cast<float>(randomInt(0, 360))) : Rotation{};
  Object& copy = copyObject(original, at, turn);
  // Scaling the direction to length 1 first gives every throw the same strength; the widest
  // spread, 0.5 to 1, leans about 27 degrees from straight up.
  if (const Ref<Body> body = copy.get<Body>()) body->push(Vec2{randomFloat(-0.5f, 0.5f), 1}.unit() * force);
  return copy;
}

bool kickStep(Object& self, int& kickFame, Vec3 point, float speed, bool facingRight, float outLx, float outRx) {
  if (kickFame <= 0) return false;
  // Counts frames, not seconds. True tells the caller that the kick has moved him in this frame.
  --kickFame;
  const Vec3 at = self.position();
  // Only the limit on the side he faces is tested: with `outRx` 10 he is still moved at 9.2, but
  // from 9.5 on he is held at 9.5.
  if (facingRight ? at.x < outRx - 0.5f : at.x > outLx + 0.5f)
    stepToward(self, point, speed);
  else
    self.setPosition({facingRight ? outRx - 0.5f : outLx + 0.5f, at.y, 0});
  return true;
}

void takeVoice(Ref<Speaker>& audioS, bool& getAu, bool& thankinh, int crazedPercent) {
  if (audioS || getAu) return;
  // 0 or less never makes him crazed and 100 or more always does, without a roll; 30 succeeds on
  // rolls below 30.
  thankinh = crazedPercent >= 100 || (crazedPercent > 0 && randomInt(0, 100) < crazedPercent);
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance()) audioS = bank->GetAudioSource(thankinh);
  // Set even when the bank gave no source, so the bank is asked only once.
  getAu = true;
}

bool cryDue(float& keuTime, float gap) {
  if (now() <= keuTime) return false;
  // `keuTime` holds the next allowed moment and not the last cry, so the gap given now governs the
  // wait that follows.
  keuTime = now() + gap;
  return true;
}

}  // namespace game::kit
