// The nearest slice, the window, and owner counting for the members that the streamers switch.
#include "level/segment_kit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/physics.h"

namespace game {

// Finds the slices near a point and counts each member's owners, so that one shared by several
// slices is streamed out only while none of them is on. SegmentMembers is the ledger; each
// SegmentShare holds indices into it and passes its own on state with every join and leave.
// SegmentMovers gathers the dynamic bodies behind the members, and follow hands those members from
// share to share as the bodies cross spans. The centres searched here must ascend: for 0, 10, 20
// and px 14, lo ends at 2, 20 is compared with 10, and 1 is returned.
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
  // lo is now the first centre not below px, or n when there is none. Clamping makes a and b the
  // same slice at either end, and a tie goes to the later one.
  const int a = std::clamp(lo, 0, n - 1), b = std::clamp(lo - 1, 0, n - 1);
  const float toA = std::abs(centres[static_cast<std::size_t>(a)] - px);
  const float toB = std::abs(centres[static_cast<std::size_t>(b)] - px);
  return toA <= toB ? a : b;
}

SegmentSpan SegmentWindow(int centre, int count, int mainVisibleCount, int prefetchEachSide) {
  if (count <= 0) return {};
  const int span = mainVisibleCount > 0 ? std::min(mainVisibleCount, count) - 1 : 0;
  const int half = span / 2;
  // With an even count the extra slice lies after the centre: 4 visible give span 3 and half 1, so
  // centre 5 with prefetch 1 among 20 slices gives 3 to 8.
  return {std::clamp(centre - prefetchEachSide - half, 0, count - 1),
          std::clamp(centre + prefetchEachSide + span - half, 0, count - 1)};
}

std::size_t SegmentMembers::enter(Entity& key, Entry fresh, bool on) {
  // For a new key this records the index that the entry is about to take at the end of entries_; a
  // known key keeps its old index.
  auto [place, added] = places_.try_emplace(&key, entries_.size());
  if (!added) {
    Entry& known = entries_[place->second];
    // An entry of a member that is gone, at an address that has been reused.
    if (known.part.get() != fresh.part.get() || known.whole.get() != fresh.whole.get()) known = fresh;
  } else {
    entries_.push_back(fresh);
  }
  Entry& entry = entries_[place->second];
  // A body known only through its collider that now joins for itself becomes a plain Body, so
  // apply streams it out even when it is not dynamic.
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

void SegmentMembers::join(std::size_t member, bool on) {
  Entry& entry = entries_[member];
  ++entry.owners;
  entry.ownersOn += on ? 1 : 0;
  apply(entry);
}

const Entity* SegmentMembers::keyOf(std::size_t member) const {
  const Entry& entry = entries_[member];
  return entry.kind == Kind::Object ? static_cast<const Entity*>(entry.whole.get()) : entry.part.get();
}

// Gives the body that moves the member, or null when the member is gone or that body is not
// dynamic, which keeps still things out of SegmentMovers.
Ref<Body> SegmentMembers::bodyOf(std::size_t member) const {
  const Entry& entry = entries_[member];
  Ref<Body> body;
  if (entry.kind == Kind::Object) {
    if (entry.whole) body = entry.whole->inParents<Body>();
  } else if (!entry.part) {
  } else if (entry.kind == Kind::Body || entry.kind == Kind::BodyOfCollider) {
    body = static_cast<Body*>(entry.part.get());
  } else if (entry.kind == Kind::Collider) {
    body = static_cast<Shape&>(*entry.part).body();
  } else {
    body = entry.part->object().inParents<Body>();
  }
  return body && body->kind() == Body::Kind::Dynamic ? body : Ref<Body>();
}

// `on` must be the state this owner was last counted with, or ownersOn drifts. When the last owner
// leaves, apply brings the member back in.
void SegmentMembers::leave(std::size_t member, bool on) {
  Entry& entry = entries_[member];
  --entry.owners;
  entry.ownersOn -= on ? 1 : 0;
  apply(entry);
}

void SegmentMembers::switchOwner(std::size_t member, bool on) {
  Entry& entry = entries_[member];
  // Only for an owner that has joined and whose state really changes: a repeated value would be
  // counted twice, which setOn prevents by returning early.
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
  // A share counts as one owner of a member however often it takes it; false tells the caller that
  // nothing was added.
  if (!taken.insert(&member).second) return false;
  members.push_back(ledger.join(member, kind, on));
  return true;
}

bool SegmentShare::take(SegmentMembers& ledger, Object& member) {
  if (!taken.insert(&member).second) return false;
  members.push_back(ledger.join(member, on));
  return true;
}

void SegmentShare::take(SegmentMembers& ledger, std::size_t member) {
  if (!taken.insert(ledger.keyOf(member)).second) return;
  members.push_back(member);
  ledger.join(member, on);
}

void SegmentShare::drop(SegmentMembers& ledger, std::size_t member) {
  const auto place = std::find(members.begin(), members.end(), member);
  if (place == members.end()) return;
  members.erase(place);
  taken.erase(ledger.keyOf(member));
  ledger.leave(member, on);
}

void SegmentShare::clear(SegmentMembers& ledger) {
  for (std::size_t member : members) ledger.leave(member, on);
  members.clear();
  taken.clear();
}

void SegmentShare::setOn(SegmentMembers& ledger, bool wanted) {
  if (on == wanted) return;
  // Changed together with the ledger's counts, since later joins and leaves pass this value on.
  on = wanted;
  for (std::size_t member : members) ledger.switchOwner(member, on);
}

void SegmentMovers::collect(const SegmentMembers& ledger, const std::vector<SegmentShare*>& shares) {
  movers_.clear();
  for (int slice = 0; slice < static_cast<int>(shares.size()); ++slice)
    for (std::size_t member : shares[static_cast<std::size_t>(slice)]->members) {
      const Ref<Body> body = ledger.bodyOf(member);
      if (!body) continue;
      // Members moved by the same body share one mover, so they change slices together.
      auto mover = std::find_if(movers_.begin(), movers_.end(), [&](const Mover& m) { return m.body == body; });
      if (mover == movers_.end()) mover = movers_.insert(movers_.end(), Mover{body, {}, {}});
      if (std::find(mover->members.begin(), mover->members.end(), member) == mover->members.end())
        mover->members.push_back(member);
      // Slices come in ascending order, so checking the last is enough to avoid repeats, and the
      // list stays sorted for the comparison in follow.
      if (mover->slices.empty() || mover->slices.back() != slice) mover->slices.push_back(slice);
    }
}

void SegmentMovers::follow(SegmentMembers& ledger, const std::vector<SegmentShare*>& shares, const Spans& spans) {
  for (Mover& mover : movers_) {
    // A frozen one has not moved, and one that is gone or no longer dynamic stays where it is.
    if (!mover.body || mover.body->streamedOut() || mover.body->kind() != Body::Kind::Dynamic) continue;
    // Only the extent along x matters: shapes from 0 to 2 and from 1 to 5 give x 0 and width 5.
    std::optional<Rect> box;
    for (const Ref<Shape>& shape : mover.body->object().allInChildren<Shape>()) {
      const Rect own = shape->bounds();
      const float low = box ? std::min(box->x, own.x) : own.x;
      const float high = box ? std::max(box->x + box->width, own.x + own.width) : own.x + own.width;
      box = Rect{low, own.y, high - low, 0};
    }
    if (!box) continue;
    std::vector<int> now;
    for (int i = 0; i < static_cast<int>(spans.size()); ++i)
      if (spans[static_cast<std::size_t>(i)].first <= box->x + box->width && box->x <= spans[static_cast<std::size_t>(i)].second)
        now.push_back(i);
    // A body outside all spans keeps its present slices; dropping them would leave its members
    // without an owner to switch them.
    if (now.empty() || now == mover.slices) continue;
    // Joining first, so that a member going from one slice that is on to another never blinks.
    for (int slice : now)
      for (std::size_t member : mover.members) shares[static_cast<std::size_t>(slice)]->take(ledger, member);
    for (int slice : mover.slices)
      if (!std::binary_search(now.begin(), now.end(), slice))
        for (std::size_t member : mover.members) shares[static_cast<std::size_t>(slice)]->drop(ledger, member);
    mover.slices = std::move(now);
  }
}

}  // namespace game
