// Owns the objects, keeps the indexes over them and runs their handlers.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

class Scene {
 public:
  enum class Phase { Step, Frame, AfterFrame, Animate, Count };

  Scene();

  // Starts whatever waits for its start, then runs that handler of every running component.
  void run(Phase phase);
  // Removes what was destroyed, then loads the scene that was asked for.
  void endFrame();

  bool open(const std::string& name);
  void openLater(std::string name) { nextScene_ = std::move(name); }
  void clear();
  const std::string& name() const { return name_; }

  // The hidden parent of the top-level objects.
  Object& stage() { return *stage_; }
  // The tree of a template file. Throws DataError.
  Object& prototype(std::string_view path);
  // A tree outside the scene; admit() brings it to life.
  Object& newObject(Object* parent);
  Object& duplicate(Object& original, Object* parent);
  void admit(Object& tree);
  void admit(Component& component);

  void queueStart(Component& component) { awaitingStart_.emplace_back(component); }
  void destroy(Object& object, float delay);
  void destroy(Component& component);
  void retag(Object& object, std::string tag);
  Object* firstTagged(std::string_view tag) const;
  const std::vector<Component*>& componentsOfClass(const ClassInfo& type);

 private:
  struct Countdown {
    Ref<Object> object;
    double due;
  };

  static std::unique_ptr<Object> newHolder();
  void index(Object& tree);
  void startWaiting();
  void removeDestroyed();
  Object& copyStructure(const Object& original, Object& parent, CopyMap& copies);

  std::string name_;
  std::optional<std::string> nextScene_;
  std::unique_ptr<Object> stage_;
  // Each template hangs alone under a holder of its own, so paths cannot reach another one.
  std::map<std::string, std::unique_ptr<Object>, std::less<>> prototypes_;

  std::array<std::vector<Component*>, static_cast<std::size_t>(Phase::Count)> byPhase_;
  std::map<std::size_t, std::vector<Component*>> byClass_;
  std::map<std::string, std::vector<Object*>, std::less<>> byTag_;
  std::vector<Ref<Component>> awaitingStart_, doomedComponents_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Countdown> countdowns_;
};

}  // namespace platform
