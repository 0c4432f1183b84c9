// One hand-placed streaming region: a box whose content at start is switched on and off together.
#pragma once

#include <string>
#include <utility>

#include "core/game.h"
#include "level/segment_kit.h"
#include "platform/physics.h"

namespace game {

class SegmentRegion2D : public Component {
 public:
  bool autoRegisterOnStart = false;
  bool toggleRenderers = true, toggleColliders = true, toggleBodies = false, toggleObjects = false;
  Ref<Object> levelRoot;  // When absent, everything passes.
  bool autoFindLevelRootByTag = true;
  std::string levelRootTag = "LevelRoot";
  int RegionIndex = -1;

  void onCreate() override;
  void onStart() override;

  void RegisterInsideNow();
  void SetRegionActive(bool on);
  bool PassRootFilter(Ref<Object> object) const;

  Rect WorldBounds() const;
  float CenterX() const;
  std::pair<float, float> RangeX() const;
  // The members the regions of one streamer count together; each region counts its own until then.
  void shareMembers(SegmentMembers& members);
  bool regionOn() const { return share_.on; }
  SegmentShare& share() { return share_; }

 private:
  friend struct SegmentRegion2DDescription;

  Ref<BoxShape> box_;
  SegmentShare share_;
  SegmentMembers ownMembers_;
  SegmentMembers* members_ = &ownMembers_;
  int targets_ = 0, gos_ = 0;
};

}  // namespace game
