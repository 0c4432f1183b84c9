// Ordering the hand-placed regions along x and keeping a window of them round the hero switched on.
#include "level/segment_streamer_2d.h"

#include <algorithm>
#include <cmath>

#include "level/segment_region_2d.h"
#include "platform/describe.h"

namespace game {

// Sorts the hand-placed regions by the x of their centres and keeps a window of them round the
// player switched on. onStart gathers the regions, gives them one common ledger, has each collect
// its content and forces the first step; onFrame then calls Step at intervals. Indices in the
// window, the spans and the shares all mean positions in ordered_, so these lists must keep the
// same length and order.
COMPONENT(SegmentStreamer2D) {
  FIELDS(player, regions, mainVisibleCount, prefetchEachSide, updateInterval, minHoldTime, spatialHysteresis,
         autoAssignIndices, autoRenameByIndex, renamePrefix, renameZeroPad, deactivateAllAtStart, debugLogs);
  STATE(active_, centerIdx_, nextTick_, lastSwitchTime_, lastDecisionX_);
  OPERATIONS(ForceRefresh);
}

namespace {
constexpr const char* kPrefix = "[SegmentStreamer2D] ";
}

void SegmentStreamer2D::onStart() {
  if (!player) player = findByTag("Player");
  if (!player) {
    if (debugLogs) logError(kPrefix, "The player reference is missing and no object is tagged \"Player\".");
    return setEnabled(false);
  }
  // Empty references go first, so that a list holding nothing else counts as empty and the scene
  // is searched instead.
  std::erase_if(regions, [](const Ref<SegmentRegion2D>& region) { return !region; });
  if (regions.empty())
    for (Component* found : componentsOfClass(classOf<SegmentRegion2D>()))
      if (!found->object().beingDestroyed()) regions.emplace_back(static_cast<SegmentRegion2D*>(found));
  if (regions.empty()) {
    if (debugLogs) logError(kPrefix, "No SegmentRegion2D found in scene.");
    return setEnabled(false);
  }

  ordered_.clear();
  for (const Ref<SegmentRegion2D>& region : regions) {
    if (!region) continue;
    // Centre and range are read once, here. A region moved later keeps its old place in the order
    // and its old span.
    const auto [min, max] = region->RangeX();
    ordered_.push_back({region, region->CenterX(), min, max});
  }
  // The nearest-centre search needs ascending centres; the stable sort keeps regions with equal
  // centres in their listed order.
  std::stable_sort(ordered_.begin(), ordered_.end(), [](const Entry& a, const Entry& b) { return a.cx < b.cx; });

  if (autoAssignIndices)
    for (std::size_t i = 0; i < ordered_.size(); ++i) {
      ordered_[i].region->RegionIndex = static_cast<int>(i);
      if (!autoRenameByIndex) continue;
      std::string digits = std::to_string(i);
      // Pads with zeros on the left: index 7 with a pad of 3 becomes "007", while 1234 keeps all
      // its digits.
      if (static_cast<int>(digits.size()) < renameZeroPad)
        digits.insert(0, static_cast<std::size_t>(renameZeroPad) - digits.size(), '0');
      ordered_[i].region->object().setName(renamePrefix + digits);
    }

  // The regions count their members together, so that what two of them hold stays on while either is.
  for (const Entry& entry : ordered_) {
    // The ledger is changed before collecting, because changing it empties the region's share.
    // Registration runs here whatever the region's autoRegisterOnStart says.
    entry.region->shareMembers(members_);
    entry.region->RegisterInsideNow();
  }
  movers_.collect(members_, shares());
  if (deactivateAllAtStart) {
    for (const Entry& entry : ordered_) entry.region->SetRegionActive(false);
    if (debugLogs) logInfo(kPrefix, "Deactivated ALL (", ordered_.size(), ") regions first.");
  }
  ForceRefresh(true);
  if (debugLogs)
    logInfo(kPrefix, "Ready. Regions=", ordered_.size(), ", main=", mainVisibleCount, ", prefetch=", prefetchEachSide);
}

void SegmentStreamer2D::onFrame() {
  if (ordered_.empty() || !player) return;
  // An interval of 0 or less bypasses the timer; the movement and hold checks in Step still apply.
  if (updateInterval <= 0) return Step(false);
  if (now() < nextTick_) return;
  nextTick_ = now() + std::max(updateInterval, 0.01f);
  Step(false);
}

void SegmentStreamer2D::ForceRefresh(bool activateNow) {
  active_.clear();
  centerIdx_ = -1;
  lastSwitchTime_ = -999;
  lastDecisionX_ = player ? player->position().x : 0;
  if (activateNow) Step(true);
}

int SegmentStreamer2D::FindNearestIndex(float x) const {
  std::vector<float> centres;
  centres.reserve(ordered_.size());
  for (const Entry& entry : ordered_) centres.push_back(entry.cx);
  return game::FindNearestIndex(centres, x);
}

std::vector<SegmentShare*> SegmentStreamer2D::shares() {
  std::vector<SegmentShare*> all;
  for (const Entry& entry : ordered_) all.push_back(entry.region ? &entry.region->share() : &gone_);
  return all;
}

void SegmentStreamer2D::switchEntry(int index, bool on) {
  if (const Ref<SegmentRegion2D>& region = ordered_[static_cast<std::size_t>(index)].region) region->SetRegionActive(on);
}

void SegmentStreamer2D::Step(bool force) {
  if (!player) return;
  const float px = player->position().x;
  if (!force) {
    // Distance is measured from the last completed step, not the last frame, so slow movement
    // still gets through in the end.
    if (std::abs(px - lastDecisionX_) < spatialHysteresis) return;
    if (now() - lastSwitchTime_ < minHoldTime) return;
  }
  const int c = FindNearestIndex(px);
  if (c < 0) return;
  SegmentMovers::Spans spans;
  for (const Entry& entry : ordered_) spans.emplace_back(entry.min, entry.max);
  // Must run before the switching below, so that a body pushed into another region is already
  // counted there when the region it left goes off.
  movers_.follow(members_, shares(), spans);
  const SegmentSpan window = SegmentWindow(c, static_cast<int>(ordered_.size()), mainVisibleCount, prefetchEachSide);
  const auto wasOn = [&](int i) { return std::binary_search(active_.begin(), active_.end(), i); };
  // Switching on comes before switching off, so that what an arriving and a leaving region share
  // never has all its owners off in between.
  for (int i = window.lo; i <= window.hi; ++i)
    if (!wasOn(i)) switchEntry(i, true);
  for (int i : active_)
    if (!window.has(i)) switchEntry(i, false);
  if (debugLogs) {
    std::string on;
    for (int i = window.lo; i <= window.hi; ++i) on += (on.empty() ? "" : ",") + std::to_string(i);
    logInfo(kPrefix, "center=", c, ", window=[", window.lo, "..", window.hi, "], on=", on);
  }
  active_.clear();
  for (int i = window.lo; i <= window.hi; ++i) active_.push_back(i);
  centerIdx_ = c;
  lastSwitchTime_ = now();
  lastDecisionX_ = px;
}

}  // namespace game
