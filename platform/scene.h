// Finding, making and copying objects, and loading scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace platform {

// Searches give the first active match, oldest first; by name, in tree order.
Ref<Object> findByTag(std::string_view tag);
Ref<Object> findByName(std::string_view name);
// Every component of the class or a class derived from it, active or not, oldest first. The list
// grows when components are made.
const std::vector<Component*>& componentsOfClass(const ClassInfo& type);

template <class T>
Ref<T> findByType() {
  for (Component* candidate : componentsOfClass(classOf<T>()))
    if (candidate->reachable()) return static_cast<T*>(candidate);
  return {};
}

template <class T>
std::vector<Ref<T>> findAllByType() {
  std::vector<Ref<T>> found;
  for (Component* candidate : componentsOfClass(classOf<T>()))
    if (candidate->reachable()) found.emplace_back(static_cast<T*>(candidate));
  return found;
}

// For the `Instance` getters: searches the scene only when the cache is empty or dead.
template <class T>
Ref<T> cachedOrFound(Ref<T>& cache) {
  if (!cache) cache = findByType<T>();
  return cache;
}

// The objects without a parent, in scene order.
const std::vector<std::unique_ptr<Object>>& topObjects();

Object& createObject(std::string name, Ref<Object> parent = {});
// Copies a scene object or a template, with its children, to a place in the world.
Object& copyObject(Object& original, Vec3 position, Rotation rotation = {}, Ref<Object> parent = {});
// The same, keeping the original's local pose under the new parent.
Object& copyObjectUnder(Object& original, Ref<Object> parent);

// The tree of assets/templates/PATH.json, outside the scene and there only to be copied. Logs and
// gives an empty reference when the file is missing or bad.
Ref<Object> loadTemplate(std::string_view path);

// Replaces the scene with assets/scenes/NAME.json at the end of the frame. If that file is missing
// or bad, the error is logged and the current scene goes on.
void loadScene(std::string name);
const std::string& sceneName();

}  // namespace platform
