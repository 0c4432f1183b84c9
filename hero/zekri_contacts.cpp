// What the hero makes of the things he touches: ground, walls, ceilings, blocks and seats.
#include "core/audio_player.h"
#include "hero/zekri_movement_script.h"
#include "level/moc_ngoi.h"

namespace game {
namespace {

// It runs until he lands or uses it; that is really ten seconds, not 0.4.
constexpr float kWallJumpGrace = 10.4f;

// The same object can be listed more than once, because `classifyLate` adds an entry for each
// ground point it meets. `land` and `grip` therefore ask for a count of 0 before adding, and
// `keepToSlope` uses the count as a weight.
int countIn(const std::vector<Ref<Object>>& list, Object& object) {
  return static_cast<int>(std::count(list.begin(), list.end(), Ref<Object>(object)));
}

// Removes one occurrence, and tells whether that emptied the list.
bool emptiedByRemoving(std::vector<Ref<Object>>& list, Object& object) {
  // An object that was not listed gives false even when the list is already empty, so the end of
  // an unrelated contact does not trigger the leaving code in `onContactEnd`.
  const auto entry = std::find(list.begin(), list.end(), Ref<Object>(object));
  if (entry == list.end()) return false;
  list.erase(entry);
  return list.empty();
}

bool givesGrip(const Object& wall) {
  const std::string& tag = wall.tag();
  return tag != "TuongReu" && tag != "SitAble" && tag != "PL" && tag != "DaCanDuong" && tag != "KhienSat";
}

// Gives `angle` the sign of the turn that brings the unit vector `own` round to `normal`.
float turnToward(Vec2 normal, Vec2 own, float angle) {
  // With `own` at (0.6, 0.8) and `normal` at (0, 1), the x test fails and the angle stays
  // positive: a counterclockwise turn, which brings `own` upright. The second test flips the sign
  // once `own` points far enough against the normal.
  const float turn = normal.x > own.x ? -angle : angle;
  return own.y < -normal.y ? -turn : turn;
}

}  // namespace

ZekriMovementScript::Surface ZekriMovementScript::surfaceOf(Vec2 normal) const {
  // 0.7225 is 0.85 squared. A unit normal with |x| below 0.85 has |y| above about 0.53, so in
  // effect only surfaces facing clearly downward are ceilings: (0, -1) is one, while the side
  // normal (1, 0) goes on to the tests below.
  if (normal.y < 0.1f && normal.x * normal.x < 0.7225f) return Surface::Ceiling;
  // Rounding can put the y of a unit normal a hair above 1.
  const float y = std::min(normal.y, 1.f);
  if (normal.x >= Ground_X_MIN && normal.x <= Ground_X_MAX && y >= Ground_Y_MIN && y <= Ground_Y_MAX)
    return Surface::Ground;
  return Surface::Wall;
}

bool ZekriMovementScript::isSteep(Vec2 normal) const {
  // Both components must be out of range, so this is stricter than "not ground": a normal with
  // only one of them outside is neither `Surface::Ground` nor steep.
  return (normal.x < Ground_X_MIN || normal.x > Ground_X_MAX) &&
         (normal.y < Ground_Y_MIN || normal.y > Ground_Y_MAX);
}

Vec2 ZekriMovementScript::RotateThisVector(Vec2 v, float angle) {
  // The angle is in radians and counterclockwise when positive.
  const float cos = std::cos(angle), sin = std::sin(angle);
  return {v.x * cos - v.y * sin, v.y * cos + v.x * sin};
}

void ZekriMovementScript::onContactBegin(const Contact& contact) {
  Object& other = contact.object();
  dj2flag = false;
  if (other.tag() == "Trap") ZekriBiTrapDam();
  if (other.tag() == "PL" && IsGrounded && probeForBlock(PushPos->position().x - object().position().x))
    setPushing(true);
  if (other.tag() == "SitAble" && !WallTouch && !dashing) sitDown(other);
  if (other.tag() == "Water" && !Swimming) enterWater();
  // In the air he keeps his sideways speed with an arrow held and a quarter of it without, so 8
  // becomes 2. The tiny downward speed ends a rise and also lets the wall branch below, which asks
  // for a falling body, accept a wall he met on the way up.
  if (!IsGrounded)
    body->setVelocity({body->velocity().x * (Btn_Left_bool || Btn_Right_bool ? 1 : 0.25f), -0.01f});

  ++ContactStayCounter;
  ContactBugThreshold = 0;
  UpInTheAir_Counter = 0;
  AnimatorController->setBool("Jumping", false);
  if (DJing) run(ResetDJ());

  for (const auto& point : contact.points) {
    const Surface surface = surfaceOf(point.normal);
    if (surface == Surface::Ceiling) {
      JumpForceCount = 0;
    } else if (surface == Surface::Ground) {
      if (countIn(GroundedToObjectsList, other) == 0) land(other, point.normal);
    } else if (body->velocity().y < 0 && !IsGrounded) {
      // Stopping him happens even if the grip is then refused. It also makes the falling test fail
      // for the remaining points, so one contact does not grip twice.
      body->setVelocity({});
      if (countIn(WalledToObjectsList, other) == 0 && mayGrip(other, point.position))
        grip(other, point.normal);
    }
  }
}

void ZekriMovementScript::onContactStay(const Contact& contact) {
  ++ContactStayCounter;
  UpInTheAir_Counter = 0;
  // Ground comes before wall, since both flags can be set at once. In neither state the timer
  // counts calls, not seconds: starting from 0, the fifth one reaches `classifyLate`.
  if (IsGrounded)
    keepToSlope(contact);
  else if (WallTouch)
    keepToWall(contact);
  else if (++FixStateTimer > 4)
    classifyLate(contact);
  if (contact.object().tag() == "PL") pushBlock();
}

void ZekriMovementScript::onContactEnd(const Contact& contact) {
  Object& other = contact.object();
  ContactStayCounter = 0;

  // The state changes only when the last listed entry goes. Standing across two floors, he stays
  // grounded when he steps off one of them.
  if (emptiedByRemoving(GroundedToObjectsList, other)) {
    DJ_available = true;
    IsGrounded = false;
    object().setParent(nullptr);
    FixStateTimer = 0;
  }
  if (emptiedByRemoving(WalledToObjectsList, other)) {
    // The flag cancels the grace for one release only and is cleared right after.
    if (!NoNeedForSafeJump_bool) walljump_count = kWallJumpGrace;
    NoNeedForSafeJump_bool = false;
    DJ_available = true;
    object().setParent(nullptr);
    WallTouch = false;
    WallGripParticles->rate = 0;
    FixStateTimer = 0;
  }

  if (other.tag() == "Water") leaveWater();
  if (other.tag() == "PL") setPushing(false);
  // `sitDown` shifts him onto the seat, so a contact that ends within 0.2 s of sitting down does
  // not make him stand up again.
  if (other.tag() == "SitAble" && now() > timeNgoi + 0.2f) {
    setSeated(false);
    takeHeldArrows();
  }
}

void ZekriMovementScript::land(Object& ground, Vec2 normal) {
  DJ_available = false;
  GroundedToObjectsList.emplace_back(ground);
  attachToFollower(ground);
  walljump_count = 0;
  IsGrounded = true;
  timeTiepDat = now();
  j2 = 2;
  // The push goes against the normal, into the ground.
  body->push(normal * -100);
  // `WallTouch` itself stays set until the wall contact ends; only the particles stop here.
  if (WallTouch) {
    WallGripParticles->rate = 0;
    FixStateTimer = 0;
  }
}

bool ZekriMovementScript::mayGrip(const Object& wall, Vec2 point) const {
  // The height test below is strict: the touch must lie between the two wall markers, so one at or
  // beyond either marker gives no hold.
  if (Flying || Swimming || Praying || isHurt || isTransing || chemming || dashing) return false;
  return givesGrip(wall) && point.y > wallCheckDownPos->position().y &&
         point.y < wallCheckUpPos->position().y;
}

void ZekriMovementScript::grip(Object& wall, Vec2 normal) {
  DJ_available = false;
  // Listed twice, a wall he slid down would keep him clinging, unable to turn, as he walked away.
  if (countIn(WalledToObjectsList, wall) == 0) WalledToObjectsList.emplace_back(wall);
  attachToFollower(wall);
  WallTouch = true;
  // The normal points from the wall to him, so a wall on his left has a positive x and turns him
  // right, with his back to it.
  if (!dashing && !chemming && !duing) face(normal.x > 0);
  WallGripParticles->rate = WallGripEmissionRate;
}

void ZekriMovementScript::attachToFollower(Object& surface) {
  // He is detached before the follower moves, since a child would be dragged along to the
  // surface's position.
  object().setParent(nullptr);
  ZekriPlatformRoot->object().setPosition(surface.position());
  ZekriPlatformRoot->RootedTo = surface;
  object().setParent(ZekriPlatformRoot->object());
}

void ZekriMovementScript::keepToSlope(const Contact& contact) {
  const float entries = countIn(GroundedToObjectsList, contact.object());
  // This also keeps the division below from dividing by zero.
  if (entries == 0) return;
  Vec2 sum;  // Carried over from point to point.
  for (const auto& point : contact.points) {
    sum = (sum + point.normal * entries) / entries;
    // Too steep to stand on: he is pushed off along the summed normal, with neither the turn nor
    // the downward press.
    if (isSteep(sum)) {
      body->push(sum * 100);
      continue;
    }
    const Vec2 up = object().up().xy();
    body->twist(turnToward(sum.unit(), up.unit(), angleBetween(sum, up)) * 1000 * frameTime());
    // He is pressed down only while the ray finds something within 0.5 under his feet, so he is
    // not pulled down past an edge.
    if (castRay(groundCheckPos->position().xy(), {0, -1}, 0.5f, dashLayer)) body->push(sum * -300);
  }
}

void ZekriMovementScript::keepToWall(const Contact& contact) {
  if (countIn(WalledToObjectsList, contact.object()) == 0) return;
  for (const auto& point : contact.points) {
    const Vec2 normal = point.normal;
    if (!isSteep(normal)) {
      if (!holdsFacingArrow()) body->push(normal * 100);
      continue;
    }
    // He faces away from the wall, so holding his facing arrow lets go of it.
    if (!holdsFacingArrow()) body->push(normal * -100);
    if (castRay(wallCheckBottomPos->position().xy(), {-facing(), 0}, 1, dashLayer)) {
      // Short of a right angle, so that he hangs leaning out.
      const Vec2 outward = RotateThisVector(object().up().xy(), -1.35f * facing());
      // Upright and facing right, `outward` is about (0.98, 0.22). Once it lines up with a wall
      // normal of (1, 0), his up direction stands 1.35 radians, about 77 degrees, from that
      // normal.
      body->twist(turnToward(normal, outward.unit(), angleBetween(normal, outward)) * 450 * frameTime());
    }
  }
}

// For a contact that was neither ground nor a grip when it began.
void ZekriMovementScript::classifyLate(const Contact& contact) {
  Object& other = contact.object();
  for (const auto& point : contact.points) {
    const Surface surface = surfaceOf(point.normal);
    if (surface == Surface::Ceiling) {
      JumpForceCount = 0;
    } else if (surface == Surface::Ground) {
      // Unlike `land`, this neither presses him down nor attaches him to the follower.
      FixStateTimer = 0;
      DJ_available = false;
      GroundedToObjectsList.emplace_back(other);
      IsGrounded = true;
      walljump_count = 0;
    } else if (body->velocity().y < 0) {
      if (Flying) {
        object().setParent(nullptr);
      } else if (mayGrip(other, point.position)) {
        FixStateTimer = 0;
        j2 = 2;
        grip(other, point.normal);
      }
    }
  }
}

// Lets go of ground and walls whose contacts have fallen silent without ending properly.
void ZekriMovementScript::watchContacts() {
  // Begin and stay calls raise the counter and each check here zeroes it, so finding 0 means
  // silence since the last check. Five silent checks release him. `onContactBegin` zeroes the
  // threshold, while `onContactStay` leaves it as it is.
  if (ContactStayCounter != 0)
    ContactStayCounter = 0;
  else
    ++ContactBugThreshold;
  if (ContactBugThreshold < 5 || (!IsGrounded && !WallTouch)) return;

  IsGrounded = false;
  DJ_available = true;
  WallTouch = false;
  object().setParent(nullptr);
  GroundedToObjectsList.clear();
  WalledToObjectsList.clear();
  WallGripParticles->rate = 0;
  ContactBugThreshold = 0;
  FixStateTimer = 0;
  // The next check thus counts as heard, and silence is counted from the one after it.
  ContactStayCounter = 1;
}

std::optional<Hit> ZekriMovementScript::probeForBlock(float length) const {
  const Vec2 origin = object().position().xy();
  // Only the first thing on the ray counts, so a wall standing before the block hides it.
  const std::optional<Hit> hit = castRay(origin, PushPos->position().xy() - origin, length, dashLayer);
  return hit && hit->tag() == "PL" ? hit : std::nullopt;
}

void ZekriMovementScript::pushBlock() {
  const bool able = IsGrounded && !Swimming && !Praying && !isHurt;
  // When he is not able to push, no ray is cast and the pushing state is cleared. Otherwise the
  // state follows the ray alone; the force further down also needs his facing arrow held.
  const std::optional<Hit> hit = able ? probeForBlock(0.7f) : std::nullopt;
  setPushing(hit.has_value());
  if (!hit || isTransing || !holdsFacingArrow()) return;
  if (const Ref<Body> block = hit->object().get<Body>()) block->pushAt({facing() * pushForce, 0}, hit->point);
}

void ZekriMovementScript::setPushing(bool pushing) {
  Pushing = pushing;
  AnimatorController->setBool("Pushing", pushing);
}

void ZekriMovementScript::sitDown(Object& seat) {
  StopMove();
  body->setVelocity({});
  mngoi = seat.get<MocNgoi>();
  // A seat without a `MocNgoi` only stops him; he is not marked as sitting. `timeNgoi` is stamped
  // only when he was not seated yet, so touching the seat again does not restart the 0.2 s of
  // `onContactEnd`.
  if (mngoi) {
    SitPos = mngoi->NgoiVaoDay;
    if (SitPos) object().setPosition({SitPos->position().x, object().position().y, 0});
    if (!Sitting) {
      setSeated(true);
      AnimatorController->fire("NgoiXuong");
      audioPlayer->PlayerNgoiXuong();
      timeNgoi = now();
    }
    if (isTransing) bienhinhnguoc();
  }
  run(SitHere());
}

Routine ZekriMovementScript::SitHere() {
  co_await waitSeconds(0.02f);
  // Drops any speed he has picked up since `sitDown` stopped him.
  body->setVelocity({});
}

void ZekriMovementScript::setSeated(bool seated) {
  Sitting = seated;
  AnimatorController->setBool("Ngoi", seated);
}

void ZekriMovementScript::turnInSeat() {
  if (!Btn_Left_bool && !Btn_Right_bool) {
    setVelocityX(0);
    stoping = true;
  } else if (arrowDirection() == -facing() && !WallTouch) {
    face(!PlayerLooksRight);
  }
}

void ZekriMovementScript::playWallClingSound() {
  const bool clinging = WallTouch && !IsGrounded;
  // Acts only on a change, so the sound is not started anew on every call. Touching a wall while
  // grounded does not count as clinging.
  if (clinging == dangphattiengtreo) return;
  dangphattiengtreo = clinging;
  if (clinging)
    AudioSource_Wall->play();
  else
    AudioSource_Wall->stop();
}

}  // namespace game
