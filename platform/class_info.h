// The table the engine keeps for each described class: its fields and its named operations.
// Classes fill it with the macros of describe.h.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/value.h"

namespace platform {

class Component;
class DataIn;
class DataOut;

// Which copy stands for which original while a tree of objects is copied.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

// What the engine can do with a value of one C++ type.
struct FieldType {
  const std::type_info& id;
  void (*read)(const DataIn&, void* value);
  void (*write)(DataOut, const void* value);
  void (*assign)(void* to, const void* from);
  void (*remap)(void* value, const CopyMap&);
  bool (*isEmptyReference)(const void* value);
};

struct Field {
  enum class Use { Authored, Required, State };

  std::string_view name;
  Use use;
  const FieldType* type;
  // The holder is the record itself, or for a component class the Component.
  void* (*locate)(void* holder);

  void* in(const void* holder) const { return locate(const_cast<void*>(holder)); }
};

struct Operation {
  std::string_view name;
  // False when an argument does not fit its parameter; the operation has then not run.
  bool (*call)(Component&, Arguments);
};

// The handlers a class overrides; the engine calls no others.
struct Handlers {
  bool step = false, frame = false, afterFrame = false, animate = false, objectChange = false;
  bool contacts = false, triggers = false;
  // Of those: the stays, heard in every step while a pair meets.
  bool contactStay = false, triggerStay = false;
};

struct ClassInfo {
  std::string_view name;
  std::size_t index = 0;
  const ClassInfo* base = nullptr;
  Component* (*create)() = nullptr;  // Null for records and abstract classes.
  std::string (*problem)(const void* holder) = nullptr;
  Handlers handlers;
  std::vector<Field> fields;
  std::unordered_map<std::string_view, Operation> operations;

  bool isA(const ClassInfo& other) const {
    const ClassInfo* step = this;
    while (step && step != &other) step = step->base;
    return step != nullptr;
  }
  const Field* field(std::string_view fieldName) const;
  const Operation* operation(std::string_view operationName) const;
};

// Null when no class has the name.
const ClassInfo* classNamed(std::string_view name);
// Throws when the class was never described.
const ClassInfo& classOfType(const std::type_info& type);

template <class T>
const ClassInfo& classOf() {
  static const ClassInfo& info = classOfType(typeid(T));
  return info;
}

}  // namespace platform
