// The seat that the hero sits on.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

// A seat. Its object is tagged "SitAble".
class MocNgoi : public Component {
 public:
  Ref<Object> NgoiVaoDay;  // The hero is placed at this point's x.
  std::vector<Ref<Shape>> coll1;

  void onStart() override;
  // Lets the hero through for a moment as he jumps off.
  Routine An();
};

}  // namespace game
