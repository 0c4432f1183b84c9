// What the two level streamers share: the nearest slice, the window, and the members they switch.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/game.h"

namespace game {

// The index of the centre nearest to px among centres in ascending order, -1 when there are none.
// A point exactly between two centres belongs to the right-hand one.
int FindNearestIndex(const std::vector<float>& centres, float px);

// The indices lo to hi, both included; empty when lo passes hi.
struct SegmentSpan {
  int lo = 0, hi = -1;
  bool has(int index) const { return index >= lo && index <= hi; }
};

// The window round the centre slice among `count`: the main run of `mainVisibleCount` (its extra
// slice on the right when even) widened by `prefetchEachSide` on each side, cut at the ends.
SegmentSpan SegmentWindow(int centre, int count, int mainVisibleCount, int prefetchEachSide);

// What slices or regions collected, switched through the streaming switch of the engine (never the
// game's own enabled or active flags). Each member counts the slices that collected it, and is
// streamed out only while every one of them is off. A dynamic body rides along with its colliders
// (frozen while they are out), unless bodies are collected in their own right.
class SegmentMembers {
 public:
  enum class Kind { Renderer, Collider, Body, BodyOfCollider, Object };

  // One more slice collected it; `on` is whether that slice is on. The same member is one entry.
  std::size_t join(Component& member, Kind kind, bool on);
  std::size_t join(Object& member, bool on);
  // That slice lets go of it, or is switched.
  void leave(std::size_t member, bool on);
  void switchOwner(std::size_t member, bool on);

 private:
  struct Entry {
    Ref<Component> part;
    Ref<Object> whole;
    Kind kind;
    int owners = 0, ownersOn = 0;
  };
  std::size_t enter(Entity& key, Entry fresh, bool on);
  void apply(Entry& entry);

  std::vector<Entry> entries_;
  std::unordered_map<const Entity*, std::size_t> places_;
};

// One slice's or region's share of the members, and whether it is on. It starts on, as the level
// was authored.
struct SegmentShare {
  std::vector<std::size_t> members;
  std::unordered_set<const Entity*> taken;
  bool on = true;

  // Takes a member once, however often the slice finds it; true the first time.
  bool take(SegmentMembers& ledger, Component& member, SegmentMembers::Kind kind);
  bool take(SegmentMembers& ledger, Object& member);
  // Lets go of every member.
  void clear(SegmentMembers& ledger);
  void setOn(SegmentMembers& ledger, bool on);
};

}  // namespace game
