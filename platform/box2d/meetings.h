// Which shapes touch or overlap, and the handlers that hear of it. A meeting is between two Shape
// components, however many fixtures and Box2D contacts stand behind them.
#pragma once

#include <array>

#include "platform/box2d/twins.h"

namespace platform::box2d {

class World;

class Meetings final : public b2ContactListener {
 public:
  // After the world step, before the bodies take their new velocities: the contacts of the shapes that
  // are heard, and only those.
  void findContacts(std::span<ShapeTwin* const> hearers);
  // Only shapes that were stirred can have begun or ceased to overlap.
  void findOverlaps(const std::vector<ShapeTwin*>& stirred);
  void deliver();
  // The shape is about to be removed: its partners hear the end while they can still read it.
  void endAllOf(const ShapeTwin& shape);

 private:
  // The two ranks, the lower first, then the two serials in that order: pairs are told in the order
  // their shapes entered the world, which streaming leaves alone, and a pair that met again is new.
  // Each two are packed in one word, the first above, so that keys compare in two steps.
  struct Key {
    std::uint64_t ranks, serials;
    Key(const ShapeTwin& first, const ShapeTwin& second)
        : ranks(std::uint64_t{first.rank} << 32 | second.rank),
          serials(std::uint64_t{first.serial} << 32 | second.serial) {}
    std::uint32_t firstSerial() const { return static_cast<std::uint32_t>(serials >> 32); }
    std::uint32_t secondSerial() const { return static_cast<std::uint32_t>(serials); }
    auto operator<=>(const Key&) const = default;
  };
  enum class Stage { Begin, Stay, End };

  struct Meeting {
    ShapeTwin *first, *second;
    Key key;
    Ref<Body> firstBody, secondBody;
    bool trigger, begun = false;
    // Of an overlap: that it has begun and a stay of it would reach no one, as last looked at; and
    // that it was not found again.
    bool quiet = false, gone = false;
    // Of a contact in this step: its part of `touches_`, and the velocity as `first` sees it.
    std::size_t firstTouch = 0, touchCount = 0;
    Vec2 relativeVelocity;

    Meeting(ShapeTwin& a, ShapeTwin& b);
    bool bothPresent() const {
      return first->present(key.firstSerial()) && second->present(key.secondSerial());
    }
    // Whether a stay would reach no component: neither side handles stays, and neither changed bodies.
    bool staysUnheard() const {
      return !first->mayHearStays(trigger) && !second->mayHearStays(trigger) && firstBody == first->body &&
             secondBody == second->body;
    }
  };

  struct Touch {
    Key key;
    bool early;  // Seen during the step; it counts only if the two have parted again by its end.
    std::size_t order;
    ShapeTwin *first, *second;
    ContactPoint point;  // As `first` sees it.
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // The shape through which a contact is read: one that is heard, the older of two.
  static const ShapeTwin* hearerOf(b2Contact& contact);
  void addTouches(b2Contact& contact, bool early);
  void carryTriggerContacts();
  void findOverlapsOf(std::span<ShapeTwin* const> shapes, const World& physics);
  static const std::vector<const Piece*>& nearPieces(ShapeTwin::NearPieces& near, const b2AABB& region,
                                                     const World& physics, bool withSolids);
  void sortFresh();
  void endParted();
  void keepOverlaps();
  using Place = std::vector<Meeting>::iterator;
  // The pairs of the last step from these on, contacts and overlaps together, by key.
  template <class Visit>
  void inKeyOrder(Place contact, Place overlap, Visit visit);
  void tellAll();
  void tellDue(Meeting& meeting);
  void tell(const Meeting& meeting, Stage stage);
  void tellSide(const Meeting& meeting, Stage stage, bool first);

  // The pairs of the last step, each by key: those that touch, and those of triggers, which go on from
  // step to step where neither shape was stirred, without being copied.
  std::vector<Meeting> contacts_, overlaps_, spare_;
  // The contacts found in this step, by key, and from contactsEnd_ on, the new trigger finds.
  std::vector<Meeting> found_;
  std::size_t contactsEnd_ = 0;
  // Places in overlaps_ of the pairs that a shape was stirred or left in, and of those that are not
  // quiet, by key.
  std::vector<std::uint32_t> unsure_, due_;
  // Places in found_ of the new finds, by key; and of those that are new pairs, each pair once.
  std::vector<std::uint32_t> fresh_, added_;
  std::vector<std::uint32_t> buckets_;
  std::vector<const Meeting*> ends_;
  std::size_t gone_ = 0;
  // How often listeners had been forgotten when the quiet overlaps were last looked at.
  std::uint64_t quietSince_ = 0;
  std::vector<Touch> touches_;
  std::vector<ContactPoint> points_;
};

}  // namespace platform::box2d
