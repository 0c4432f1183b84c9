// The scene and the saved values as one line of JSON.
#include <nlohmann/json.hpp>

#include "platform/codec.h"
#include "platform/engine/scene_state.h"
#include "platform/engine.h"

namespace platform {
namespace {

// Turns the running scene and the saved values into JSON text on a single line. dumpScene writes
// the clock, the scene's name and a flat list of objects, with dumpObject filling one record for
// each; dumpStore copies the store's entries into one JSON object. Both end in oneLine, which
// replaces bytes that are not valid UTF-8, because the library would otherwise throw on them.
std::string oneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void dumpObject(DataOut out, const Object& object) {
  out.member("name").put(object.name());
  out.member("path").put(object.path());
  out.member("tag").put(object.tag());
  out.member("layer").put(object.layer());
  out.member("active").put(object.active());
  Codec<Vec3>::write(out.member("position"), object.position());
  DataOut components = out.member("components");
  components.putTable();
  std::map<std::string_view, int> seen;
  for (const auto& component : object.components()) {
    std::string key(component->info().name);
    // Keys must differ within the table, so a second component called Body is written as Body#2.
    if (const int ordinal = ++seen[component->info().name]; ordinal > 1) key += '#' + std::to_string(ordinal);
    detail::writeRecord(components.member(key), component->info(), component.get());
  }
}

}  // namespace

std::string Engine::dumpScene() {
  Json dump;
  DataOut out(dump);
  out.member("t").put(static_cast<float>(clock_.unscaledTime));
  out.member("scene").put(scene_->name());
  out.member("timeScale").put(clock_.scale);
  DataOut objects = out.member("objects");
  objects.putList();
  for (const auto& tree : scene_->stage().children())
    tree->forTree([&](const Object& object) { dumpObject(objects.append(), object); });
  return oneLine(dump);
}

std::string Engine::dumpStore() {
  // Starts as an object so that an empty store prints {} and not null.
  Json dump = Json::object();
  for (const auto& entry : store_.entries())
    std::visit([&](const auto& value) { dump[entry.first] = value; }, entry.second);
  return oneLine(dump);
}

}  // namespace platform
