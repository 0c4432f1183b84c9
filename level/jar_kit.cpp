// What the jar and the crate share: their kinds of content, and letting it out as they break.
#include "level/jar_kit.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Breaks a jar or crate once and lets out its content. breakOnce checks the caller's broken flag,
// plays the effect, then passes the kind and position to releaseContent, which copies either the
// caller's special object or a template held by the MainEventsLog hub. When the hub's template is
// unset, an error is logged and nothing comes out, but the breakable still goes.
ENUM(LoaiChum, "BinhThuong", "Boom", "Special", "Nope");

namespace {

constexpr float kThrowForce = 1000;

void throwUp(Object& thrown) {
  // x is at most half of y, so the throw leans up to about 27 degrees from vertical; unit() keeps
  // the force equal at every lean.
  const Vec2 direction = Vec2{randomFloat(-0.5f, 0.5f), 1}.unit();
  if (const Ref<Body> body = thrown.get<Body>()) body->push(direction * kThrowForce);
}

// The hub's template, or an error that names the missing field.
Object* hubTemplate(Ref<Object> MainEventsLog::*field, const char* name) {
  MainEventsLog& hub = *MainEventsLog::Instance();
  if (Object* found = (hub.*field).get()) return found;
  logError(hub.whereabouts(), ": ", name, " is not set, so a breakable releases nothing");
  return nullptr;
}

}  // namespace

void releaseContent(LoaiChum loai, const Ref<Object>& special, bool CoTien, Vec3 at) {
  switch (loai) {
    case LoaiChum::Special:
      if (special) copyObject(*special, at);
      break;
    case LoaiChum::Boom:
      if (Object* bomb = hubTemplate(&MainEventsLog::QuaBoomObj, "QuaBoomObj"))
        throwUp(copyObject(*bomb, at, Rotation::aboutZ(static_cast<float>(randomInt(0, 360)))));
      break;
    case LoaiChum::BinhThuong:
      if (!CoTien) break;
      if (Object* bag = hubTemplate(&MainEventsLog::TuiTienObj, "TuiTienObj")) throwUp(copyObject(*bag, at));
      break;
    case LoaiChum::Nope: break;
  }
}

void breakOnce(Object& self, bool& broken, LoaiChum loai, const Ref<Object>& special, bool CoTien,
               void (EffectController::*effect)(Vec2)) {
  if (broken) return;
  // Set before the effect and the release, so a call that arrives during them returns at once.
  broken = true;
  const Vec3 at = self.position();
  if (effect) (*EffectController::Instance().*effect)(at.xy());
  releaseContent(loai, special, CoTien, at);
  self.destroy();
}

}  // namespace game
