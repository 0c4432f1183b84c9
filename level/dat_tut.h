// The older stone: it slides away to a far point under the hero, and back, once only.
#pragma once

#include "core/game.h"

namespace game {

class DatTut : public Component {
 public:
  static constexpr float kRiseAfter = 3;  // From the contact.

  float speed = 0;
  float TimeToFall = 0;
  Ref<Object> EndPos;
  bool tg = false, falling = false, uping = false;
  Vec3 startPos;

  void onStart() override;
  void onContactBegin(const Contact& contact) override;
  void onStep() override;
  void FallDown();
  void Up();
};

}  // namespace game
