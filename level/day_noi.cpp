// A rope line drawn between two points, which may follow them as they move.
#include "level/day_noi.h"

#include "platform/describe.h"

namespace game {

COMPONENT(DayNoi) {
  FIELDS(lienTuc);
  REQUIRED(startPoint, endPoint, line);
}

void DayNoi::onStart() { joinEnds(); }

void DayNoi::onFrame() {
  if (lienTuc) joinEnds();
}

void DayNoi::joinEnds() {
  line->inWorld = true;
  line->points = {startPoint->position().xy(), endPoint->position().xy()};
}

}  // namespace game
