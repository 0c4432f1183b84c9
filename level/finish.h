// An exit surface: the hero touching it finishes the level.
#pragma once

#include "core/game.h"

namespace game {

class MainEventsLog;

class Finish : public Component {
 public:
  Ref<MainEventsLog> mainEventLogScript;
  bool tg = false;  // Used.

  void onStart() override;
  void onContactBegin(const Contact& contact) override;
};

}  // namespace game
