// The projectile spawner.
#include "level/spam_dan.h"

#include "core/audio_plus.h"
#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Fires copies of a projectile on a timer. The start looks up the hero and arms the first call;
// each timed call fires and then arms the next. The distance test sits in the shot, not in the
// timer, so the rhythm runs on while the hero is away.
ENUM(SpamDan::SpamStyle, "DanBang", "DanDoc", "DanLua");

COMPONENT(SpamDan) {
  REQUIRED(StartPoint, vienDan);
  FIELDS(delay, timeCycle, style);
  STATE(player);
  OPERATIONS(Spam, SpamAgain);
}

std::string SpamDan::problem() const {
  return timeCycle > 0 ? std::string() : "\"timeCycle\" must be more than 0 seconds";
}

void SpamDan::onStart() {
  player = traps::heroByTag();
  if (!player) {
    logError(whereabouts(), ": no hero (an object tagged \"Player\") in the scene; the spawner stays off");
    return setEnabled(false);
  }
  callAfter("SpamAgain", delay);
}

void SpamDan::SpamAgain() {
  Spam();
  // With delay 1 and timeCycle 3 the calls come at about 1, 4 and 7 seconds.
  callAfter("SpamAgain", timeCycle);
}

void SpamDan::Spam() {
  if (!player || !traps::nearAlongX(object().position().x, player->position().x, kNear)) return;
  copyObject(*vienDan, StartPoint->position(), StartPoint->rotation());
  // The copy is already made, so a shot without a sound board is only silent.
  const Ref<AudioPlus> sounds = AudioPlus::Instance();
  if (!sounds) return;
  const Vec3 at = object().position();
  switch (style) {
    case SpamStyle::DanBang: return sounds->BanDanBang(at);
    case SpamStyle::DanDoc: return sounds->BanDanDoc(at);
    case SpamStyle::DanLua: return sounds->BanDanLua(at);
  }
}

}  // namespace game
