// The registry of described classes and enums, by name and by type.
#include <deque>
#include <map>
#include <typeindex>

#include "platform/describe.h"
#include "platform/log.h"

namespace platform {
namespace {

// Keeps one entry per described class, reachable by name and by C++ type, and the name list of
// each enum. Registering stores just a name and a fill function; the first lookup runs that
// function, which calls inherit() and addField() to build the field list. Looking up a derived
// class therefore fills its bases first. The enum helpers translate between a value and its
// position in the name list.
struct Registered {
  ClassInfo info;
  void (*fill)(ClassInfo&);

  // Filled at first use rather than at registration, when a base class might not be known yet.
  const ClassInfo& filled() {
    // The pointer is cleared before the call, so a lookup of the same class during filling does
    // not start it again.
    if (fill) std::exchange(fill, nullptr)(info);
    return info;
  }
};

// The maps and ClassInfo::base hold pointers to entries, which a deque leaves in place as it grows
// at the end. The keys of byName are views, so the names passed in must outlive the registry.
struct Registry {
  std::deque<Registered> classes;
  std::map<std::string_view, Registered*> byName;
  std::map<std::type_index, Registered*> byType;
  std::map<std::type_index, std::vector<std::string>> enums;
};

// Built at the first call, so registration works in whatever order the callers are initialised.
Registry& registry() {
  static Registry instance;
  return instance;
}

const std::vector<std::string>& enumNames(const std::type_info& type) {
  auto found = registry().enums.find(type);
  if (found == registry().enums.end()) throw std::logic_error(joinText("no ENUM for ", type.name()));
  return found->second;
}

}  // namespace

const Field* ClassInfo::field(std::string_view fieldName) const {
  for (const Field& candidate : fields)
    if (candidate.name == fieldName) return &candidate;
  return nullptr;
}

const Operation* ClassInfo::operation(std::string_view operationName) const {
  auto found = operations.find(operationName);
  return found == operations.end() ? nullptr : &found->second;
}

// Gives null for an unknown name, whereas classOfType() throws for an unknown type.
const ClassInfo* classNamed(std::string_view name) {
  auto found = registry().byName.find(name);
  return found == registry().byName.end() ? nullptr : &found->second->filled();
}

const ClassInfo& classOfType(const std::type_info& type) {
  auto found = registry().byType.find(type);
  if (found == registry().byType.end())
    throw std::logic_error(joinText("no COMPONENT or RECORD for ", type.name()));
  return found->second->filled();
}

namespace detail {

bool registerClass(const std::type_info& type, std::string_view name, void (*fill)(ClassInfo&)) {
  Registry& all = registry();
  // The second member is the count before this entry is added, so the first class gets 0.
  Registered& entry = all.classes.emplace_back(Registered{{name, all.classes.size()}, fill});
  all.byType[type] = &entry;
  if (!all.byName.emplace(name, &entry).second)
    throw std::logic_error(joinText("two classes are described as ", name));
  return true;
}

bool registerEnum(const std::type_info& type, std::vector<std::string> names) {
  registry().enums[type] = std::move(names);
  return true;
}

// Replaces the fields and operations gathered so far, so it has to run before the class adds its
// own. Base fields then come first.
void inherit(ClassInfo& info, const std::type_info& base) {
  info.base = &classOfType(base);
  info.fields = info.base->fields;
  info.operations = info.base->operations;
}

void addField(ClassInfo& info, Field field) {
  // A member declared as enabled_ is thus called "enabled" in data.
  if (field.name.ends_with('_')) field.name.remove_suffix(1);
  info.fields.push_back(field);
}

int readEnum(const DataIn& in, const std::type_info& type) {
  const std::vector<std::string>& names = enumNames(type);
  auto found = std::find(names.begin(), names.end(), in.toText());
  // The position in the list is the enum's value, so names must be listed in value order from 0:
  // "Center" in TextAlign reads as 1.
  if (found != names.end()) return static_cast<int>(found - names.begin());
  std::string choices;
  for (const std::string& name : names) choices += (choices.empty() ? "" : ", ") + name;
  in.fail(joinText('"', in.toText(), "\" is not one of ", choices));
}

void writeEnum(DataOut out, const std::type_info& type, int value) {
  const std::vector<std::string>& names = enumNames(type);
  // The cast makes a negative value huge, so it is written as a number like any other value
  // without a name.
  if (static_cast<std::size_t>(value) < names.size())
    out.put(names[value]);
  else
    out.put(value);
}

// An empty argument or an empty reference fits and leaves the target as it was. A false result
// means that something was given but cannot serve.
bool fitReference(const Value& argument, const ClassInfo* type, Entity*& target) {
  const auto* given = std::get_if<Ref<Entity>>(&argument);
  if (!given) return std::holds_alternative<std::monostate>(argument);
  if (!*given) return true;
  auto* component = dynamic_cast<Component*>(given->get());
  Object& object = component ? component->object() : static_cast<Object&>(**given);
  if (!type)
    target = &object;
  else
    target = component && component->info().isA(*type) ? component : object.component(*type);
  return target != nullptr;
}

}  // namespace detail
}  // namespace platform
