// Describing a class to the engine, in its .cpp file:
//
//   COMPONENT(Door) {
//     EXTENDS(Gadget);           // only when the base is not Component itself
//     FIELDS(speed, openSound);  // set in data files, copied, dumped
//     REQUIRED(hinge);           // the same, and a reference left empty is an error
//     STATE(isOpen);             // only dumped
//     OPERATIONS(Open, Close);   // callable by name
//   }
//   RECORD(Swing) { FIELDS(angle, seconds); }  // a struct that can be a field or a data asset
//   ENUM(Side, "Left", "Right");               // names for the values 0, 1, ...
//
// To describe private members, add `friend struct DoorDescription;`; their trailing underscore is
// dropped. A class with `std::string problem() const` is asked once its data is read, and any text
// it gives is reported as an error in that data.
#pragma once

#include <tuple>
#include <utility>

#include "platform/codec.h"

namespace platform {
namespace detail {

// The bool results initialise the static constants that RECORD and ENUM declare, so registration
// runs while the program's statics are set up. `fill` is handed over as a function and need not
// have run when this returns.
bool registerClass(const std::type_info& type, std::string_view name, void (*fill)(ClassInfo&));
bool registerEnum(const std::type_info& type, std::vector<std::string> names);
void inherit(ClassInfo& info, const std::type_info& base);
void addField(ClassInfo& info, Field field);

// One table per field type, shared by all .cpp files because it is inline. The lambdas capture
// nothing, so they convert to the plain function pointers of FieldType; each void* must point to
// exactly a T, since nothing here checks it.
template <class T>
inline const FieldType fieldType{
    typeid(T),
    [](const DataIn& in, void* value) { Codec<T>::read(in, *static_cast<T*>(value)); },
    [](DataOut out, const void* value) { Codec<T>::write(out, *static_cast<const T*>(value)); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const CopyMap& copies) { remapReferences(*static_cast<T*>(value), copies); },
    []([[maybe_unused]] const void* value) {
      // Explicit conversions to bool count too, so an unset Ref, Shared or optional is empty.
      // Numbers, enums, strings and lists have no such test and are never empty: a string "" still
      // passes as given.
      if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>)
        return !*static_cast<const T*>(value);
      else
        return false;
    }};

// Fits an argument to a parameter. No argument leaves the parameter's default.
template <class P>
bool fitArgument(const Value& argument, P& parameter) {
  // The first matching branch is chosen at compile time for each pair of types. An int 2 fits a
  // float as 2.0 or an enum by a cast, and a string fits whatever can be built from one; a string
  // for a float gives false and leaves the parameter untouched.
  return std::visit(
      [&parameter]<class A>(const A& given) {
        if constexpr (std::is_same_v<A, P>)
          parameter = given;
        else if constexpr (std::is_same_v<A, Vec3> && std::is_same_v<P, Vec2>)
          parameter = given.xy();
        else if constexpr ((std::is_same_v<A, Vec2> && std::is_same_v<P, Vec3>) ||
                           (std::is_same_v<A, int> && (std::is_same_v<P, float> || std::is_enum_v<P>)) ||
                           (std::is_same_v<A, std::string> && std::is_constructible_v<P, std::string>))
          parameter = static_cast<P>(given);
        else
          return std::is_same_v<A, std::monostate>;
        return true;
      },
      argument);
}

// An object stands for its components, and a component for its object. `type` is null for an object.
bool fitReference(const Value& argument, const ClassInfo* type, Entity*& target);

template <class T>
bool fitArgument(const Value& argument, Ref<T>& parameter) {
  // The class wanted goes along because the cast below does not check the target itself. The
  // parameter is set even when the fit fails, which does no harm in callOperation: it then gives
  // up before the call.
  const ClassInfo* type = nullptr;
  if constexpr (std::is_base_of_v<Component, T>) type = &classOf<T>();
  Entity* target = nullptr;
  const bool fits = fitReference(argument, type, target);
  parameter = static_cast<T*>(target);
  return fits;
}

// Owner may be a base of Self, so inherited operations work as well. The tuple holds decayed
// copies, each value-initialised: a parameter without an argument is 0, false or empty, and a
// default written in the C++ declaration is not used.
template <class Self, class Result, class Owner, class... Parameters>
bool callOperation(Self& self, Result (Owner::*operation)(Parameters...), Arguments arguments) {
  std::tuple<std::decay_t<Parameters>...> values;
  return std::apply(
      [&](auto&... value) {
        [[maybe_unused]] std::size_t next = 0;
        // The fold runs from left to right and stops at the first misfit, before the operation is
        // called. With two parameters and one argument, the first takes argument 0 and `next`
        // becomes 1; the second finds 1 >= 1 and keeps its initial value. Surplus arguments are
        // ignored.
        if (!((next >= arguments.size() || fitArgument(arguments[next++], value)) && ...)) return false;
        if constexpr (std::is_same_v<Result, Routine>) {
          // A routine can still be waiting when this function returns and `values` is gone, so a
          // reference parameter would dangle.
          static_assert(!(std::is_reference_v<Parameters> || ...), "routines take parameters by value");
          self.run((self.*operation)(value...));
        } else {
          (self.*operation)(value...);
        }
        return true;
      },
      values);
}

// A component's holder was a Component* before it became void*, so it must go back through that
// type. Casting straight to T would give a wrong address where T has its Component part at an
// offset.
template <class T>
T& holderAs(void* holder) {
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T&>(*static_cast<Component*>(holder));
  else
    return *static_cast<T*>(holder);
}

// The member is a template argument, not a captured value, so the lambda can be stored as a plain
// function pointer. `name` is only a view and must outlive the table; the macros pass string
// literals.
template <class T, auto member>
void describeField(ClassInfo& info, std::string_view name, Field::Use use) {
  using Type = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
  addField(info, {name, use, &fieldType<Type>,
                  [](void* holder) -> void* { return &(holderAs<T>(holder).*member); }});
}

// A later operation of the same name replaces the earlier entry. What the operation returns is
// dropped, unless it is a Routine, which is run.
template <class T, auto member>
void describeOperation(ClassInfo& info, std::string_view name) {
  info.operations[name] = {name, [](Component& self, Arguments arguments) {
                             return callOperation(static_cast<T&>(self), member, arguments);
                           }};
}

// The type of &T::handler names the class that declares it, so it differs from Component's as soon
// as T or a base in between overrides the handler.
#define PLATFORM_OVERRIDES(handler) (!std::is_same_v<decltype(&T::handler), decltype(&Component::handler)>)

template <class Description>
void describeClass(ClassInfo& info) {
  using T = typename Description::Self;
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (!std::is_same_v<T, Component>) inherit(info, typeid(Component));
    // Abstract classes are not default constructible, so their `create` stays null.
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T(); };
    info.handlers = {.step = PLATFORM_OVERRIDES(onStep),
                     .frame = PLATFORM_OVERRIDES(onFrame),
                     .afterFrame = PLATFORM_OVERRIDES(onAfterFrame),
                     .animate = PLATFORM_OVERRIDES(onAnimate),
                     .objectChange = PLATFORM_OVERRIDES(onObjectChange),
                     .contacts = PLATFORM_OVERRIDES(onContactBegin) || PLATFORM_OVERRIDES(onContactStay) ||
                                 PLATFORM_OVERRIDES(onContactEnd),
                     .triggers = PLATFORM_OVERRIDES(onTriggerEnter) || PLATFORM_OVERRIDES(onTriggerStay) ||
                                 PLATFORM_OVERRIDES(onTriggerExit),
                     .contactStay = PLATFORM_OVERRIDES(onContactStay),
                     .triggerStay = PLATFORM_OVERRIDES(onTriggerStay)};
  }
  if constexpr (requires(const T& value) { value.problem(); })
    info.problem = [](const void* holder) { return holderAs<T>(const_cast<void*>(holder)).problem(); };
  // Comes last, so that an EXTENDS in the description takes effect after the inheritance from
  // Component above.
  Description::fill(info);
}

#undef PLATFORM_OVERRIDES

}  // namespace detail
}  // namespace platform

// PLATFORM_EACH(macro, a, b, ...) applies the macro to each of up to 64 names.
#define PLATFORM_PARENS ()
// Each level rescans its argument four times, giving 4, 16 and 64 passes; each pass can unfold one
// more name.
#define PLATFORM_SCAN4(...) PLATFORM_SCAN1(PLATFORM_SCAN1(PLATFORM_SCAN1(PLATFORM_SCAN1(__VA_ARGS__))))
#define PLATFORM_SCAN16(...) PLATFORM_SCAN4(PLATFORM_SCAN4(PLATFORM_SCAN4(PLATFORM_SCAN4(__VA_ARGS__))))
#define PLATFORM_SCAN64(...) PLATFORM_SCAN16(PLATFORM_SCAN16(PLATFORM_SCAN16(PLATFORM_SCAN16(__VA_ARGS__))))
#define PLATFORM_SCAN1(...) __VA_ARGS__
#define PLATFORM_EACH(macro, ...) PLATFORM_SCAN64(PLATFORM_EACH_STEP(macro, __VA_ARGS__, ))
// A macro is not expanded inside its own expansion. PLATFORM_EACH_AGAIN therefore stays unexpanded
// until a later scan sees the parentheses that PLATFORM_PARENS leaves behind it. When no names
// remain, __VA_OPT__ yields nothing and the chain ends.
#define PLATFORM_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(; PLATFORM_EACH_AGAIN PLATFORM_PARENS(macro, __VA_ARGS__))
#define PLATFORM_EACH_AGAIN() PLATFORM_EACH_STEP
#define PLATFORM_GLUE_NOW(a, b) a##b
#define PLATFORM_GLUE(a, b) PLATFORM_GLUE_NOW(a, b)

// `Self` and `table` exist only inside the body that RECORD or COMPONENT opens.
#define PLATFORM_FIELD(name, use) \
  ::platform::detail::describeField<Self, &Self::name>(table, #name, ::platform::Field::Use::use)
#define PLATFORM_AUTHORED(name) PLATFORM_FIELD(name, Authored)
#define PLATFORM_REQUIRED(name) PLATFORM_FIELD(name, Required)
#define PLATFORM_STATE(name) PLATFORM_FIELD(name, State)
#define PLATFORM_OPERATION(name) ::platform::detail::describeOperation<Self, &Self::name>(table, #name)

// T must be a plain name, as it is pasted into others. The macro ends in the head of `fill`, so
// the braces after it become that function's body.
#define RECORD(T)                                                                                           \
  struct T##Description {                                                                                   \
    using Self = T;                                                                                         \
    static void fill(::platform::ClassInfo& table);                                                         \
  };                                                                                                        \
  [[maybe_unused]] static const bool T##Described =                                                         \
      ::platform::detail::registerClass(typeid(T), #T, &::platform::detail::describeClass<T##Description>); \
  void T##Description::fill([[maybe_unused]] ::platform::ClassInfo& table)
#define COMPONENT(T) RECORD(T)
#define EXTENDS(Base) ::platform::detail::inherit(table, typeid(Base))
#define FIELDS(...) PLATFORM_EACH(PLATFORM_AUTHORED, __VA_ARGS__)
#define REQUIRED(...) PLATFORM_EACH(PLATFORM_REQUIRED, __VA_ARGS__)
#define STATE(...) PLATFORM_EACH(PLATFORM_STATE, __VA_ARGS__)
#define OPERATIONS(...) PLATFORM_EACH(PLATFORM_OPERATION, __VA_ARGS__)
#define ENUM(T, ...)                                                      \
  [[maybe_unused]] static const bool PLATFORM_GLUE(enumNamed, __LINE__) = \
      ::platform::detail::registerEnum(typeid(T), {__VA_ARGS__})
