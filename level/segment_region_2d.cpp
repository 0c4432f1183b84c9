// A hand-placed region's box, what it collects inside it and how it switches that.
#include "level/segment_region_2d.h"

#include <unordered_set>

#include "platform/describe.h"
#include "platform/drawing.h"

namespace game {

COMPONENT(SegmentRegion2D) {
  FIELDS(autoRegisterOnStart, toggleRenderers, toggleColliders, toggleBodies, toggleObjects, levelRoot,
         autoFindLevelRootByTag, levelRootTag, RegionIndex);
  STATE(targets_, gos_);
  OPERATIONS(RegisterInsideNow, SetRegionActive);
}

using Kind = SegmentMembers::Kind;

namespace {
constexpr int kIgnoredByQueries = 2;
}

// The box only marks the area: a trigger on the layer that queries pass over, switched off so that
// it meets nothing either. Its bounds still tell where it is.
void SegmentRegion2D::onCreate() {
  box_ = object().get<BoxShape>();
  if (!box_) return logError(whereabouts(), ": the region needs a BoxShape on its own object");
  box_->setTrigger(true);
  object().setLayer(kIgnoredByQueries);
  box_->setEnabled(false);
}

void SegmentRegion2D::onStart() {
  if (!levelRoot && autoFindLevelRootByTag) levelRoot = findByTag(levelRootTag);
  if (autoRegisterOnStart) RegisterInsideNow();
}

Rect SegmentRegion2D::WorldBounds() const { return box_ ? box_->bounds() : Rect{object().position().x, object().position().y, 0, 0}; }

float SegmentRegion2D::CenterX() const {
  const Rect bounds = WorldBounds();
  return bounds.x + bounds.width / 2;
}

std::pair<float, float> SegmentRegion2D::RangeX() const {
  const Rect bounds = WorldBounds();
  return {bounds.x, bounds.x + bounds.width};
}

bool SegmentRegion2D::PassRootFilter(Ref<Object> candidate) const {
  if (!levelRoot) return true;
  if (!candidate) return false;
  for (const Object* at = candidate.get(); at; at = at->parent())
    if (at == levelRoot.get()) return true;
  return false;
}

void SegmentRegion2D::shareMembers(SegmentMembers& members) {
  if (&members == members_) return;
  share_.clear(*members_);
  members_ = &members;
}

void SegmentRegion2D::RegisterInsideNow() {
  share_.clear(*members_);
  targets_ = gos_ = 0;
  const Rect bounds = WorldBounds();
  // In object mode the parts are collected but left alone: only whole objects are switched.
  std::unordered_set<const Entity*> counted;
  auto take = [&](Component& part, Kind kind) {
    return toggleObjects ? counted.insert(&part).second : share_.take(*members_, part, kind);
  };
  for (const Ref<Shape>& shape : shapesInBox({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2},
                                             {bounds.width, bounds.height}, 0, anyLayer())) {
    if (!shape || !PassRootFilter(&shape->object())) continue;
    if (toggleColliders && take(*shape, Kind::Collider)) ++targets_;
    const Ref<Body> body = shape->body();
    if (body && PassRootFilter(&body->object())) {
      if (toggleBodies) {
        if (take(*body, Kind::Body)) ++targets_;
      } else if (toggleColliders && !toggleObjects && body->kind() != Body::Kind::Static) {
        share_.take(*members_, *body, Kind::BodyOfCollider);
      }
    }
    if (toggleRenderers)
      for (const Ref<Drawn>& drawn : shape->object().allInChildren<Drawn>())
        if (PassRootFilter(&drawn->object()) && take(*drawn, Kind::Renderer)) ++targets_;
    if (toggleObjects && share_.take(*members_, shape->object())) ++gos_;
  }
}

// Object mode switches whole objects, otherwise their parts; the game's own switches are kept.
void SegmentRegion2D::SetRegionActive(bool on) { share_.setOn(*members_, on); }

}  // namespace game
