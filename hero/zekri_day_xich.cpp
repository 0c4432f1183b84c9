// The hero's chain: thrown out, straightened as it flies, pulled back to the hand.
#include "hero/zekri_day_xich.h"

#include "core/my_utilities.h"
#include "platform/describe.h"

namespace game {
namespace {

constexpr float kPullBackStep = 0.3f;  // A frame.
constexpr float kHome = 0.1f;          // The pull-back ends this close to the hand.

void placeAt(Object& thing, Vec2 point) { thing.setPosition({point, thing.position().z}); }

}  // namespace

COMPONENT(ZekriDayXich) {
  REQUIRED(startPos, endPos, soiDayXich);
  FIELDS(speedMoc);
  STATE(actived, endTarTG, bayDi);
  OPERATIONS(Active, Inactive, ThuDay);
}

std::string ZekriDayXich::problem() const {
  if (speedMoc <= 0) return "\"speedMoc\" must be above 0";
  return {};
}

void ZekriDayXich::Active(Ref<Object> endTar) {
  if (actived) return;
  actived = true;
  bayDi = true;
  soiDayXich->object().setActive(true);
  placeAt(*endPos, startPos->position().xy());
  endPos->setActive(true);
  soiDayXich->speed = 70;
  soiDayXich->amplitude = 0.7f;
  endTarTG = endTar->position() - Vec3{0, 1, 0};
}

// Steps are counted in frames, not in seconds, as the line's look is.
void ZekriDayXich::onFrame() {
  if (!actived) return;
  const Vec2 hand = startPos->position().xy();
  placeAt(soiDayXich->object(), hand);
  Object& head = *endPos;
  const Vec2 toHand = hand - head.position().xy();
  if (toHand.squaredLength() > 0)
    head.setRotation(Rotation::aboutZ(toDegrees(std::atan2(toHand.y, toHand.x))));

  WavyLine& line = *soiDayXich;
  if (bayDi) {
    placeAt(head, moveTowards(head.position().xy(), endTarTG.xy(), speedMoc));
    if (line.amplitude > 0) line.amplitude -= 0.01f;
    if (line.speed > 0) line.speed -= 1;
    return;
  }
  placeAt(head, moveTowards(head.position().xy(), hand, kPullBackStep));
  line.speed = 50;
  line.amplitude = 0.5f;
  if ((head.position().xy() - hand).length() < kHome) Inactive();
}

void ZekriDayXich::Inactive() {
  if (!actived) return;
  actived = false;
  soiDayXich->object().setActive(false);
  placeAt(*endPos, startPos->position().xy());
  endPos->setActive(false);
}

}  // namespace game
