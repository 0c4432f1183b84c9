// The grenade: it blows up on its first contact or when its 5 s fuse runs out.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

// On a thrown template with a dynamic body and a solid shape. Its blast sends "Exp" to everything in
// reach, knocks the hero down a little farther out, and removes it; it goes off once.
class LuuDan : public Component {
 public:
  float ExplorRadius = 4;
  bool daNo = false;  // Gone off: a second contact, or the fuse after a contact, finds it spent.

  void onStart() override;
  void onContactBegin(const Contact& contact) override;
  void Explor();
};

}  // namespace game
