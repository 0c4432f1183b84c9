// Reading assets/data/physics.json: gravity, layer names and which layers meet.
#include "platform/box2d/settings.h"

#include "platform/box2d/convert.h"
#include "platform/engine/scene_reader.h"

namespace platform::box2d {
namespace {

constexpr std::string_view kFile = "data/physics.json";

// A missing key counts as an empty list, so the rules that are not in the file are simply not run.
std::vector<DataIn> itemsOf(const DataIn& file, std::string_view key) {
  const std::optional<DataIn> list = file.find(key);
  return list ? list->items() : std::vector<DataIn>();
}

void readLayerRules(const DataIn& file, Settings& settings) {
  std::map<std::string_view, int> layers;
  if (auto names = file.find("layers"))
    for (const auto& [name, number] : names->members()) layers[name] = readLayer(number);
  auto layerNamed = [&](const DataIn& name) {
    // The look-up comes first because operator[] would add an unknown name as layer 0.
    if (!layers.contains(name.toText())) name.fail(joinText("no layer is named \"", name.toText(), '"'));
    return layers[name.toText()];
  };
  // Written in both directions, since ShapeTwin::mayMeet reads only the row of one shape's layer:
  // for layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3.
  auto keepApart = [&](int a, int b) {
    settings.passesThrough[a].bits |= 1u << b;
    settings.passesThrough[b].bits |= 1u << a;
  };

  for (const DataIn& pair : itemsOf(file, "neverMeet")) {
    const std::vector<DataIn> names = pair.items();
    if (names.size() != 2) pair.fail("expected two layer names");
    keepApart(layerNamed(names[0]), layerNamed(names[1]));
  }
  // `other` also takes the value of the layer itself, so two shapes of such a layer do not meet
  // either.
  for (const DataIn& name : itemsOf(file, "meetNothing"))
    for (int other = 0; other < kLayerCount; ++other) keepApart(layerNamed(name), other);
  if (auto name = file.find("ignoreQueriesLayer")) settings.ignoreQueriesLayer = layerNamed(*name);
}

Settings readSettings(const DataIn& file) {
  file.allowOnly({"gravity", "layers", "neverMeet", "meetNothing", "ignoreQueriesLayer", "queriesHitTriggers",
                  "raysHitFromInside"});
  // Starts from the defaults, and each key that is present replaces only its own.
  Settings settings;
  if (auto gravity = file.find("gravity")) {
    settings.gravity = readAs<Vec2>(*gravity);
    if (!withinReach(settings.gravity)) gravity->fail("too strong");
  }
  if (auto flag = file.find("queriesHitTriggers")) settings.queriesHitTriggers = flag->toBool();
  if (auto flag = file.find("raysHitFromInside")) settings.raysHitFromInside = flag->toBool();
  readLayerRules(file, settings);
  return settings;
}

}  // namespace

// One DataError drops the whole file, also what was read before it: after a good gravity and a bad
// layer rule, gravity is still the default {0, -30}.
Settings loadSettings() {
  try {
    if (assetFiles().exists(kFile)) return readSettings(assetFiles().json(kFile));
  } catch (const DataError& error) {
    logError(error.what());
  }
  return {};
}

}  // namespace platform::box2d
