// Level streaming by hand-placed regions: a window of regions round the hero kept switched on.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "level/segment_kit.h"

namespace game {

class SegmentRegion2D;

class SegmentStreamer2D : public Component {
 public:
  struct Entry {
    Ref<SegmentRegion2D> region;
    float cx = 0, min = 0, max = 0;
  };

  Ref<Object> player;                        // The object tagged "Player" when absent.
  std::vector<Ref<SegmentRegion2D>> regions;  // Every region in the scene when empty.
  int mainVisibleCount = 1, prefetchEachSide = 1;
  float updateInterval = 0.1f;  // 0 or less: every frame.
  float minHoldTime = 0.25f, spatialHysteresis = 0.25f;
  bool autoAssignIndices = true, autoRenameByIndex = false;
  std::string renamePrefix = "Seg_";
  int renameZeroPad = 3;
  bool deactivateAllAtStart = true;
  bool debugLogs = true;

  void onStart() override;
  void onFrame() override;

  void ForceRefresh(bool activateNow);
  int FindNearestIndex(float x) const;
  void Step(bool force);

  const std::vector<Entry>& ordered() const { return ordered_; }
  const std::vector<int>& activeRegions() const { return active_; }
  int centerIdx() const { return centerIdx_; }

 private:
  friend struct SegmentStreamer2DDescription;

  void switchEntry(int index, bool on);

  std::vector<Entry> ordered_;
  SegmentMembers members_;
  SegmentMovers movers_;
  std::vector<SegmentShare*> shares();
  SegmentShare gone_;  // Stands for a region that has been destroyed.
  std::vector<int> active_;  // Ascending.
  int centerIdx_ = -1;
  float nextTick_ = 0, lastSwitchTime_ = 0, lastDecisionX_ = 0;
};

}  // namespace game
