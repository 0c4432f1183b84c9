// A strip of weather, rain or snow, that keeps up with the hero by jumping a whole period at a time.
#include "level/weather_loop.h"

#include "platform/describe.h"

namespace game {

namespace {
// The strip repeats every 90 units and is kept from 46 behind the hero to 44 ahead of him.
constexpr float kPeriod = 90, kBehind = 46, kAhead = 44;
}  // namespace

COMPONENT(WeatherLoop) { STATE(player); }

void WeatherLoop::onStart() {
  player = findByTag("Player");
  if (!player) logError(whereabouts(), ": player: no object tagged \"Player\" to follow");
}

void WeatherLoop::onFrame() {
  if (!player) return;
  const float heroX = player->position().x;
  Vec3 at = object().position();
  if (at.x < heroX - kBehind) at.x += kPeriod;
  if (at.x > heroX + kAhead) at.x -= kPeriod;
  object().setPosition(at);
}

}  // namespace game
