// A cage that clangs the first time it lands on anything.
#pragma once

#include "core/game.h"

namespace game {

class TrapLongCaiLong : public Component {
 public:
  bool sended = false;  // Its sound has played.

  void onContactBegin(const Contact& contact) override;
};

}  // namespace game
