// The grenade's fuse, contact and blast.
#include "enemies/skeletons/luu_dan.h"

#include "enemies/common/enemy_kit.h"
#include "platform/describe.h"

namespace game {

// The fuse and the contacts all end in Explor, where daNo lets only the first of them through.
COMPONENT(LuuDan) {
  FIELDS(ExplorRadius);
  STATE(daNo);
  OPERATIONS(Explor);
}

void LuuDan::onStart() { callAfter("Explor", 5); }

void LuuDan::onContactBegin(const Contact& /*contact*/) { Explor(); }

void LuuDan::Explor() {
  if (daNo) return;
  // Set before the blast, so a call that arrives while it is being dealt returns at once.
  daNo = true;
  kit::blast(object().position().xy(), ExplorRadius,
             {.kind = kit::KnockDownRing::Kind::OutsideBlastOrShielded, .less = 0});
  object().destroy();
}

}  // namespace game
