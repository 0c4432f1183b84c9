// A behaviour attached to an object. docs/engine.md says when each handler runs.
#pragma once

#include <string>
#include <string_view>

#include "platform/class_info.h"
#include "platform/routine.h"

namespace platform {

class Object;
class Shape;
struct Contact;

enum class ObjectChange {
  Pose,    // The object or one of its parents was moved, turned or scaled.
  Parent,  // The object or one of its parents got another parent.
  Layer,
  // A component that hears contacts or triggers was added to the object or one of its parents.
  Listeners,
};

class Component : public Entity {
 public:
  // Handlers. Overrides must be public.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onStep() {}
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactStay(const Contact&) {}
  virtual void onContactEnd(const Contact&) {}
  virtual void onTriggerEnter(Shape&) {}
  virtual void onTriggerStay(Shape&) {}
  virtual void onTriggerExit(Shape&) {}
  // For the engine's own facilities.
  virtual void onAnimate() {}
  // Off while streamed out, and now switched off by the game too, or its object: what streaming kept
  // of it half present goes.
  virtual void onOffForGood() {}
  virtual void onObjectChange(ObjectChange) {}

  Object& object() const { return *object_; }
  const ClassInfo& info() const { return *info_; }
  // For messages: the file, the object's path and the class.
  std::string whereabouts() const;

  // The game's own switch.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // The level streamer's switch, kept apart from the game's: a component works only while it is
  // enabled and not streamed out, and enabled() keeps what the game set meanwhile.
  bool streamedOut() const { return streamedOut_; }
  void setStreamedOut(bool out);
  // Enabled, not streamed out, on an active object: between onEnable and onDisable.
  bool isOn() const { return on_; }
  // Messages and contacts reach it: its object is active and neither is being destroyed.
  bool reachable() const;
  // Enabled, not streamed out and reachable. Unlike isOn(), this holds already while its tree is
  // being created.
  bool usable() const { return enabled_ && !streamedOut_ && reachable(); }
  // Removes this component from its object at the end of the frame.
  void removeFromObject();

  // Calls a named operation of this component; false when it has none.
  bool call(std::string_view operation, Arguments arguments = {});
  // Timed calls, in scaled seconds.
  void callAfter(std::string_view operation, float delay);
  void cancelCalls(std::string_view operation);
  void cancelAllCalls();

  // Runs the routine up to its first wait, and leaves the rest to the engine.
  RoutineId run(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // The described field of that name and type, or null.
  template <class T>
  T* fieldNamed(std::string_view name) {
    const Field* field = info_->field(name);
    return field && field->type->id == typeid(T) ? static_cast<T*>(field->in(this)) : nullptr;
  }

  // Runs `code` on this component's behalf: what it throws is logged instead of ending the game.
  template <class Code>
  void guarded(Code&& code) {
    try {
      code();
    } catch (const std::exception& failure) {
      report(failure);
    }
  }

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class Scene;
  friend class Scheduler;
  friend struct ComponentDescription;

  void perform(const Operation& operation, Arguments arguments);
  void report(const std::exception& failure);
  void createIfDue();
  void switchOnOrOff();
  void hold(bool held);

  Object* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool enabled_ = true, streamedOut_ = false;
  // Its object is inactive only because it or a parent is streamed out: its routines and timed calls wait.
  bool held_ = false;
  bool created_ = false, on_ = false, started_ = false, doomed_ = false;
  bool usedRoutines_ = false;
  std::string lastFailure_;
};

}  // namespace platform
