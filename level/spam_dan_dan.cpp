// The magic bullet.
#include "level/spam_dan_dan.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Flies a bullet by testing the stretch ahead with a ray each frame and then moving over it. A hit
// sends damage to an unshielded hero, turns the flight off and swaps the glow for the burst. The
// object outlives the hit so that the burst can play out.
ENUM(SpamDanDan::SpamStyle, "DanDoc", "DanBang", "DanLua");

COMPONENT(SpamDanDan) {
  REQUIRED(coreParticle, explorParticle);
  FIELDS(style, speed, layer, active);
  OPERATIONS(BienMat);
}

namespace {
// What the hero's bullet entry takes: 0 ice, 1 poison, 2 fire.
int damageOf(SpamDanDan::SpamStyle style) {
  // The enum's own numbers don't fit the hero's: DanDoc is 0 there but must arrive as 1, so a
  // plain cast would swap poison and ice.
  switch (style) {
    case SpamDanDan::SpamStyle::DanDoc: return 1;
    case SpamDanDan::SpamStyle::DanBang: return 0;
    case SpamDanDan::SpamStyle::DanLua: return 2;
  }
  return 1;
}
}  // namespace

void SpamDanDan::onStart() { object().destroy(kLifetime); }

void SpamDanDan::onFrame() {
  if (!active) return;
  const Vec2 ahead = object().right().xy();
  // At speed 10 and a frame of 0.02 seconds this is 0.2, both the ray's length and the step taken.
  const float stretch = speed * frameTime();
  if (const std::optional<Hit> hit = castRay(object().position().xy(), ahead, stretch, layer)) {
    const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance();
    if (hit->tag() == "Player" && hero && !hero->BVed)
      hit->object().send("ZekriTrungDanSpam", damageOf(style));
    // Outside the test above: a shielded hero takes no damage, yet the bullet bursts on him.
    BienMat();
  }
  object().moveBy(Vec3(ahead * stretch));
}

void SpamDanDan::BienMat() {
  active = false;
  coreParticle->stop();
  explorParticle->play();
  object().destroy(kGoneAfterHit);
}

}  // namespace game
