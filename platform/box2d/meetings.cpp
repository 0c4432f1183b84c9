// Contacts and triggers: which shapes meet, and the handlers that hear of it.
#include "platform/box2d/meetings.h"

#include "platform/box2d/world.h"

namespace platform::box2d {
namespace {

Vec2 velocityOf(const Ref<Body>& body) { return body ? body->velocity() : Vec2{}; }

// When both were stirred, the trigger does the looking; of two triggers, the older.
bool looksFor(const ShapeTwin& shape, const ShapeTwin& other) {
  if (!other.trigger) return shape.trigger;
  return !other.stirred || (shape.trigger && shape.rank < other.rank);
}

bool covers(const ShapeTwin& shape, const Piece& other, const Settings& settings) {
  return std::ranges::any_of(shape.pieces, [&](const Piece& piece) {
    return b2TestOverlap(piece.bounds, other.bounds) && shape.mayMeet(*other.owner, settings) &&
           overlap(other, piece.shape(), shape.frame);
  });
}

// Box2D wakes the two bodies of a contact that begins, or that ends or is destroyed while touching.
void joinSteps(b2Contact& contact) {
  for (b2Fixture* fixture : {contact.GetFixtureA(), contact.GetFixtureB()})
    if (BodyTwin* twin = BodyTwin::in(*fixture->GetBody())) twin->join();
}

constexpr auto keyBelow = [](const auto& meeting, const auto& key) { return meeting.key < key; };

bool eitherHears(const ShapeTwin& shape, const ShapeTwin& other) {
  return shape.hearsTriggers || other.hearsTriggers;
}

// A handler may add components to the object, or switch it off.
template <class Call>
void forListeners(Object& object, bool Handlers::*listens, Call call) {
  for (std::size_t i = 0, count = object.components().size(); i < count; ++i) {
    Component& component = *object.components()[i];
    if (component.info().handlers.*listens && component.reachable())
      component.guarded([&] { call(component); });
  }
}

}  // namespace

Meetings::Meeting::Meeting(ShapeTwin& a, ShapeTwin& b)
    : first(a.rank < b.rank ? &a : &b),
      second(a.rank < b.rank ? &b : &a),
      key(*first, *second),
      firstBody(first->body),
      secondBody(second->body),
      trigger(a.trigger || b.trigger) {}

void Meetings::addTouches(b2Contact& contact, bool early) {
  if (ShapeTwin::of(*contact.GetFixtureA()).dormant || ShapeTwin::of(*contact.GetFixtureB()).dormant) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  Vec2 normal = -fromBox(manifold.normal);
  ShapeTwin* first = &ShapeTwin::of(*contact.GetFixtureA()).sideFacing(-normal);
  ShapeTwin* second = &ShapeTwin::of(*contact.GetFixtureB()).sideFacing(normal);
  if (first->rank > second->rank) {
    std::swap(first, second);
    normal = -normal;
  }
  const Key key(*first, *second);
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
    touches_.push_back({key, early, touches_.size(), first, second, {fromBox(manifold.points[i]), normal}});
}

void Meetings::BeginContact(b2Contact* contact) {
  joinSteps(*contact);
  if (hearerOf(*contact)) addTouches(*contact, true);
}

void Meetings::EndContact(b2Contact* contact) { joinSteps(*contact); }

const ShapeTwin* Meetings::hearerOf(b2Contact& contact) {
  const ShapeTwin &a = ShapeTwin::of(*contact.GetFixtureA()), &b = ShapeTwin::of(*contact.GetFixtureB());
  if (a.hearsContacts && (!b.hearsContacts || a.rank < b.rank)) return &a;
  return b.hearsContacts ? &b : nullptr;
}

// A body's contacts come newest first, as in the world's list, so a pair's points keep their order.
void Meetings::findContacts(std::span<ShapeTwin* const> hearers) {
  for (const ShapeTwin* hearer : hearers)
    for (b2ContactEdge* edge = hearer->holder()->GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching() && hearerOf(*edge->contact) == hearer)
        addTouches(*edge->contact, false);
  std::ranges::sort(touches_, {}, [](const Touch& t) { return std::tie(t.key, t.early, t.order); });

  for (std::size_t i = 0; i < touches_.size(); ++i) {
    const Touch& touch = touches_[i];
    if (found_.empty() || found_.back().key != touch.key) {
      Meeting& meeting = found_.emplace_back(*touch.first, *touch.second);
      meeting.firstTouch = i;
      meeting.relativeVelocity = velocityOf(meeting.secondBody) - velocityOf(meeting.firstBody);
    }
    if (touch.early == touches_[found_.back().firstTouch].early) ++found_.back().touchCount;
  }
  contactsEnd_ = found_.size();
}

// An overlap goes on while neither shape was stirred and both are still there. Whether a stay of it
// would be heard is noted, so that telling can pass over it; it stays so while no listener was added.
void Meetings::findOverlaps(const std::vector<ShapeTwin*>& stirred) {
  carryTriggerContacts();
  unsure_.clear();
  const bool noneAdded = quietSince_ == ShapeTwin::forgottenListeners;
  quietSince_ = ShapeTwin::forgottenListeners;
  due_.clear();
  for (Meeting& meeting : overlaps_) {
    auto place = [&] { return static_cast<std::uint32_t>(&meeting - overlaps_.data()); };
    if (!meeting.first->stirred && !meeting.second->stirred && meeting.bothPresent()) {
      if (!(meeting.quiet && noneAdded)) meeting.quiet = meeting.begun && meeting.staysUnheard();
      if (!meeting.quiet) due_.push_back(place());
    } else {
      meeting.quiet = false;
      unsure_.push_back(place());
      due_.push_back(place());
    }
  }
  // The shapes of one object lie close together and are stirred together, so they share a search.
  if (stirred.empty()) return;
  const World& physics = world();
  for (auto from = stirred.begin(), to = from; from != stirred.end(); from = to) {
    while (to != stirred.end() && &(*to)->shape.object() == &(*from)->shape.object()) ++to;
    findOverlapsOf({from, to}, physics);
  }
}

// A contact through a side that is a trigger goes on as an overlap does, unless it touches anew.
void Meetings::carryTriggerContacts() {
  for (const Meeting& meeting : contacts_) {
    if (!meeting.trigger || meeting.first->stirred || meeting.second->stirred || !meeting.bothPresent())
      continue;
    const auto end = found_.begin() + static_cast<std::ptrdiff_t>(contactsEnd_);
    const auto place = std::lower_bound(found_.begin(), end, meeting.key, keyBelow);
    if (place != end && place->key == meeting.key) continue;
    found_.insert(place, meeting);
    ++contactsEnd_;
  }
}

void Meetings::findOverlapsOf(std::span<ShapeTwin* const> shapes, const World& physics) {
  b2AABB bounds{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}}, region = bounds;
  for (const ShapeTwin* shape : shapes)
    for (const Piece& piece : shape->pieces) {
      bounds.Combine(piece.bounds);
      region.Combine(piece.room);
    }
  // Solid shapes look only for triggers.
  const bool withSolids = std::ranges::any_of(shapes, &ShapeTwin::trigger);
  for (const Piece* near : nearPieces(shapes.front()->near, region, physics, withSolids)) {
    if (!b2TestOverlap(near->bounds, bounds)) continue;
    for (ShapeTwin* shape : shapes)
      if (eitherHears(*shape, *near->owner) && looksFor(*shape, *near->owner) &&
          covers(*shape, *near, physics.settings))
        found_.emplace_back(*shape, *near->owner);
  }
}

// A piece lies within its room, so a piece whose room does not meet the shapes' rooms, `region`, cannot
// meet them. What the last step's search found will do while the shapes kept their rooms and no piece in
// the indexes searched took or gave up a room that meets theirs.
const std::vector<const Piece*>& Meetings::nearPieces(ShapeTwin::NearPieces& near, const b2AABB& region,
                                                      const World& physics, bool withSolids) {
  auto same = [](const b2AABB& a, const b2AABB& b) {
    return a.lowerBound == b.lowerBound && a.upperBound == b.upperBound;
  };
  auto unchanged = [&](const PieceIndex& index) {
    return !index.tooManyChanges() && std::ranges::none_of(index.changes(), [&](const b2AABB& room) {
      return b2TestOverlap(room, region);
    });
  };
  const std::uint64_t round = physics.triggers.round();
  const bool fresh = near.world == physics.serial && near.round + 1 == round &&
                     near.withSolids == withSolids && same(near.region, region) &&
                     unchanged(physics.triggers) && (!withSolids || unchanged(physics.solids));
  near.world = physics.serial;
  near.round = round;
  if (fresh) return near.pieces;
  near.region = region;
  near.withSolids = withSolids;
  near.pieces.clear();
  // The tree's boxes are a little larger than the rooms: only a piece whose room meets theirs is kept, so
  // that whatever becomes of it is noted where the search will see it.
  auto keep = [&](const Piece& piece) {
    if (b2TestOverlap(piece.room, region)) near.pieces.push_back(&piece);
  };
  physics.triggers.forRoomsIn(region, keep);
  if (withSolids) physics.solids.forRoomsIn(region, keep);
  return near.pieces;
}

// The new finds' places in found_, by key. Every meeting found in one step has its shapes' present
// serials, so two of them with the same ranks are of one pair. Their first ranks mostly lie close
// together: then they are counted into one bucket each, and each bucket, a few finds, is sorted by the
// second rank.
void Meetings::sortFresh() {
  fresh_.clear();
  const std::size_t count = found_.size() - contactsEnd_;
  if (count == 0) return;
  auto firstRank = [&](std::size_t i) { return static_cast<std::uint32_t>(found_[i].key.ranks >> 32); };
  std::uint32_t lowest = firstRank(contactsEnd_), highest = lowest;
  for (std::size_t i = contactsEnd_; i < found_.size(); ++i) {
    lowest = std::min(lowest, firstRank(i));
    highest = std::max(highest, firstRank(i));
  }
  fresh_.resize(count);
  auto byKey = [&](std::uint32_t a, std::uint32_t b) { return found_[a].key < found_[b].key; };
  if (highest - lowest > 4 * count + 64) {
    for (std::size_t i = 0; i < count; ++i) fresh_[i] = static_cast<std::uint32_t>(contactsEnd_ + i);
    if (!std::ranges::is_sorted(fresh_, byKey)) std::ranges::sort(fresh_, byKey);
    return;
  }
  buckets_.assign(highest - lowest + 2, 0);
  for (std::size_t i = contactsEnd_; i < found_.size(); ++i) ++buckets_[firstRank(i) - lowest + 1];
  for (std::size_t b = 1; b < buckets_.size(); ++b) buckets_[b] += buckets_[b - 1];
  for (std::size_t i = contactsEnd_; i < found_.size(); ++i)
    fresh_[buckets_[firstRank(i) - lowest]++] = static_cast<std::uint32_t>(i);
  // Each bucket now ends where the next begins.
  for (std::size_t b = 0, begin = 0; b + 1 < buckets_.size(); begin = buckets_[b++])
    for (std::size_t i = begin + 1; i < buckets_[b]; ++i)
      for (std::size_t j = i; j > begin && byKey(fresh_[j], fresh_[j - 1]); --j)
        std::swap(fresh_[j], fresh_[j - 1]);
}

template <class Visit>
void Meetings::inKeyOrder(Place contact, Place overlap, Visit visit) {
  for (; overlap != overlaps_.end(); ++overlap) {
    for (; contact != contacts_.end() && contact->key < overlap->key; ++contact) visit(*contact);
    visit(*overlap);
  }
  for (; contact != contacts_.end(); ++contact) visit(*contact);
}

// Ends come first, so that leaving one zone for the next is heard in that order.
void Meetings::deliver() {
  sortFresh();
  endParted();
  keepOverlaps();
  found_.erase(found_.begin() + static_cast<std::ptrdiff_t>(contactsEnd_), found_.end());
  contacts_.swap(found_);
  found_.clear();
  tellAll();
  touches_.clear();
}

// The contacts and the overlaps by key. While no listener was added, only the overlaps that are not
// quiet are looked at; once one was, every later one is.
void Meetings::tellAll() {
  auto contact = contacts_.begin();
  auto overlap = overlaps_.begin();  // The first that was neither told nor passed over.
  auto added = [&] { return ShapeTwin::forgottenListeners != quietSince_; };
  auto tellEvery = [&](Place fromContact, Place fromOverlap) {
    inKeyOrder(fromContact, fromOverlap, [&](Meeting& meeting) { tellDue(meeting); });
  };
  // After a contact was told: the quiet overlaps before it were rightly passed over.
  auto afterContact = [&](auto until) {
    return std::lower_bound(overlap, until, (contact - 1)->key, keyBelow);
  };
  if (added()) return tellEvery(contact, overlap);
  for (const std::uint32_t place : due_) {
    const auto next = overlaps_.begin() + place;
    while (contact != contacts_.end() && contact->key < next->key) {
      tellDue(*contact++);
      if (added()) return tellEvery(contact, afterContact(next));
    }
    overlap = next + 1;
    tellDue(*next);
    if (added()) return tellEvery(contact, overlap);
  }
  while (contact != contacts_.end()) {
    tellDue(*contact++);
    if (added()) return tellEvery(contact, afterContact(overlaps_.end()));
  }
}

// The last step's contacts that touch no more, and its overlaps that were not found again, in the
// order of their keys. Every new find has a stirred shape, so it can only be one of the unsure ones
// found again; then it is just as it was, and the old one stays.
void Meetings::endParted() {
  ends_.clear();
  std::size_t next = 0;
  for (const Meeting& old : contacts_) {
    while (next < contactsEnd_ && found_[next].key < old.key) ++next;
    if (next < contactsEnd_ && found_[next].key == old.key)
      found_[next].begun = old.begun;
    else if (old.begun)
      ends_.push_back(&old);
  }
  const std::size_t contactEnds = ends_.size();
  added_.clear();
  gone_ = 0;
  auto fresh = fresh_.begin();
  auto freshKey = [&] { return found_[*fresh].key; };
  auto skipFresh = [&] {
    const Key key = freshKey();
    while (++fresh != fresh_.end() && freshKey() == key) continue;
  };
  for (const std::uint32_t place : unsure_) {
    Meeting& old = overlaps_[place];
    for (; fresh != fresh_.end() && freshKey() < old.key; skipFresh()) added_.push_back(*fresh);
    if (fresh != fresh_.end() && freshKey() == old.key) {
      skipFresh();
      continue;
    }
    old.gone = true;
    ++gone_;
    if (old.begun) ends_.push_back(&old);
  }
  for (; fresh != fresh_.end(); skipFresh()) added_.push_back(*fresh);
  auto byKey = [](const Meeting* a, const Meeting* b) { return a->key < b->key; };
  std::inplace_merge(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(contactEnds), ends_.end(),
                     byKey);
  for (const Meeting* meeting : ends_) tell(*meeting, Stage::End);
}

// Only when a pair began or ended are the overlaps laid out anew.
void Meetings::keepOverlaps() {
  if (gone_ == 0 && added_.empty()) return;
  spare_.clear();
  due_.clear();
  auto keep = [&](const Meeting& meeting) {
    if (!meeting.quiet) due_.push_back(static_cast<std::uint32_t>(spare_.size()));
    spare_.push_back(meeting);
  };
  auto added = added_.begin();
  for (const Meeting& old : overlaps_) {
    if (old.gone) continue;
    for (; added != added_.end() && found_[*added].key < old.key; ++added) keep(found_[*added]);
    keep(old);
  }
  for (; added != added_.end(); ++added) keep(found_[*added]);
  overlaps_.swap(spare_);
}

// What an earlier handler took out of the world meets nothing more: a coin is collected once.
void Meetings::tellDue(Meeting& meeting) {
  if (meeting.bothPresent() && !(meeting.begun && meeting.staysUnheard()))
    tell(meeting, std::exchange(meeting.begun, true) ? Stage::Stay : Stage::Begin);
}

void Meetings::endAllOf(const ShapeTwin& shape) {
  auto involved = [&](const Meeting& meeting) { return meeting.first == &shape || meeting.second == &shape; };
  inKeyOrder(contacts_.begin(), overlaps_.begin(), [&](const Meeting& meeting) {
    if (involved(meeting) && meeting.begun) tell(meeting, Stage::End);
  });
  std::erase_if(contacts_, involved);
  std::erase_if(overlaps_, involved);
}

void Meetings::tell(const Meeting& meeting, Stage stage) {
  tellSide(meeting, stage, true);
  tellSide(meeting, stage, false);
}

void Meetings::tellSide(const Meeting& meeting, Stage stage, bool first) {
  static constexpr std::array kTriggerHandlers{&Component::onTriggerEnter, &Component::onTriggerStay,
                                               &Component::onTriggerExit};
  static constexpr std::array kContactHandlers{&Component::onContactBegin, &Component::onContactStay,
                                               &Component::onContactEnd};
  const auto handler = static_cast<std::size_t>(stage);
  ShapeTwin& own = *(first ? meeting.first : meeting.second);
  Shape& other = (first ? meeting.second : meeting.first)->shape;
  const Ref<Body>& body = first ? meeting.firstBody : meeting.secondBody;
  // A stay goes only to the components that handle stays.
  const ShapeTwin::Hearing hearing = ShapeTwin::hearing(meeting.trigger, stage == Stage::Stay);
  auto tellListeners = [&](auto call) {
    // The shape may have changed bodies since the pair met; then the two are asked afresh.
    if (body != own.body) {
      forListeners(own.shape.object(), ShapeTwin::kHeard[hearing], call);
      if (body && &body->object() != &own.shape.object())
        forListeners(body->object(), ShapeTwin::kHeard[hearing], call);
      return;
    }
    // A handler may add listeners, which hear from the next event on.
    const std::vector<Ref<Component>>& listeners = own.listeners(hearing);
    for (std::size_t i = 0, count = listeners.size(); i < count && i < listeners.size(); ++i)
      if (Component* component = listeners[i].get(); component && component->reachable())
        component->guarded([&] { call(*component); });
  };
  if (meeting.trigger) return tellListeners([&](Component& c) { (c.*kTriggerHandlers[handler])(other); });

  const float side = first ? 1 : -1;
  points_.clear();
  if (stage != Stage::End)
    for (const Touch& touch : std::span(touches_).subspan(meeting.firstTouch, meeting.touchCount))
      points_.push_back({touch.point.position, touch.point.normal * side});
  const Contact contact{other, points_, meeting.relativeVelocity * side};
  tellListeners([&](Component& c) { (c.*kContactHandlers[handler])(contact); });
}

}  // namespace platform::box2d
