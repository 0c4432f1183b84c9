// The skeletons' bone rule, their remains and the tag they keep under a witch's shield.
#include "enemies/common/bone_kit.h"

#include "core/effect_controller.h"
#include "enemies/common/enemy_kit.h"

namespace game::kit {

// Turns the way a skeleton died into calls on the effect board: boneRule chooses the effect that
// showBones plays, while burstAwayFrom picks its side from the blast alone. The remaining
// functions still the remains, hide parts and wrap the witch's shield so that a skeleton's own tag
// survives it.
Bones boneRule(bool chetChem, float heroX, bool heroLooksRight, float selfX, float lastBurst) {
  if (!chetChem) return heroX < selfX ? Bones::CollapseRight : Bones::CollapseLeft;
  // After a burst at 10.0, a dash kill at 10.3 collapses and one at 10.6 bursts again.
  if (now() > lastBurst + 0.5f) return heroLooksRight ? Bones::BurstRight : Bones::BurstLeft;
  return heroLooksRight ? Bones::CollapseRight : Bones::CollapseLeft;
}

void showBones(Bones bones, const Ref<Object>& bodyPoint, const Ref<Object>& head) {
  EffectController& board = *EffectController::Instance();
  const Vec2 at = bodyPoint->position().xy();
  switch (bones) {
    case Bones::BurstRight:
      board.XuongToePhai(at);
      if (head) board.XuongDauToePhai(head->position().xy());
      break;
    case Bones::BurstLeft:
      board.XuongToeTrai(at);
      if (head) board.XuongDauToeTrai(head->position().xy());
      break;
    case Bones::CollapseRight:
      board.XuongXupPhai(at);
      if (head) board.XuongDauXupPhai(head->position().xy());
      break;
    case Bones::CollapseLeft:
      board.XuongXupTrai(at);
      if (head) board.XuongDauXupTrai(head->position().xy());
      break;
  }
}

void burstAwayFrom(float blastX, Vec2 selfAt, const Ref<Object>& head) {
  EffectController& board = *EffectController::Instance();
  // A blast at x 2 throws the bones of a skeleton at 5 to the right; at equal x they go left.
  if (blastX < selfAt.x) {
    board.XuongToePhai(selfAt);
    if (head) board.XuongDauToePhai(head->position().xy());
  } else {
    board.XuongToeTrai(selfAt);
    if (head) board.XuongDauToeTrai(head->position().xy());
  }
}

bool windowInsideLimits(const Object& inL, const Object& inR, const Object& outL, const Object& outR) {
  const float l = inL.position().x, r = inR.position().x;
  return l <= r && l >= outL.position().x && r <= outR.position().x;
}

void stillRemains(Object& self, const Ref<Body>& body) {
  // Gravity goes first: without shapes nothing would hold the body up and it would fall through
  // the ground.
  if (body) body->setGravityScale(0);
  for (const Ref<Shape>& shape : self.all<Shape>())
    if (shape) shape->setEnabled(false);
}

void hideParts(std::span<const Ref<Object>> parts) {
  for (const Ref<Object>& part : parts)
    if (part) part->setActive(false);
}

void takeBoneShield(bool& BVed, std::string& tagBefore, Object& self, const Ref<Object>& anchor,
                    Ref<Emitter>& bvPar, Ref<Object>& parTG) {
  // A second shield on top of the first must not record the shield's own tag as the earlier one.
  if (!BVed) tagBefore = self.tag();
  takeWitchShield(BVed, self, anchor, bvPar, parTG);
}

void dropBoneShield(bool& BVed, const std::string& tagBefore, Object& self, Ref<Emitter>& bvPar,
                    Ref<Object>& parTG) {
  // dropWitchShield clears the flag and sets the tag to "Enemy" in any case, so both are read
  // before the call and the right tag is set after it.
  const std::string tagNow = self.tag();
  const bool wasShielded = BVed;
  dropWitchShield(BVed, false, self, bvPar, parTG);
  self.setTag(wasShielded && !tagBefore.empty() ? tagBefore : tagNow);
}

}  // namespace game::kit
