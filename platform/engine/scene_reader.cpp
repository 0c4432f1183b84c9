// Reading scene and template files into objects and components.
#include "platform/engine/scene_reader.h"

#include <charconv>

#include "platform/engine/scene_state.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

// Turns scene and template files into object trees in two passes. The first, readScene() or
// applyTemplate(), makes objects and attaches components but only stores the values of component
// fields in authored_; readFields() must follow on the same reader to read them and check the
// result. Templates, overrides and plain descriptions all go through apply(), where a later value
// replaces an earlier one. A reference to a template can lead back to Scene::prototype() and a new
// reader, so templateChain is shared by all readers.
constexpr std::string_view kTemplatePrefix = "template:";

struct ComponentKey {
  const ClassInfo* type;
  int ordinal = 1;
};

// "Door" gives ordinal 1 and "Door#2" gives 2. "Door#" and "Door#2x" give a null type, which
// matches no component.
ComponentKey parseKey(std::string_view key) {
  const std::size_t mark = key.find('#');
  ComponentKey result{classNamed(key.substr(0, mark))};
  const char* end = key.data() + key.size();
  if (mark != key.npos &&
      (mark + 1 == key.size() || std::from_chars(key.data() + mark + 1, end, result.ordinal).ptr != end))
    result.type = nullptr;
  return result;
}

// Passes through every reader of the chain untouched, to be told once, at its first file.
struct ChainTooDeep {};

std::vector<std::string> templateChain;

}  // namespace

void readNestedTemplate(const std::string& file, const std::function<void()>& read) {
  // Tested before the push: 32 files may be open at once, and the next one throws without having
  // joined the chain.
  if (templateChain.size() >= kDeepestTemplates) throw ChainTooDeep{};
  templateChain.push_back(file);
  // Pops on exceptions too; otherwise one bad file would leave the chain longer for every later
  // read.
  struct Leave {
    ~Leave() { templateChain.pop_back(); }
  } leave;
  if (templateChain.size() > 1) return read();
  try {
    read();
  } catch (const ChainTooDeep&) {
    throw DataError(joinText(file, ": templates nest more than ", kDeepestTemplates, " files deep"));
  }
}

int readLayer(const DataIn& in) {
  const int layer = in.toInt();
  if (layer < 0 || layer >= kLayerCount) in.fail(joinText("layers run from 0 to ", kLayerCount - 1));
  return layer;
}

const Field& authoredField(const ClassInfo& type, std::string_view key, const DataIn& value) {
  const Field* field = type.field(key);
  if (!field) value.fail("unknown field");
  if (field->use == Field::Use::State) value.fail("the game sets this field; it cannot be authored");
  return *field;
}

// Required references come first and a missing one throws, so a class's own check runs only with
// them set.
void checkComplete(const DataIn& in, const ClassInfo& type, const void* holder) {
  for (const Field& field : type.fields)
    if (field.use == Field::Use::Required && field.type->isEmptyReference(field.in(holder)))
      in.fail(joinText("the reference \"", field.name, "\" must be set"));
  if (type.problem)
    if (const std::string problem = type.problem(holder); !problem.empty()) in.fail(problem);
}

Component* componentByKey(const Object& object, std::string_view key) {
  auto [type, ordinal] = parseKey(key);
  // Only the exact class counts; a derived one does not, unlike in the isA() test of
  // readReference().
  int seen = 0;
  for (const auto& component : object.components())
    if (&component->info() == type && ++seen == ordinal) return component.get();
  return nullptr;
}

Entity* detail::readReference(const DataIn& in, const ClassInfo* type) {
  if (in.isNull()) return nullptr;
  std::string_view path = in.toText(), key;
  Object* target = nullptr;
  if (path.starts_with(kTemplatePrefix)) {
    path.remove_prefix(kTemplatePrefix.size());
    target = in.blameFor([&] { return &Engine::current().scene().prototype(path); });
  } else {
    // For a component field, "door/hinge:Joint#2" splits into the path "door/hinge" and the key
    // "Joint#2". Without a type the colon stays part of the path.
    if (const std::size_t colon = path.rfind(':'); type && colon != path.npos) {
      key = path.substr(colon + 1);
      path = path.substr(0, colon);
    }
    if (in.holder()) target = in.holder()->find(path).get();
    if (!target) in.fail(joinText("there is no object \"", path, '"'));
  }
  if (!type) return target;
  Component* component = key.empty() ? target->component(*type) : componentByKey(*target, key);
  if (!component || !component->info().isA(*type))
    in.fail(joinText('"', in.toText(), "\" has no ", type->name));
  return component;
}

void SceneReader::readScene(const DataIn& scene, Object& holder) {
  scene.allowOnly({"objects"});
  readChildren(scene.member("objects"), holder);
}

void SceneReader::applyTemplate(std::string_view path, Object& object) {
  const std::string file = joinText("templates/", path, ".json");
  // This list belongs to one reader and catches containment, which would never end. References in
  // a circle are no error: prototype() returns the tree it has already listed.
  if (std::find(openTemplates_.begin(), openTemplates_.end(), file) != openTemplates_.end())
    throw DataError(file + ": the template contains itself");
  openTemplates_.push_back(file);
  readNestedTemplate(file, [&] {
    // Named after the template until its file says otherwise, so that even its errors name it.
    const bool named = !object.name_.empty();
    // "props/crate" gives "crate"; without a slash rfind() returns npos, which plus 1 wraps to 0,
    // so the whole path is used.
    if (!named) object.name_ = path.substr(path.rfind('/') + 1);
    const DataIn description = assetFiles().json(file);
    if (auto name = description.find("name"); name && !named) object.name_ = name->toText();
    apply(description, object);
  });
  openTemplates_.pop_back();
}

void SceneReader::readChildren(const DataIn& list, Object& parent) {
  for (const DataIn& description : list.items()) {
    if (!description.find("name") && !description.find("template"))
      description.fail("an object needs a \"name\" or a \"template\"");
    apply(description, parent.newChild());
  }
}

// The template goes first, whatever the order in the file; the other keys change what it made.
void SceneReader::apply(const DataIn& description, Object& object) {
  if (object.file_.empty()) object.file_ = description.file();
  // Set before the template is applied, so that the template's own name does not replace it.
  if (auto name = description.find("name"); name && object.name_.empty()) object.name_ = name->toText();
  const DataIn own = description.heldBy(object);
  if (auto base = own.find("template")) {
    const std::string& path = base->toText();
    base->blameFor([&] { applyTemplate(path, object); });
  }
  for (const auto& [key, value] : own.members()) applyProperty(key, value, object);
}

void SceneReader::applyProperty(std::string_view key, const DataIn& value, Object& object) {
  if (key == "name" || key == "template") return;
  if (key == "tag") {
    object.tag_ = value.toText();
  } else if (key == "layer") {
    object.layer_ = readLayer(value);
  } else if (key == "active") {
    object.switchedOn_ = value.toBool();
  } else if (key == "position") {
    Codec<Vec3>::read(value, object.localPosition_);
  } else if (key == "rotation") {
    object.localRotation_ =
        value.isList() ? Rotation::fromAngles(readAs<Vec3>(value)) : Rotation::aboutZ(value.toFloat());
  } else if (key == "scale") {
    Codec<Vec3>::read(value, object.localScale_);
  } else if (key == "components") {
    for (const auto& [type, fields] : value.members())
      applyComponent(type, fields.heldBy(object, std::string(type)), object);
  } else if (key == "children") {
    readChildren(value, object);
  } else if (key == "overrides") {
    for (const auto& [path, changes] : value.members()) {
      // Finds only what the template or an earlier key has made. The changes go through apply()
      // with the part as holder, so references in them start from the part, not from the object.
      const Ref<Object> part = object.find(path);
      if (!part) changes.fail("there is no such child");
      changes.allowOnly(
          {"tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
      apply(changes, *part);
    }
  } else {
    value.fail("unknown field");
  }
}

void SceneReader::applyComponent(std::string_view key, const DataIn& fields, Object& object) {
  Component* component = componentByKey(object, key);
  if (!component) {
    const ClassInfo* type = parseKey(key).type;
    if (!type || !type->create) fields.fail("unknown component");
    component = &object.attach(*type);
    // With one Door present, "Door#3" attaches a second, finds no third and fails.
    if (componentByKey(object, key) != component) fields.fail("number a class's components in order, from 2");
    authoredIndex_[component] = authored_.size();
    authored_.push_back({component, fields});
  }
  Authored& entry = authored_[authoredIndex_.at(component)];
  // A component that a template made keeps its entry, and new values join the template's. The
  // place moves on, so checkComplete() blames the latest description.
  entry.place = fields;
  for (const auto& [name, value] : fields.members()) {
    const Field* field = &authoredField(component->info(), name, value);
    // Only the last value of a field is kept, so a replaced reference is never looked up, even if
    // its target does not exist.
    std::erase_if(entry.values, [field](const auto& earlier) { return earlier.first == field; });
    entry.values.emplace_back(field, value);
  }
}

void SceneReader::readFields() {
  // Templates read on behalf of a reference use a reader of their own, so authored_ does not grow
  // during this walk.
  for (const Authored& entry : authored_)
    for (const auto& [field, value] : entry.values) field->type->read(value, field->in(entry.component));
  for (const Authored& entry : authored_)
    checkComplete(entry.place, entry.component->info(), entry.component);
}

}  // namespace platform
