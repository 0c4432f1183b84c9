// The steps that the enemy classes repeat, as free functions over the caller's own fields.
//
// No enemy inherits from another: each keeps its own flat fields and writes its own physics step in
// its own order, calling these leaves. Where enemies differ (ray lengths, margins, the rules for losing
// sight, the fling), the difference is a parameter. docs/enemies.md shows how a class is put together.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class HealthBar;
class ZekriMovementScript;

namespace kit {

// ---- Sleeping far from the hero -------------------------------------------------------------------

// Enemies rest while the hero is more than this far along x; exactly this far is near.
constexpr float kWakeBand = 35;

bool farFromHero(float x, float heroX);
// Away: the body (if any) turns kinematic, the animator stops and its object is hidden. An enemy that
// keeps its body as it is passes an empty one.
void fallAsleep(Ref<Body> body, AnimationMachine& anim);
// Back: the animator's object shows, the animator runs, and the body (if any) is dynamic again.
void wakeUp(Ref<Body> body, AnimationMachine& anim);

// ---- Territory, facing and walking ----------------------------------------------------------------

// Strictly between the outer limits, and lower than 30 above the enemy.
bool heroInTerritory(Vec2 hero, float outLx, float outRx, float selfY);

// An enemy faces right exactly when its sprite's local x scale is above 0.
bool facesRight(const Object& sprite);
// Sets the sprite's scale to (±authored x, current y, 1) and `dir` to the matching unit vector.
void turn(Object& sprite, Vec3 originalScale, Vec2& dir, bool right);
// Facing right and past the target: turn left; then, facing left and short of it: turn right.
void faceToward(Object& sprite, Vec3 originalScale, Vec2& dir, float selfX, float targetX);

// Moves along x toward `targetX` by at most speed × the step time, without overshooting; y and z stay.
void stepTowardX(Object& self, float targetX, float speed);
// Moves toward a point by at most speed × the step time, in all three coordinates.
void stepToward(Object& self, Vec3 point, float speed);

enum class InnerPointRule {
  ByPosition,  // Anything else than an inner point: by position, else the point ahead of the facing.
  TwoBranch,   // The target is always an inner point: only the two switches.
};
// The inner point to walk to next: at the left one go right, at the right one go left.
Ref<Object> nextInnerPoint(const Ref<Object>& target, const Ref<Object>& inL, const Ref<Object>& inR, float x,
                           bool facingRight, InnerPointRule rule = InnerPointRule::ByPosition);
// The inner point on the hero's side: the right one when he is to the right of `selfX`.
Ref<Object> innerPointToward(float heroX, float selfX, const Ref<Object>& inL, const Ref<Object>& inR);

// The walk and stand phases, on the clock; the animator bool "Idle" shows the stand phase.
void enterWalkPhase(bool& working, float& timeMaster, float timeWork, AnimationMachine& anim);
void enterStandPhase(bool& working, float& timeMaster, float seconds, AnimationMachine& anim);

// ---- Seeing the hero ------------------------------------------------------------------------------

// A ray along `dir`; the hit when the first thing it meets is tagged "Player".
std::optional<Hit> rayMeetsHero(Vec2 from, Vec2 dir, float length, Layers layers);

// What loses a chased hero. The classes differ only in these choices.
struct SightLoss {
  enum class Dashing {
    Ignored,           // A dashing hero is neither cast at nor dropped.
    LostWhenGrounded,  // A dashing hero on the ground is dropped; in the air he is kept.
  };
  bool lineCast = true;  // The hero is lost when a line cast to him first meets something else...
  Dashing dashing = Dashing::Ignored;  // ...unless he is dashing.
  bool wallClingLoses = true;          // A hero clinging to a wall is lost.
};
constexpr SightLoss kLineCastAndWallCling{};
constexpr SightLoss kGroundedDashLoses{.lineCast = true, .dashing = SightLoss::Dashing::LostWhenGrounded};
constexpr SightLoss kOnlyGroundedDash{.lineCast = false,
                                      .dashing = SightLoss::Dashing::LostWhenGrounded,
                                      .wallClingLoses = false};
// Whether a chased hero is lost this step. A line that meets nothing at all leaves him in sight.
bool losesSight(const SightLoss& rules, Vec2 from, const ZekriMovementScript& hero, Layers layers);

// ---- The patrol window ----------------------------------------------------------------------------

// A recentring that meets a limit (`detect` inside it) puts the window `place` inside; when the window
// then meets the other limit, both points go `squeeze` inside their limits.
struct WindowMargins {
  float detect = 0.5f, place = 1.5f, squeeze = 0.5f;
};
constexpr WindowMargins kWideMargins{0.5f, 1.5f, 0.5f};
constexpr WindowMargins kNarrowMargins{0.5f, 1.0f, 0.5f};
constexpr WindowMargins kSqueezedMargins{0.5f, 1.0f, 1.0f};

// The x of the inner points of a window of that width centred on `centreX`: the left, then the right.
std::pair<float, float> recentredWindow(float outLx, float outRx, float centreX, float width,
                                        const WindowMargins& margins = kWideMargins);
// Moves the inner points there; each keeps its y, and z becomes 0.
void recentreWindow(Object& inL, Object& inR, const Object& outL, const Object& outR, float centreX, float width,
                    const WindowMargins& margins = kWideMargins);

// ---- Striking the hero ----------------------------------------------------------------------------

enum class Blow { Missed, Sparks, Passed, Stabbed };
// What a blow that lands does to the hero: a sword stabs him, a gun shoots him.
enum class Wound { Stab, Shot };
// A blow along `dir`: sparks on a shielded hero, nothing on a dashing one, else blood at the hit point
// and the hero is stabbed (or shot).
Blow strikeHero(Vec2 from, Vec2 dir, float length, Layers layers, Wound wound = Wound::Stab);
// A blow without sparks: blood and the stab unless the hero is shielded or dashing.
Blow stabIfExposed(Vec2 from, Vec2 dir, float length, Layers layers);

// ---- Taking hits ----------------------------------------------------------------------------------

// A draw from 0 to 98: critical when the threshold is at least that.
bool criticalRoll(int threshold);
// The sword's throttle: true (and the time moved on) once `gap` has passed since the last damage.
bool swordDamageDue(float& timeBiChem, float gap);
// Only a dash begun in front counts: the point lies on the side the enemy faces.
bool dashInFront(Vec2 point, float selfX, bool facingRight);
// Dazzled for `seconds`: "Matting" and "Mat", and a question mark over the head for 1 s.
void dazzle(bool& matting, float& mattingTime, float seconds, AnimationMachine& anim, const Object& emoteAnchor);

// How a shield bounce may push the enemy back.
enum class FlingLimit {
  InsideMargins,  // Only strictly inside 0.5 of both limits, and beyond `bienDo` of the rear one.
  FromRearLimit,  // Beyond `bienDo` of the rear limit.
  None,           // Always.
};
// Pushes the body away from its facing with `force`, as the limit allows.
void flingBack(Body& body, float x, bool facingRight, float outLx, float outRx, float bienDo, float force,
               FlingLimit limit);
// Keeps a flung enemy `margin` inside its outer limits (y kept, z 0).
void clampInsideLimits(Object& self, float outLx, float outRx, float margin = 0.5f);

// The witch's shield: on, the tag "EnemyBV" and an aura at the anchor; off, the tag "Enemy" (a dead
// enemy's "Thit") and the aura stopped and removed 2 s later.
void takeWitchShield(bool& BVed, Object& self, const Ref<Object>& anchor, Ref<Emitter>& bvPar, Ref<Object>& parTG);
void dropWitchShield(bool& BVed, bool dead, Object& self, Ref<Emitter>& bvPar, Ref<Object>& parTG);

// The golden star passed on: the enemy's own shapes step aside, a 20-unit ray goes away from the hero,
// and another enemy it meets may be handed the star ("DuaDauRaDay2"). The shapes end as they were.
void pierce(std::span<const Ref<Shape>> ownShapes, Vec2 from, const ZekriMovementScript& hero);

// The corpse: no gravity, the box off, the circle shrunk to a point that blasts still find, tag "Thit".
void leaveCorpse(Object& self, const Ref<Body>& body, const Ref<BoxShape>& box, const Ref<CircleShape>& circle);
// A blast on a corpse: the bar hidden, gore at the body point (or 1 below the enemy), removed at once.
void gibCorpse(Object& self, const Ref<HealthBar>& bar, const Ref<Object>& bodyPoint);
void hideBar(const Ref<HealthBar>& bar);

// ---- Blasts and drops -----------------------------------------------------------------------------

// Who is knocked down around a blast: d is the hero's distance in the plane.
struct KnockDownRing {
  enum class Kind {
    None,
    OutsideBlast,            // radius < d < the hub's contact radius - `less`.
    OutsideBlastOrShielded,  // (shielded or d > radius) and d < the hub's contact radius - `less`.
  };
  Kind kind = Kind::None;
  float less = 0;
};
// Whether the hero at distance d from a blast of that radius is knocked down.
bool knockedDown(const KnockDownRing& ring, float d, float radius, bool shielded, float contactRadius);
enum class BlastLook { Big, Small };
// "Exp" with the centre to the object of every shape in the circle, whatever its layer, one message a
// shape; then the knock-down ring and the explosion.
void blast(Vec2 centre, float radius, const KnockDownRing& ring = {}, BlastLook look = BlastLook::Big);

// A copy of the template at the point, optionally turned by a random whole number of degrees, pushed
// upward with a small random spread.
Object& dropCopy(Object& original, Vec3 at, bool randomTurn, float force);

// One step of a roll or a kick toward `point`, never past 0.5 inside the limit it faces. False once
// the steps are used up.
bool kickStep(Object& self, int& kickFame, Vec3 point, float speed, bool facingRight, float outLx, float outRx);

// ---- The voice ------------------------------------------------------------------------------------

// Takes a speaker from the voice bank once, crazed by the given chance (or always, or never).
void takeVoice(Ref<Speaker>& audioS, bool& getAu, bool& thankinh, int crazedPercent);
// A cry gate: true, and the next moved `gap` on, once the time has passed.
bool cryDue(float& keuTime, float gap);

}  // namespace kit
}  // namespace game
