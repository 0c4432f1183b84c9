// Level streaming by slices: the stretch between two markers cut into equal slices along x, and
// only a window of slices round the hero kept switched on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "level/segment_kit.h"

namespace game {

class SegmentRegionAll2D : public Component {
 public:
  enum class SegmentDivideMode { ByCount, ByWidth };

  struct Slice {
    float minX = 0, maxX = 0, centerX = 0;
    SegmentShare share;  // Its renderers, colliders, bodies and objects, and whether it is on.
    int targets = 0, gos = 0, renderers = 0, colliders = 0, bodies = 0;

    // The slice's box over that y range.
    Rect Bounds(float yMin, float yMax) const { return {minX, yMin, maxX - minX, yMax - yMin}; }
  };

  Ref<Object> levelRoot;  // Required; by tag when absent.
  bool autoFindLevelRootByTag = true;
  std::string levelRootTag = "LevelRoot";
  Ref<Object> startMarker, endMarker;  // The x range to cut, in either order.
  SegmentDivideMode divideMode = SegmentDivideMode::ByCount;
  int segments = 20;
  float segmentWidth = 10;
  bool autoComputeVerticalFromRoot = true;
  float verticalPadding = 2;
  float manualYMin = -10, manualYMax = 10;
  bool autoRegisterOnStart = true;
  bool toggleRenderers = true, toggleColliders = true, toggleBodies = false, toggleObjects = false;
  bool findRenderersByBounds = true;
  Ref<Object> player;  // The object tagged "Player" when absent.
  int mainVisibleCount = 1, prefetchEachSide = 1;
  float updateInterval = 0.1f, spatialHysteresis = 0.25f, minHoldTime = 0.25f;
  bool deactivateAllAtStart = true;
  bool debugLogs = false;
  bool drawGizmos = true;
  Color gizmoColor{0.2f, 0.8f, 1, 0.1f}, gizmoEdgeColor{0.2f, 0.8f, 1, 0.7f}, gizmoActiveColor{1, 0.85f, 0.1f, 0.25f};

  void onStart() override;
  void onFrame() override;

  void ForceRefresh(bool activateNow);
  void BuildSlices();
  void RegisterAllSlices();
  void RegisterSlice(int index);
  void DeactivateAllSlices();
  void SetSliceActive(int index, bool on);
  bool ComputeVerticalFromLevelRoot(float& yMin, float& yMax) const;
  bool IsUnderRoot(const Object& object) const;

  const std::vector<Slice>& slices() const { return slices_; }
  const std::vector<int>& activeSlices() const { return active_; }
  int centerIdx() const { return centerIdx_; }
  float segWidth() const { return segWidth_; }
  int FindNearestIndex(float x) const;
  void Step(bool force);

 private:
  friend struct SegmentRegionAll2DDescription;

  bool fail(const char* line, const char* field);

  std::vector<Slice> slices_;
  SegmentMembers members_;
  SegmentMovers movers_;
  std::vector<SegmentShare*> shares();
  float yMin_ = 0, yMax_ = 0, xStart_ = 0, xEnd_ = 0, segWidth_ = 0;
  std::vector<int> active_;  // Ascending.
  int centerIdx_ = -1;
  float nextTick_ = 0, lastSwitchTime_ = 0, lastDecisionX_ = 0;
  bool ready_ = false;
};

}  // namespace game
