// A rope line drawn between two points, which may follow them as they move.
#pragma once

#include "core/game.h"
#include "platform/drawing.h"

namespace game {

class DayNoi : public Component {
 public:
  Ref<Object> startPoint, endPoint;
  bool lienTuc = false;  // Follows the ends every frame.
  Ref<LineView> line;

  void onStart() override;
  void onFrame() override;

 private:
  void joinEnds();
};

}  // namespace game
