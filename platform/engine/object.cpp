// Objects: their tree, pose, activity, components and messages.
#include "platform/object.h"

#include "platform/engine.h"
#include "platform/engine/scene_state.h"
#include "platform/log.h"

namespace platform {
namespace {

// A scale of 0 has no inverse; that axis is left as it is.
Vec3 unscaled(Vec3 v, Vec3 scale) {
  // For example, (6, 5, 1) by a scale of (2, 0, 1) gives (3, 5, 1).
  auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

// Built from the topmost name down: wheel under car gives car/wheel.
std::string Object::path() const { return parent() ? parent()->path() + '/' + name_ : name_; }

void Object::setTag(std::string tag) { Engine::current().scene().retag(*this, std::move(tag)); }

void Object::setLayer(int layer) {
  // A layer outside 0 to kLayerCount - 1 is logged and the old one stays.
  if (layer < 0 || layer >= kLayerCount) return logError(path(), ": there is no layer ", layer);
  if (std::exchange(layer_, layer) != layer) announce(ObjectChange::Layer);
}

// Changes this object's own switch; refreshActivity combines it with the state of the parents.
void Object::setActive(bool on) {
  if (std::exchange(switchedOn_, on) != on) refreshActivity();
}

void Object::setStreamedOut(bool out) {
  if (std::exchange(streamedOut_, out) != out) refreshActivity();
}

// All flags are settled before any handler runs, and every creation comes before any enabling. An
// object that stops being active only because of streaming keeps its routines and timed calls.
void Object::refreshActivity() {
  std::vector<Component*> affected;
  forTree([&](Object& member) {
    // The root of a tree has no parent to take flags from and keeps its own. For the others,
    // forTree must reach a parent before its children, because they read the flags just set on it.
    if (!member.parent_) return;
    member.leaving_ = member.doomed_ || member.parent_->leaving_;
    // live leaves streaming out of account and active includes it. An object that is streamed out
    // but switched on is live and not active, so its components are held and their routines are
    // not stopped.
    const bool live = member.inScene_ && member.switchedOn_ && member.parent_->live_;
    const bool active = live && !member.streamedOut_ && member.parent_->active_;
    const bool liveChanged = std::exchange(member.live_, live) != live;
    // Both exchanges must have happened before this return, which skips objects where neither flag
    // changed.
    if (std::exchange(member.active_, active) == active && !liveChanged) return;
    for (const auto& component : member.components_) {
      affected.push_back(component.get());
      if (!live) component->stopAllRoutines();
      component->hold(live && !active);
    }
  });
  // Two passes over the whole list, so that a component being enabled finds the others already
  // created.
  for (Component* component : affected) component->createIfDue();
  for (Component* component : affected) component->switchOnOrOff();
}

Object& Object::newChild() {
  // The list holds pointers, so the returned reference stays good when the list grows.
  Object& child = *children_.emplace_back(new Object());
  child.parent_ = this;
  return child;
}

// Needs a parent. parent_ is left pointing at the old parent, which setPlaceAmongSiblings relies
// on; moveUnder sets the new one afterwards.
std::unique_ptr<Object> Object::takeFromParent() {
  auto& siblings = parent_->children_;
  auto place =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::moveUnder(Object& parent) {
  parent.children_.push_back(takeFromParent());
  parent_ = &parent;
}

void Object::setParent(Ref<Object> parent, Keep keep) {
  // No parent means the top level of the scene, directly under the stage.
  Object& target = parent ? *parent : Engine::current().scene().stage();
  if (&target == parent_) return;
  if (!inScene_ || !target.inScene_)
    return logError(path(), ": a template cannot take part in the scene's tree");
  // Walks up from the new parent; meeting this object on the way would close the tree into a loop.
  for (const Object* above = &target; above; above = above->parent_)
    if (above == this) return logError(path(), ": an object cannot become a child of itself");

  if (keep == Keep::WorldPose) {
    // The local values are worked out before the move, while the cached world pose is still the
    // old one. A world scale of 6 under a target scale of 2 becomes a local scale of 3.
    const WorldPose& pose = world();
    localPosition_ = target.toLocal(pose.position);
    localRotation_ = (target.rotation().inverse() * pose.rotation).unit();
    localScale_ = unscaled(pose.scale, target.scale());
  }
  moveUnder(target);
  // Poses are marked stale before refreshActivity runs handlers that may read them.
  announce(ObjectChange::Parent);
  refreshActivity();
}

// Follows names one part at a time, with .. for the parent and . for staying; a leading slash
// starts at the root. Among children of equal name the first is taken. A missing part or a step
// above the root gives null.
Ref<Object> Object::find(std::string_view path) {
  Object* at = this;
  if (path.starts_with('/')) {
    while (at->parent_) at = at->parent_;
    path.remove_prefix(1);
  }
  while (at) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (name == "..") {
      at = at->parent_;
    } else if (name != ".") {
      auto child = std::find_if(at->children_.begin(), at->children_.end(),
                                [name](const auto& o) { return o->name_ == name; });
      at = child == at->children_.end() ? nullptr : child->get();
    }
    if (slash == path.npos) break;
    path.remove_prefix(slash + 1);
  }
  // The root may be passed through, as in ../Other from a top-level object, but is not itself a
  // result.
  return at && at->parent_ ? at : nullptr;
}

void Object::setPlaceAmongSiblings(std::size_t place) {
  std::unique_ptr<Object> self = takeFromParent();
  auto& siblings = parent_->children_;
  // The place counts among the siblings without this object; a place past their end puts it last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(place, siblings.size())),
                  std::move(self));
}

void Object::announce(ObjectChange change, bool turned) {
  auto tell = [change](Object& member) {
    // watched_ is set by attach once a component handles changes, which spares other objects the
    // loop.
    if (!member.watched_) return;
    for (const auto& component : member.components_)
      if (component->created_ && component->info().handlers.objectChange) component->onObjectChange(change);
  };
  // A layer belongs to one object, so its children are not told.
  if (change == ObjectChange::Layer) return tell(*this);
  const bool moves = change == ObjectChange::Pose || change == ObjectChange::Parent;
  forTree([&](Object& member) {
    // The marks are set before the member's own components are told, so a handler that reads its
    // object's pose gets the new one.
    member.worldStale_ |= moves;
    member.axesStale_ |= moves && turned;
    tell(member);
  });
}

void Object::computeWorld() const {
  worldStale_ = false;
  if (!parent_) {
    axesStale_ = false;
    return;
  }
  // Asking the parent for its pose first brings the chain above up to date.
  const WorldPose& above = parent_->world();
  world_.position = above.position + above.direction(localPosition_);
  // After a mere move the rotation, scale and axes still hold, so the position is enough.
  if (!axesStale_) return;
  world_.rotation = above.rotation * localRotation_;
  world_.scale = above.scale.scaledBy(localScale_);
  // Each axis takes this object's scale, then its rotation, then all that lies above. flatX and
  // flatY go through world_ itself and so must come after the axes.
  world_.xAxis = above.direction(localRotation_ * Vec3{localScale_.x, 0, 0});
  world_.yAxis = above.direction(localRotation_ * Vec3{0, localScale_.y, 0});
  world_.zAxis = above.direction(localRotation_ * Vec3{0, 0, localScale_.z});
  world_.flatX = world_.direction({1, 0, 0}).xy();
  world_.flatY = world_.direction({0, 1, 0}).xy();
  // Worked out from axes above that are due to be worked out again, these will be too.
  axesStale_ = parent_->axesStale_;
}

Vec3 Object::toWorld(Vec3 point) const { return position() + world().direction(point); }

Vec3 Object::toLocal(Vec3 point) const {
  if (!parent_) return point;
  // Undoes the transforms from the root downwards: position, then rotation, then scale. Under an
  // unmoved parent, an unrotated object at x = 10 with scale 2 turns the point x = 16 into (16 -
  // 10) / 2 = 3.
  return unscaled(localRotation_.inverse() * (parent_->toLocal(point) - localPosition_), localScale_);
}

// Must be called with the old localPosition_ still in place, as the distance is taken from it.
// Callers announce the change themselves.
void Object::noteMove(Vec3 newLocalPosition) {
  const Clock& clock = Engine::current().clock();
  if (clock.inStep && active_) {
    // The first move in a step starts the sum anew; later ones add to it, so moves of 1 and 2
    // count as 3.
    if (std::exchange(movedInStep_, clock.steps) != clock.steps) stepMove_ = {};
    stepMove_ += parent_->world().direction(newLocalPosition - localPosition_);
  }
  localPosition_ = newLocalPosition;
}

Vec3 Object::drawOffset(float longestGlide) const {
  const Clock& clock = Engine::current().clock();
  Vec3 moved;
  // An object is also carried by its parents, so their moves in the latest step count as well.
  for (const Object* at = this; at; at = at->parent_)
    if (at->movedInStep_ == clock.steps) moved += at->stepMove_;
  // A longer move counts as a jump and is shown at once, without a glide.
  if (moved.squaredLength() > longestGlide * longestGlide) return {};
  // Starts at the place before the step and closes in on the real one: after a move of 4, a
  // quarter of a step later the offset is -3.
  return blend(-moved, Vec3{}, static_cast<float>((clock.time - clock.stepTime()) / Clock::kStep));
}

void Object::setLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  noteMove(position);
  // Moving turns nothing, so the axes of the whole tree stay valid.
  announce(ObjectChange::Pose, false);
}

// A value equal to the old but for the sign of a zero is no news; the axes take it when next worked out.
template <class T>
void Object::turnOrScale(T& held, T value) {
  if (sameBits(held, value)) return;
  const bool news = held != value;
  held = value;
  if (news) return announce(ObjectChange::Pose);
  forTree([](Object& member) { member.axesStale_ = true; });
}

void Object::setLocalRotation(Rotation rotation) { turnOrScale(localRotation_, rotation); }

void Object::setLocalScale(Vec3 scale) { turnOrScale(localScale_, scale); }

void Object::setPosition(Vec3 position) { setLocalPosition(parent_->toLocal(position)); }

// The world rotation is the parent's times the local one, so the parent's is taken off from the
// left.
void Object::setRotation(Rotation rotation) { setLocalRotation(parent_->rotation().inverse() * rotation); }

// Sets both parts with a single announcement, where setPosition and setRotation would make two.
void Object::setPose(Vec3 position, Rotation rotation) {
  noteMove(parent_->toLocal(position));
  const Rotation local = parent_->rotation().inverse() * rotation;
  // Bit for bit: a zero of the other sign could end up in an axis.
  const bool turned = !sameBits(local, localRotation_);
  localRotation_ = local;
  announce(ObjectChange::Pose, turned);
}

Component* Object::component(const ClassInfo& type) const {
  for (const auto& candidate : components_)
    if (candidate->info().isA(type)) return candidate.get();
  return nullptr;
}

// Puts the component in place without creating or enabling it; add does that afterwards.
Component& Object::attach(const ClassInfo& type) {
  if (!type.create) throw std::logic_error(joinText(type.name, " cannot be added to an object"));
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.info_ = &type;
  // A component joining a streamed-out object starts held, as refreshActivity would have left it.
  component.held_ = live_ && !active_;
  watched_ |= type.handlers.objectChange;
  if (type.handlers.contacts || type.handlers.triggers) announce(ObjectChange::Listeners);
  return component;
}

Component& Object::add(const ClassInfo& type) {
  Component& component = attach(type);
  // The scene must know the component before its creation handler runs.
  if (inScene_) Engine::current().scene().admit(component);
  component.createIfDue();
  component.switchOnOrOff();
  return component;
}

bool Object::send(std::string_view message, const Value& argument) {
  bool answered = false;
  // The count is fixed at the start, so components added by a handler do not get this message.
  // Indexing goes on working when the list grows meanwhile.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i)
    if (components_[i]->reachable()) answered |= components_[i]->call(message, {&argument, 1});
  return answered;
}

void Object::sendExpectingReceiver(std::string_view message, const Value& argument) {
  if (!send(message, argument))
    logError("object \"", path(), "\": nothing answers the message \"", message, '"');
}

void Object::destroy(float delay) { Engine::current().scene().destroy(*this, delay); }

void Object::keepAcrossScenes() {
  setParent(nullptr);
  kept_ = true;
}

}  // namespace platform
