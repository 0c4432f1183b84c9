// References to objects and components that may outlive their target.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace platform {

// Thrown when an empty or dead reference is used. The engine catches it around every handler, logs
// it and goes on.
struct MissingReference : std::runtime_error {
  MissingReference() : std::runtime_error("an empty reference was used") {}
};

// What a Ref can point at: the base of Object and Component.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 private:
  template <class>
  friend class Ref;
  // A counter that is never freed. It goes up when this entity dies and then serves another one.
  std::uint64_t* life_;
};

// Reads as empty once its target has been removed, so it never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) {
      life_ = static_cast<const Entity*>(target)->life_;
      born_ = *life_;
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && *life_ == born_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    if (T* target = get()) return target;
    throw MissingReference();
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  const std::uint64_t* life_ = nullptr;
  std::uint64_t born_ = 0;
};

}  // namespace platform
