// The lightning beam.
#include "level/set_set.h"

#include <algorithm>

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Switches a beam on while the player is near along x and off again when the player leaves. While
// it runs, each frame fits its box to the first obstacle a ray meets.
COMPONENT(SetSet) {
  REQUIRED(TiaSet, coll, aud);
  FIELDS(layerMask, running, active);
  STATE(player);
  OPERATIONS(TurnOn, TurnOff);
}

void SetSet::onStart() {
  const Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (hub && hub->ZekriMovScript) player = hub->ZekriMovScript->object();
  if (!player) {
    logError(whereabouts(),
             ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the beam stays off");
    setEnabled(false);
  }
}

void SetSet::onFrame() {
  // active remembers that the player is near, so TurnOn runs once per approach. If TurnOff is
  // called from elsewhere meanwhile, the beam stays off until the player leaves and returns.
  if (traps::nearAlongX(object().position().x, player->position().x, kNear)) {
    if (!active) {
      active = true;
      TurnOn();
    }
    if (running) reachToObstacle();
  } else if (active) {
    active = false;
    TurnOff();
  }
}

void SetSet::reachToObstacle() {
  const Vec2 from = object().position().xy();
  if (const std::optional<Hit> hit = castRay(from, object().up().xy(), kReach, layerMask)) {
    const float d = (hit->point - from).length();
    // The box is centred halfway to the hit: at a distance of 6 its centre is at 3, and
    // kShortOfHit is split evenly between both ends.
    coll->setOffset({0, d / 2});
    // An obstacle closer than the gap would give the box no size at all: it keeps a sliver.
    coll->setSize({kWidth, std::max(d - kShortOfHit, 0.01f)});
  } else {
    coll->setOffset({0, kReach / 2});
    coll->setSize({kWidth, kReach});
  }
}

void SetSet::TurnOn() {
  TiaSet->setActive(true);
  aud->play();
  running = true;
}

void SetSet::TurnOff() {
  TiaSet->setActive(false);
  running = false;
  aud->stop();
}

}  // namespace game
