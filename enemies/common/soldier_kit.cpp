// The soldier kinds' further shared steps: icons, bow points, loosing an arrow and the roll's cover.
#include "enemies/common/soldier_kit.h"

namespace game::kit {

Ref<Object> iconAt(const Ref<Object>& icon, Object& anchor) {
  if (!icon) return {};
  return copyObject(*icon, anchor.position(), {}, anchor);
}

const Ref<Object>& bowPoint(Vec2 dir, const Ref<Object>& left, const Ref<Object>& right) {
  return dir == Vec2{-1, 0} ? left : right;
}

Ref<Object> loose(const Ref<Object>& arrow, const Object& point) {
  if (!arrow) return {};
  Object& copy = copyObject(*arrow, point.position());
  copy.setRotation(point.localRotation());
  return copy;
}

void rollCover(Object& self, const Ref<BoxShape>& box, bool rolling) {
  if (box) box->setEnabled(!rolling);
  self.setTag(rolling ? "Thit" : "Enemy");
}

}  // namespace game::kit
