// A one-shot zone that scares the crows off and sends the flock on to another place, resized.
#pragma once

#include "level/trigger_kit.h"
#include "platform/flock.h"

namespace game {

class QuaControler : public Component {
 public:
  Ref<BirdFlock> birds;
  Ref<Object> MoveHere;
  bool ThayDoiSize = false;
  float Rong = 10, Cao = 4;  // The area they roam.
  bool ThayDoiSoLuong = false;
  int SoQua = 5;

  void onTriggerEnter(Shape& other) override;
  std::string problem() const;
};

}  // namespace game
