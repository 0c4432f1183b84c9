// What the two level streamers share: the nearest slice, the window, and the members they switch.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/game.h"
#include "platform/physics.h"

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
  // One more slice takes a member it already knows; that slice lets go of it, or is switched.
  void join(std::size_t member, bool on);
  void leave(std::size_t member, bool on);
  void switchOwner(std::size_t member, bool on);
  // The member's key in the shares, and the dynamic body it moves with, if any.
  const Entity* keyOf(std::size_t member) const;
  Ref<Body> bodyOf(std::size_t member) const;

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
  // Takes or lets go of a member known to the ledger.
  void take(SegmentMembers& ledger, std::size_t member);
  void drop(SegmentMembers& ledger, std::size_t member);
  // Lets go of every member.
  void clear(SegmentMembers& ledger);
  void setOn(SegmentMembers& ledger, bool on);
};

// Content is collected where it stands at the start, but a crate pushed along must not be switched
// by the slice it left: each dynamic body, with the parts collected with it, belongs to the slices
// that its shapes overlap now.
class SegmentMovers {
 public:
  using Spans = std::vector<std::pair<float, float>>;  // Each slice's least and greatest x.

  void collect(const SegmentMembers& ledger, const std::vector<SegmentShare*>& shares);
  void follow(SegmentMembers& ledger, const std::vector<SegmentShare*>& shares, const Spans& spans);

 private:
  struct Mover {
    Ref<Body> body;
    std::vector<std::size_t> members;
    std::vector<int> slices;  // Ascending.
  };
  std::vector<Mover> movers_;
};

}  // namespace game
