// The backgrounds that follow the camera, each layer by its share.
#include "core/parallax.h"

#include <array>

#include "platform/describe.h"

namespace game {

COMPONENT(CameraFollowTarget) {
  REQUIRED(FollowTargetOBJ);
  FIELDS(FollowSpeed, BackgroundROOTS);
}

COMPONENT(CameraParralax) {
  FIELDS(BackgroundROOTS, mulY, diChuyenIt);
  STATE(PositionBefore);
}

COMPONENT(CameraTarget) {}

namespace {

constexpr std::size_t kRootCount = 6;

void moveRoots(const std::vector<Ref<Object>>& roots, Vec3 motion,
               const std::array<float, kRootCount>& shares) {
  // Uses exactly the first six entries. A shorter list would make at() throw, which is why
  // checkRoots demands six; further entries stay where they are.
  for (std::size_t i = 0; i < kRootCount; ++i) roots.at(i)->moveBy(motion * shares[i]);
}

std::string checkRoots(const std::vector<Ref<Object>>& roots) {
  // The size test must come first, since begin() + kRootCount is valid only with six entries or
  // more.
  if (roots.size() >= kRootCount && std::count(roots.begin(), roots.begin() + kRootCount, nullptr) == 0)
    return {};
  return joinText("\"BackgroundROOTS\" needs ", kRootCount, " objects");
}

}  // namespace

void CameraFollowTarget::onStep() {
  const float x = object().position().x;
  // Only the step along x is kept, so the object and the roots move by the same measure: a step of
  // 2 moves the first root 1.6.
  const Vec3 motion{blend(x, FollowTargetOBJ->position().x, FollowSpeed * frameTime()) - x, 0, 0};
  object().moveBy(motion);
  moveRoots(BackgroundROOTS, motion, {0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.15f});
}

std::string CameraFollowTarget::problem() const { return checkRoots(BackgroundROOTS); }

// Without this the first step would take the camera's whole position for motion and throw the
// layers off.
void CameraParralax::onStart() { PositionBefore = object().position(); }

void CameraParralax::onStep() {
  const Vec3 motion = (object().position() - PositionBefore).scaledBy({1, mulY, 1});
  moveRoots(BackgroundROOTS, motion, {0.8f, 0.7f, 0.6f, 0.5f, 0.3f, 0.15f});
  if (diChuyenIt) diChuyenIt->moveBy(motion * 0.05f);
  // Stored last, so the next step measures only the motion made after this one.
  PositionBefore = object().position();
}

std::string CameraParralax::problem() const { return checkRoots(BackgroundROOTS); }

}  // namespace game
