// The nearest slice, the window, and owner counting for the members that the streamers switch.
#include "level/segment_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"

namespace game {

int FindNearestIndex(const std::vector<float>& centres, float px) {
  const int n = static_cast<int>(centres.size());
  if (n == 0) return -1;
  int lo = 0, hi = n - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (centres[static_cast<std::size_t>(mid)] < px)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  const int a = std::clamp(lo, 0, n - 1), b = std::clamp(lo - 1, 0, n - 1);
  const float toA = std::abs(centres[static_cast<std::size_t>(a)] - px);
  const float toB = std::abs(centres[static_cast<std::size_t>(b)] - px);
  return toA <= toB ? a : b;
}

SegmentSpan SegmentWindow(int centre, int count, int mainVisibleCount, int prefetchEachSide) {
  if (count <= 0) return {};
  const int span = mainVisibleCount > 0 ? std::min(mainVisibleCount, count) - 1 : 0;
  const int half = span / 2;
  return {std::clamp(centre - prefetchEachSide - half, 0, count - 1),
          std::clamp(centre + prefetchEachSide + span - half, 0, count - 1)};
}

std::size_t SegmentMembers::enter(Entity& key, Entry fresh, bool on) {
  auto [place, added] = places_.try_emplace(&key, entries_.size());
  if (!added) {
    Entry& known = entries_[place->second];
    // An entry of a member that is gone, at an address that has been reused.
    if (known.part.get() != fresh.part.get() || known.whole.get() != fresh.whole.get()) known = fresh;
  } else {
    entries_.push_back(fresh);
  }
  Entry& entry = entries_[place->second];
  if (entry.kind == Kind::BodyOfCollider && fresh.kind == Kind::Body) entry.kind = Kind::Body;
  ++entry.owners;
  entry.ownersOn += on ? 1 : 0;
  apply(entry);
  return place->second;
}

std::size_t SegmentMembers::join(Component& member, Kind kind, bool on) {
  return enter(member, {Ref<Component>(&member), {}, kind}, on);
}

std::size_t SegmentMembers::join(Object& member, bool on) {
  return enter(member, {{}, Ref<Object>(&member), Kind::Object}, on);
}

void SegmentMembers::leave(std::size_t member, bool on) {
  Entry& entry = entries_[member];
  --entry.owners;
  entry.ownersOn -= on ? 1 : 0;
  apply(entry);
}

void SegmentMembers::switchOwner(std::size_t member, bool on) {
  Entry& entry = entries_[member];
  entry.ownersOn += on ? 1 : -1;
  apply(entry);
}

// Out while it has owners and none of them is on. Members that are gone are passed over.
void SegmentMembers::apply(Entry& entry) {
  const bool out = entry.owners > 0 && entry.ownersOn <= 0;
  if (entry.kind == Kind::Object) {
    if (entry.whole && entry.whole->streamedOut() != out) entry.whole->setStreamedOut(out);
    return;
  }
  if (!entry.part) return;
  bool wanted = out;
  // A body that is not dynamic keeps its own motion when its colliders go; a dynamic one would fall.
  if (entry.kind == Kind::BodyOfCollider && out)
    wanted = static_cast<Body&>(*entry.part).kind() == Body::Kind::Dynamic;
  if (entry.part->streamedOut() != wanted) entry.part->setStreamedOut(wanted);
}

bool SegmentShare::take(SegmentMembers& ledger, Component& member, SegmentMembers::Kind kind) {
  if (!taken.insert(&member).second) return false;
  members.push_back(ledger.join(member, kind, on));
  return true;
}

bool SegmentShare::take(SegmentMembers& ledger, Object& member) {
  if (!taken.insert(&member).second) return false;
  members.push_back(ledger.join(member, on));
  return true;
}

void SegmentShare::clear(SegmentMembers& ledger) {
  for (std::size_t member : members) ledger.leave(member, on);
  members.clear();
  taken.clear();
}

void SegmentShare::setOn(SegmentMembers& ledger, bool wanted) {
  if (on == wanted) return;
  on = wanted;
  for (std::size_t member : members) ledger.switchOwner(member, on);
}

}  // namespace game
