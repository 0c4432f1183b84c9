// The scene: its objects' lifetimes, searches, copies, templates and loading.
#include "platform/scene.h"

#include "platform/box2d/world.h"
#include "platform/engine/scene_reader.h"
#include "platform/engine/scene_state.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

// Keeps the live objects in one tree under a hidden stage, with lists by phase, class and tag that
// point into it but own nothing. New trees are built unlisted; admit() enters them in the lists,
// then refreshes their activity. destroy() only marks, so handlers may call it while the lists are
// being walked; removeDestroyed() later runs the last handlers, clears the lists and frees what
// was marked, in that order. The free functions at the end act on the current engine's scene.
Scene& currentScene() { return Engine::current().scene(); }

// Searches depth first, so a match inside the first child beats a later sibling of that name. An
// inactive or leaving child is passed over with everything below it.
Object* firstNamed(Object& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (!child->active() || child->beingDestroyed()) continue;
    if (child->name() == name) return child.get();
    if (Object* found = firstNamed(*child, name)) return found;
  }
  return nullptr;
}

struct PhaseHandler {
  bool Handlers::*overridden;
  void (Component::*run)();
};

// In the order of Scene::Phase.
constexpr PhaseHandler kPhaseHandlers[] = {{&Handlers::step, &Component::onStep},
                                           {&Handlers::frame, &Component::onFrame},
                                           {&Handlers::afterFrame, &Component::onAfterFrame},
                                           {&Handlers::animate, &Component::onAnimate}};

}  // namespace

// The stage has no parent to be admitted under, so its state is set by hand. admit() ignores a
// tree whose parent is not in the scene, so inScene_ here is what lets top-level objects in.
Scene::Scene() : stage_(newHolder()) { stage_->active_ = stage_->live_ = stage_->inScene_ = true; }

std::unique_ptr<Object> Scene::newHolder() { return std::unique_ptr<Object>(new Object()); }

void Scene::run(Phase phase) {
  startWaiting();
  const auto handler = kPhaseHandlers[static_cast<std::size_t>(phase)].run;
  const std::vector<Component*>& list = byPhase_[static_cast<std::size_t>(phase)];
  // The count is taken beforehand: with three components listed, a fourth admitted by a handler
  // waits for the next run. Indexing still works if that growth moves the list's storage.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component& component = *list[i];
    if (component.on_ && component.started_ && component.reachable())
      component.guarded([&] { (component.*handler)(); });
  }
}

void Scene::startWaiting() {
  // The size is read afresh each turn, so what onStart() queues is started in this same pass.
  // Entries skipped here are dropped by the clear() below and start later only if queued again.
  for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
    Component* component = awaitingStart_[i].get();
    if (!component || !component->on_ || component->started_ || !component->reachable()) continue;
    component->started_ = true;
    component->guarded([&] { component->onStart(); });
  }
  awaitingStart_.clear();
}

void Scene::endFrame() {
  const double reached = Engine::current().clock().time + Clock::kSlack;
  // With a delay of 0 destroy() only marks and does not append to the list being filtered. An
  // entry goes once its object is gone, whatever ended it.
  std::erase_if(countdowns_, [&](const Countdown& countdown) {
    if (countdown.object && countdown.due <= reached) destroy(*countdown.object, 0);
    return !countdown.object;
  });
  removeDestroyed();
  // The request is emptied before opening, so a scene that fails is not tried again every frame,
  // and a request made while this one opens is kept for the next endFrame().
  if (nextScene_) open(*std::exchange(nextScene_, std::nullopt));
}

// The new scene is read in full before the old one goes, so a bad file costs nothing.
bool Scene::open(const std::string& name) {
  const std::unique_ptr<Object> holder = newHolder();
  try {
    SceneReader reader;
    reader.readScene(assetFiles().json("scenes/" + name + ".json"), *holder);
    reader.readFields();
  } catch (const DataError& error) {
    logError(error.what());
    return false;
  }
  auto mustGo = [](const auto& object) { return !object->kept_; };
  // Repeated because onDestroy() handlers may put new objects on the stage.
  while (std::any_of(stage_->children_.begin(), stage_->children_.end(), mustGo)) {
    for (const auto& object : stage_->children_)
      if (mustGo(object)) destroy(*object, 0);
    removeDestroyed();
  }
  // With nothing of the old scene left in it, the physics world starts afresh too: how a scene plays
  // must not hang on the order in which the scenes before it filled and emptied its trees.
  if (box2d::world().simulation.GetBodyCount() == 1 && box2d::world().simulation.GetJointCount() == 0)
    Engine::current().renewFacility<box2d::World>();
  name_ = name;
  for (auto& object : holder->children_) {
    object->parent_ = stage_.get();
    index(*stage_->children_.emplace_back(std::move(object)));
  }
  // Done once all the loaded objects are listed, so whatever activation sets off can find every
  // one of them.
  stage_->refreshActivity();
  return true;
}

void Scene::clear() {
  while (!stage_->children_.empty()) {
    for (const auto& object : stage_->children_) destroy(*object, 0);
    removeDestroyed();
  }
  prototypes_.clear();
}

Object& Scene::prototype(std::string_view path) {
  if (auto known = prototypes_.find(path); known != prototypes_.end())
    return *known->second->children_.front();

  // Listed before its fields are read, so that templates may refer to each other. If it turns out
  // bad, those read on its behalf go with it, since they may point at it.
  std::vector<std::string> readBefore;
  // A map yields its keys in order, which the binary search below needs. If A was complete, and B
  // pulls in C while being read and then fails, B and C go but A stays.
  for (const auto& entry : prototypes_) readBefore.push_back(entry.first);
  Object& root = prototypes_.emplace(path, newHolder()).first->second->newChild();
  try {
    SceneReader reader;
    reader.applyTemplate(path, root);
    // Its fields may copy other templates, which then read on top of this one.
    readNestedTemplate(joinText("templates/", path, ".json"), [&] { reader.readFields(); });
  } catch (const DataError&) {
    std::erase_if(prototypes_, [&](const auto& entry) {
      return !std::binary_search(readBefore.begin(), readBefore.end(), entry.first);
    });
    throw;
  }
  return root;
}

Object& Scene::newObject(Object* parent) { return (parent ? *parent : *stage_).newChild(); }

Object& Scene::copyStructure(const Object& original, Object& parent, CopyMap& copies) {
  Object& copy = parent.newChild();
  copies[&original] = &copy;
  copy.name_ = original.name_;
  copy.tag_ = original.tag_;
  copy.file_ = original.file_;
  copy.layer_ = original.layer_;
  copy.switchedOn_ = original.switchedOn_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  for (const auto& component : original.components_) {
    Component& twin = copy.attach(component->info());
    copies[component.get()] = &twin;
    for (const Field& field : twin.info().fields)
      if (field.use != Field::Use::State) field.type->assign(field.in(&twin), field.in(component.get()));
  }
  for (const auto& child : original.children_) copyStructure(*child, copy, copies);
  return copy;
}

// Built aside first, because the parent may lie inside the original.
Object& Scene::duplicate(Object& original, Object* parent) {
  const std::unique_ptr<Object> holder = newHolder();
  CopyMap copies;
  Object& copy = copyStructure(original, *holder, copies);
  // A second walk, because a field may refer to a part copied after its own; only now does the map
  // hold them all.
  copy.forTree([&](Object& member) {
    for (const auto& component : member.components_)
      detail::remapRecord(component->info(), component.get(), copies);
  });
  // Must come before the holder ends, which would free the copy with it.
  copy.moveUnder(parent ? *parent : *stage_);
  return copy;
}

void Scene::admit(Object& tree) {
  if (!tree.parent_->inScene_) return;
  index(tree);
  tree.refreshActivity();
}

// Appends without looking for duplicates, so it must run once per tree: a second run would list
// each component twice and run its handlers twice per phase.
void Scene::index(Object& tree) {
  tree.forTree([this](Object& object) {
    object.inScene_ = true;
    if (!object.tag_.empty()) byTag_[object.tag_].push_back(&object);
    for (const auto& component : object.components_) admit(*component);
  });
}

// Lists the component under its own class and each base, so a search for a base finds it too: with
// two bases above it, it gets three entries. Its turn within a phase follows the order of
// admission.
void Scene::admit(Component& component) {
  for (const ClassInfo* type = &component.info(); type; type = type->base)
    byClass_[type->index].push_back(&component);
  for (std::size_t phase = 0; phase < byPhase_.size(); ++phase)
    if (component.info().handlers.*kPhaseHandlers[phase].overridden) byPhase_[phase].push_back(&component);
}

// Does nothing for a tree outside the scene, such as a template's, or for one already marked.
// doomed_ is set on the root alone and leaving_ on every member, so a child under a leaving parent
// can still be destroyed in its own right.
void Scene::destroy(Object& object, float delay) {
  if (object.doomed_ || !object.inScene_) return;
  if (delay > 0) return countdowns_.push_back({object, Engine::current().clock().now() + delay});
  object.doomed_ = true;
  object.forTree([](Object& member) { member.leaving_ = true; });
  doomedObjects_.emplace_back(object);
}

void Scene::destroy(Component& component) {
  if (std::exchange(component.doomed_, true)) return;
  component.stopAllRoutines();
  doomedComponents_.emplace_back(component);
}

void Scene::removeDestroyed() {
  if (doomedObjects_.empty() && doomedComponents_.empty()) return;

  // The last handlers run while everything is still readable. They may destroy or make more.
  for (bool anyLeft = true; anyLeft;) {
    // Walked again each round to catch what the handlers added. If an onDestroy() destroys another
    // object with components, the second round handles those and the third finds none with
    // created_ still set, which ends the loop.
    for (const Ref<Object>& tree : doomedObjects_)
      tree->forTree([this](Object& member) {
        for (const auto& component : member.components_) destroy(*component);
      });
    anyLeft = false;
    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
      Component& component = *doomedComponents_[i];
      if (!component.created_) continue;
      anyLeft = true;
      component.switchOnOrOff();
      component.guarded([&] { component.onDestroy(); });
      component.created_ = false;
    }
  }

  auto doomed = [](const auto& component) { return component->doomed_; };
  // The lists hold plain pointers, so they are filtered before anything is freed.
  for (auto& list : byPhase_) std::erase_if(list, doomed);
  for (auto& entry : byClass_) std::erase_if(entry.second, doomed);
  for (auto& entry : byTag_)
    std::erase_if(entry.second, [](const Object* object) { return object->leaving_; });
  for (const Ref<Component>& component : std::exchange(doomedComponents_, {}))
    if (component) std::erase_if(component->object().components_, doomed);
  // A doomed child may already have gone with its doomed parent, hence the test.
  for (const Ref<Object>& object : std::exchange(doomedObjects_, {}))
    if (object) object->takeFromParent();
}

void Scene::retag(Object& object, std::string tag) {
  // Setting the same tag again must not move the object to the back of its list, as firstTagged()
  // returns the earliest active one.
  if (object.tag_ == tag) return;
  if (object.inScene_ && !object.tag_.empty()) std::erase(byTag_[object.tag_], &object);
  object.tag_ = std::move(tag);
  if (object.inScene_ && !object.tag_.empty()) byTag_[object.tag_].push_back(&object);
}

Object* Scene::firstTagged(std::string_view tag) const {
  if (auto entry = byTag_.find(tag); entry != byTag_.end())
    for (Object* object : entry->second)
      if (object->active_ && !object->leaving_) return object;
  return nullptr;
}

// This is the live list: it changes as components come and go, and includes inactive ones. A class
// with no components yet gets an empty list.
const std::vector<Component*>& Scene::componentsOfClass(const ClassInfo& type) {
  return byClass_[type.index];
}

Ref<Object> findByTag(std::string_view tag) { return currentScene().firstTagged(tag); }
Ref<Object> findByName(std::string_view name) { return firstNamed(currentScene().stage(), name); }

const std::vector<Component*>& componentsOfClass(const ClassInfo& type) {
  return currentScene().componentsOfClass(type);
}

const std::vector<std::unique_ptr<Object>>& topObjects() { return currentScene().stage().children(); }

Object& createObject(std::string name, Ref<Object> parent) {
  Object& object = currentScene().newObject(parent.get());
  object.setName(std::move(name));
  currentScene().admit(object);
  return object;
}

Object& copyObject(Object& original, Vec3 position, Rotation rotation, Ref<Object> parent) {
  Object& copy = currentScene().duplicate(original, parent.get());
  copy.setPose(position, rotation);
  currentScene().admit(copy);
  return copy;
}

Object& copyObjectUnder(Object& original, Ref<Object> parent) {
  Object& copy = currentScene().duplicate(original, parent.get());
  currentScene().admit(copy);
  return copy;
}

Ref<Object> loadTemplate(std::string_view path) {
  try {
    return currentScene().prototype(path);
  } catch (const DataError& error) {
    logError(error.what());
    return {};
  }
}

// Only notes the name: the change waits for endFrame(), and a later call before then replaces it.
void loadScene(std::string name) { currentScene().openLater(std::move(name)); }
const std::string& sceneName() { return currentScene().name(); }

}  // namespace platform
