// An exit gate: the hero walking in ends the level, by the way its kind names.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

class CongChao : public Component {
 public:
  enum class kieucong { baibth, bai1, portal };  // The exit, another gate, a portal.

  Ref<Speaker> AudioFinish;
  kieucong kieu = kieucong::baibth;
  Ref<Object> portal;  // Shown by a portal gate.
  bool sended = false;  // Used.

  void onTriggerEnter(Shape& other) override;
  std::string problem() const;
};

}  // namespace game
