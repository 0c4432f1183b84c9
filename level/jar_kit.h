// What the jar and the crate share: their kinds of content, and letting it out as they break.
#pragma once

#include "core/game.h"

namespace game {

class EffectController;

enum class LoaiChum { BinhThuong, Boom, Special, Nope };

// A special one releases a copy of `special`, a bomb one the hub's bomb, an ordinary one with gold the
// hub's money bag; the bomb and the bag are thrown up.
void releaseContent(LoaiChum loai, const Ref<Object>& special, bool CoTien, Vec3 at);

// Breaks the jar or crate on its first hit: the effect (when one is given) and the content at its
// place, then it goes. Several hits in one frame (each shape in a blast, a star and a slash together)
// break it once.
void breakOnce(Object& self, bool& broken, LoaiChum loai, const Ref<Object>& special, bool CoTien,
               void (EffectController::*effect)(Vec2));

}  // namespace game
