// Slicing the level between its markers, collecting each slice's content and keeping a window of
// slices round the hero switched on.
#include "level/segment_region_all_2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "platform/describe.h"
#include "platform/drawing.h"
#include "platform/physics.h"

namespace game {

// Cuts the x range between two markers into slices, lets each slice collect the level content that
// overlaps its box, and keeps a window of slices round the player switched on. onStart fixes the x
// range, the slice width and the y range before it builds and registers the slices, since each
// step reads what the one before it set. After that onFrame calls Step at intervals, and Step
// moves the window. The slices count their members in one shared ledger, so that content lying
// across a border stays on while either neighbour is on.
ENUM(SegmentRegionAll2D::SegmentDivideMode, "ByCount", "ByWidth");

COMPONENT(SegmentRegionAll2D) {
  FIELDS(levelRoot, autoFindLevelRootByTag, levelRootTag, startMarker, endMarker, divideMode, segments,
         segmentWidth, autoComputeVerticalFromRoot, verticalPadding, manualYMin, manualYMax,
         autoRegisterOnStart, toggleRenderers, toggleColliders, toggleBodies, toggleObjects,
         findRenderersByBounds, player, mainVisibleCount, prefetchEachSide, updateInterval,
         spatialHysteresis, minHoldTime, deactivateAllAtStart, debugLogs, drawGizmos, gizmoColor,
         gizmoEdgeColor, gizmoActiveColor);
  STATE(yMin_, yMax_, xStart_, xEnd_, segWidth_, active_, centerIdx_, nextTick_, lastSwitchTime_,
        lastDecisionX_);
  OPERATIONS(ForceRefresh);
}

using Kind = SegmentMembers::Kind;

namespace {
constexpr const char* kPrefix = "[SegmentRegionAll2D] ";
}  // namespace

// The line as it is written, then where it went wrong; the component stays off.
bool SegmentRegionAll2D::fail(const char* line, const char* field) {
  logError(kPrefix, line);
  logError(whereabouts(), ": \"", field, "\" is missing; nothing is streamed");
  setEnabled(false);
  return false;
}

void SegmentRegionAll2D::onStart() {
  if (!levelRoot && autoFindLevelRootByTag) levelRoot = findByTag(levelRootTag);
  if (!levelRoot) return void(fail("Missing LevelRoot!", "levelRoot"));
  if (!player) player = findByTag("Player");
  if (!player) return void(fail("Missing Player!", "player"));
  if (!startMarker || !endMarker) return void(fail("Need startMarker & endMarker!", "startMarker"));

  xStart_ = startMarker->position().x;
  xEnd_ = endMarker->position().x;
  // Markers at 50 and 10 become the range 10 to 50. The width stays positive and the centres
  // ascend, as the search for the nearest slice requires.
  if (xEnd_ < xStart_) std::swap(xStart_, xEnd_);
  // ByWidth overwrites the segments field: 95 units at a width of 10 give ceil(9.5), so 10 slices.
  // The lower limits prevent a division by zero and leave at least one slice when the markers
  // coincide.
  if (divideMode == SegmentDivideMode::ByWidth)
    segments = std::max(1, static_cast<int>(std::ceil((xEnd_ - xStart_) / std::max(segmentWidth, 0.01f))));
  // The width follows from the count in both modes, so those 10 slices over 95 units are 9.5 wide,
  // not 10. A count of 0 or less is divided as 1 here, and BuildSlices then makes no slices.
  segWidth_ = std::max((xEnd_ - xStart_) / static_cast<float>(std::max(1, segments)), 0.0001f);

  if (autoComputeVerticalFromRoot) {
    ComputeVerticalFromLevelRoot(yMin_, yMax_);
    yMin_ -= verticalPadding;
    yMax_ += verticalPadding;
  } else {
    yMin_ = std::min(manualYMin, manualYMax);
    yMax_ = std::max(manualYMin, manualYMax);
  }

  BuildSlices();
  if (autoRegisterOnStart) RegisterAllSlices();
  // Switching off has to come after registration, when the shares are filled, and before the
  // forced step, which then turns on the window round the player.
  if (deactivateAllAtStart) DeactivateAllSlices();
  ready_ = true;
  ForceRefresh(true);
  if (debugLogs) {
    char width[32];
    std::snprintf(width, sizeof width, "%.2f", static_cast<double>(segWidth_));
    logInfo(kPrefix, "Ready slices=", slices_.size(), ", width=", width);
  }
}

// Merges the y extents of the drawn parts that have bounds; the first box seeds both limits. Boxes
// from 2 to 5 and from -1 to 3 give -1 to 5. When none has bounds the range is -10 to 10 and the
// result is false, and onStart pads that range like any other.
bool SegmentRegionAll2D::ComputeVerticalFromLevelRoot(float& yMin, float& yMax) const {
  std::optional<float> low, high;
  if (levelRoot)
    for (const Ref<Drawn>& drawn : levelRoot->allInChildren<Drawn>())
      if (const std::optional<Rect> box = drawn->bounds()) {
        low = std::min(low.value_or(box->y), box->y);
        high = std::max(high.value_or(box->y + box->height), box->y + box->height);
      }
  yMin = low.value_or(-10);
  yMax = high.value_or(10);
  return low.has_value();
}

// Walks up the parents, so the root itself counts as under the root. Without a root nothing
// passes, unlike the filter of a hand-placed region, which then lets everything through.
bool SegmentRegionAll2D::IsUnderRoot(const Object& object) const {
  if (!levelRoot) return false;
  for (const Object* at = &object; at; at = at->parent())
    if (at == levelRoot.get()) return true;
  return false;
}

void SegmentRegionAll2D::BuildSlices() {
  // Each share must let go of its members before the slices are destroyed, or the ledger would go
  // on counting owners that no longer exist.
  for (Slice& slice : slices_) slice.share.clear(members_);
  slices_.clear();
  if (segments <= 0) return;
  slices_.resize(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    Slice& slice = slices_[static_cast<std::size_t>(i)];
    slice.minX = xStart_ + static_cast<float>(i) * segWidth_;
    // The last slice ends exactly on the end marker's x, so rounding in the multiplied widths
    // leaves no strip uncovered.
    slice.maxX = i == segments - 1 ? xEnd_ : slice.minX + segWidth_;
    slice.centerX = (slice.minX + slice.maxX) / 2;
  }
}

void SegmentRegionAll2D::RegisterAllSlices() {
  for (int i = 0; i < static_cast<int>(slices_.size()); ++i) RegisterSlice(i);
}

// The position in this list is the slice's index, which Step matches with its spans. The pointers
// lead into slices_ and are valid only until that vector is rebuilt.
std::vector<SegmentShare*> SegmentRegionAll2D::shares() {
  std::vector<SegmentShare*> all;
  for (Slice& slice : slices_) all.push_back(&slice.share);
  return all;
}

void SegmentRegionAll2D::RegisterSlice(int index) {
  if (index < 0 || index >= static_cast<int>(slices_.size())) return;
  Slice& slice = slices_[static_cast<std::size_t>(index)];
  // Letting go first makes a repeated registration start afresh instead of adding to the old share
  // and counts.
  slice.share.clear(members_);
  slice.targets = slice.gos = slice.renderers = slice.colliders = slice.bodies = 0;
  const Rect box = slice.Bounds(yMin_, yMax_);
  SegmentShare& share = slice.share;
  // In object mode the parts are counted but left alone: only whole objects are switched.
  std::unordered_set<const Entity*> counted;
  // True only the first time this slice meets the part, in either mode, so a body reached through
  // three shapes is counted once.
  auto take = [&](Component& part, Kind kind) {
    return toggleObjects ? counted.insert(&part).second : share.take(members_, part, kind);
  };
  auto takeRenderer = [&](Drawn& drawn) {
    if (take(drawn, Kind::Renderer)) ++slice.targets, ++slice.renderers;
  };
  auto takeObject = [&](Object& object) {
    if (share.take(members_, object)) ++slice.gos;
  };

  // The shape query is skipped when only renderers are wanted and they are found by their bounds.
  if (toggleColliders || toggleBodies || toggleObjects || (toggleRenderers && !findRenderersByBounds))
    for (const Ref<Shape>& shape : shapesInBox({box.x + box.width / 2, box.y + box.height / 2},
                                               {box.width, box.height}, 0, anyLayer())) {
      if (!shape || !IsUnderRoot(shape->object())) continue;
      if (toggleColliders && take(*shape, Kind::Collider)) ++slice.targets, ++slice.colliders;
      const Ref<Body> body = shape->body();
      if (body && IsUnderRoot(body->object())) {
        if (toggleBodies) {
          // When bodies are not switched in their own right, one that can move still joins as a
          // companion of its collider, so that it is frozen while the collider is out. It does not
          // add to the slice's counts.
          if (take(*body, Kind::Body)) ++slice.targets, ++slice.bodies;
        } else if (toggleColliders && !toggleObjects && body->kind() != Body::Kind::Static) {
          share.take(members_, *body, Kind::BodyOfCollider);
        }
      }
      // In this mode renderers are reached through a shape's object and its children, so one with
      // no collected shape on its own object or above it is not found.
      if (toggleRenderers && !findRenderersByBounds)
        for (const Ref<Drawn>& drawn : shape->object().allInChildren<Drawn>())
          if (IsUnderRoot(drawn->object())) takeRenderer(*drawn);
      if (toggleObjects) takeObject(shape->object());
    }

  if (toggleRenderers && findRenderersByBounds)
    for (const Ref<Drawn>& drawn : levelRoot->allInChildren<Drawn>()) {
      const std::optional<Rect> bounds = drawn->bounds();
      // A renderer that crosses a border overlaps both boxes and joins both slices.
      if (!bounds || !bounds->overlaps(box)) continue;
      takeRenderer(*drawn);
      if (toggleObjects) takeObject(drawn->object());
    }

  movers_.collect(members_, shares());
  if (debugLogs)
    logInfo(kPrefix, "slice#", index, ": T=", slice.targets, ", G=", slice.gos, ", R=", slice.renderers,
            ", C=", slice.colliders, ", RB=", slice.bodies, ", GO=", slice.gos);
}

void SegmentRegionAll2D::DeactivateAllSlices() {
  for (int i = 0; i < static_cast<int>(slices_.size()); ++i) SetSliceActive(i, false);
}

// What a slice switches depends on the mode: whole objects in object mode, else its parts. Either
// way the game's own switches are left as the game set them.
void SegmentRegionAll2D::SetSliceActive(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(slices_.size())) return;
  slices_[static_cast<std::size_t>(index)].share.setOn(members_, on);
}

void SegmentRegionAll2D::onFrame() {
  if (!ready_ || slices_.empty() || !player) return;
  if (now() < nextTick_) return;
  // The next tick is set from the present time, so a long frame leads to one step and not to a
  // burst of late ones.
  nextTick_ = now() + std::max(updateInterval, 0.01f);
  Step(false);
}

// Forgetting the window makes the forced step switch on every slice in it again. Without that
// step, the next one waits until the player has moved spatialHysteresis away from here; the time
// of -999 keeps minHoldTime from adding to the wait.
void SegmentRegionAll2D::ForceRefresh(bool activateNow) {
  active_.clear();
  centerIdx_ = -1;
  lastSwitchTime_ = -999;
  lastDecisionX_ = player ? player->position().x : 0;
  if (activateNow) Step(true);
}

int SegmentRegionAll2D::FindNearestIndex(float x) const {
  std::vector<float> centres;
  centres.reserve(slices_.size());
  for (const Slice& slice : slices_) centres.push_back(slice.centerX);
  return game::FindNearestIndex(centres, x);
}

void SegmentRegionAll2D::Step(bool force) {
  if (!player) return;
  const float px = player->position().x;
  if (!force) {
    // An early return leaves lastDecisionX_ alone, so small moves add up: with a threshold of
    // 0.25, two moves of 0.2 the same way pass on the second.
    if (std::abs(px - lastDecisionX_) < spatialHysteresis) return;
    if (now() - lastSwitchTime_ < minHoldTime) return;
  }
  const int c = FindNearestIndex(px);
  if (c < 0) return;
  SegmentMovers::Spans spans;
  for (const Slice& slice : slices_) spans.emplace_back(slice.minX, slice.maxX);
  // Bodies change slices before the window does. A crate pushed from slice 3 into slice 4 then
  // stays on when 3 goes off and 4 remains.
  movers_.follow(members_, shares(), spans);
  const SegmentSpan window = SegmentWindow(c, static_cast<int>(slices_.size()), mainVisibleCount, prefetchEachSide);
  // The binary search needs active_ in ascending order, which the refill from lo to hi below
  // keeps.
  const auto wasOn = [&](int i) { return std::binary_search(active_.begin(), active_.end(), i); };
  // New slices go on before old ones go off, so a member held by both always has an owner that is
  // on and is not streamed out and back in. From 4..6 to 5..7, slice 7 goes on, then 4 goes off.
  for (int i = window.lo; i <= window.hi; ++i)
    if (!wasOn(i)) SetSliceActive(i, true);
  for (int i : active_)
    if (!window.has(i)) SetSliceActive(i, false);
  active_.clear();
  for (int i = window.lo; i <= window.hi; ++i) active_.push_back(i);
  centerIdx_ = c;
  lastSwitchTime_ = now();
  lastDecisionX_ = px;
  if (debugLogs) logInfo(kPrefix, "center=", c, ", window=[", window.lo, "..", window.hi, "]");
}

}  // namespace game
