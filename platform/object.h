// A thing in the scene: a name, a place in the tree, a pose and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {

// Objects are made by scene files, createObject() and copyObject() (scene.h).
class Object final : public Entity {
 public:
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // "Parent/Child", from the top of the scene.
  std::string path() const;
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  int layer() const { return layer_; }
  void setLayer(int layer);

  // The object's own switch.
  bool switchedOn() const { return switchedOn_; }
  void setActive(bool on);
  // The level streamer's switch, kept apart from the game's: while it is streamed out, the object
  // and its children are inactive, but their routines and timed calls wait, with the time they had
  // left, until it is streamed back in. switchedOn() keeps what the game set meanwhile.
  bool streamedOut() const { return streamedOut_; }
  void setStreamedOut(bool out);
  // Switched on and not streamed out, and so are all its parents.
  bool active() const { return active_; }

  // The tree. Null stands for the top of the scene.
  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  enum class Keep { WorldPose, LocalPose };
  void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Follows a path of names, "." and "..", from the top of the scene if it starts with "/".
  Ref<Object> find(std::string_view path);
  void setPlaceAmongSiblings(std::size_t place);

  // The pose, relative to the parent and in the world.
  Vec3 localPosition() const { return localPosition_; }
  Rotation localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Rotation rotation);
  void setLocalScale(Vec3 scale);
  Vec3 position() const { return world().position; }
  Rotation rotation() const { return world().rotation; }
  Vec3 scale() const { return world().scale; }
  void setPosition(Vec3 position);
  void setRotation(Rotation rotation);
  void setPose(Vec3 position, Rotation rotation);
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }
  void moveInOwnSpace(Vec3 offset) { moveBy(rotation() * offset); }
  void turnInOwnSpace(Rotation turn) { setLocalRotation((localRotation_ * turn).unit()); }
  // Points between the object's own space (scale included) and the world.
  Vec3 toWorld(Vec3 point) const;
  Vec3 toLocal(Vec3 point) const;
  Vec3 directionToWorld(Vec3 direction) const { return world().direction(direction); }
  // Added to world points when drawing, so that what moves in physics steps glides between them.
  // A longer move than `longestGlide` (by default what a body can travel) is a jump, shown at once.
  Vec3 drawOffset(float longestGlide = 2) const;

  // Components, whether active or not. The searches of children and parents include this object.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* component(const ClassInfo& type) const;
  template <class T>
  Ref<T> get() const {
    return static_cast<T*>(component(classOf<T>()));
  }
  template <class T>
  std::vector<Ref<T>> all() const {
    std::vector<Ref<T>> found;
    collect(found);
    return found;
  }
  template <class T>
  Ref<T> inChildren() const {
    if (Ref<T> own = get<T>()) return own;
    for (const auto& child : children_)
      if (Ref<T> found = child->inChildren<T>()) return found;
    return {};
  }
  template <class T>
  std::vector<Ref<T>> allInChildren() {
    std::vector<Ref<T>> found;
    forTree([&](Object& member) { member.collect(found); });
    return found;
  }
  template <class T>
  Ref<T> inParents() const {
    if (Ref<T> own = get<T>()) return own;
    return parent() ? parent()->inParents<T>() : Ref<T>();
  }
  Component& add(const ClassInfo& type);
  template <class T>
  T& add() {
    return static_cast<T&>(add(classOf<T>()));
  }

  // Calls the named operation on every component of this object that has it; false if none did.
  bool send(std::string_view message, const Value& argument = {});
  // The same, but logs an error when nobody answers.
  void sendExpectingReceiver(std::string_view message, const Value& argument = {});

  // Removes the object and its children at the end of the frame in which the delay runs out.
  void destroy(float delay = 0);
  // It is still readable, but will be removed at the end of this frame and hears nothing more.
  bool beingDestroyed() const { return leaving_; }
  // Moves the object to the top of the scene and spares it when the next scene loads.
  void keepAcrossScenes();

  // Visits this object and all below it, parents first. The visitor must not change the tree.
  template <class Visit>
  void forTree(Visit&& visit) {
    visit(*this);
    for (const auto& child : children_) child->forTree(visit);
  }

 private:
  friend class Component;
  friend class Scene;
  friend class SceneReader;
  friend struct Placement;

  struct WorldPose {
    Vec3 position, scale{1, 1, 1};
    Rotation rotation;
    Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1};
    Vec2 flatX{1, 0}, flatY{0, 1};  // The x and y axes' directions, as seen from in front.

    Vec3 direction(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
  };

  Object() = default;
  const WorldPose& world() const {
    if (worldStale_) computeWorld();
    return world_;
  }
  void computeWorld() const;
  void noteMove(Vec3 newLocalPosition);
  // `turned`: the change may have turned or scaled something, not only moved it.
  void announce(ObjectChange change, bool turned = true);
  template <class T>
  void turnOrScale(T& held, T value);
  Object& newChild();
  Component& attach(const ClassInfo& type);
  std::unique_ptr<Object> takeFromParent();
  void moveUnder(Object& parent);
  void refreshActivity();

  template <class T>
  void collect(std::vector<Ref<T>>& found) const {
    for (const auto& member : components_)
      if (member->info().isA(classOf<T>())) found.emplace_back(static_cast<T*>(member.get()));
  }

  std::string name_, tag_;
  std::string_view file_;  // Where it was authored.
  int layer_ = 0;
  bool switchedOn_ = true, active_ = false, inScene_ = false;
  bool streamedOut_ = false;
  bool live_ = false;  // Active but for streaming.
  bool doomed_ = false, leaving_ = false, kept_ = false, watched_ = false;

  // Top-level objects hang under a hidden holder, the only kind of object without a parent.
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_, localScale_{1, 1, 1};
  Rotation localRotation_;
  mutable WorldPose world_;
  // The rotation, scale and axes go stale only when something turns or scales, or the tree changes;
  // the position whenever anything moves.
  mutable bool worldStale_ = true, axesStale_ = true;
  Vec3 stepMove_;  // How far it moved by itself in physics step `movedInStep_`.
  std::uint64_t movedInStep_ = 0;
};

inline bool Component::reachable() const { return object_->active_ && !object_->leaving_ && !doomed_; }

}  // namespace platform
