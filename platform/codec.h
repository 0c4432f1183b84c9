// How each type of field is read from data, dumped and copied. A new kind of field specialises Codec;
// structs and enums need only RECORD or ENUM (describe.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data.h"
#include "platform/object.h"

namespace platform {

namespace detail {
void readRecord(const DataIn& in, const ClassInfo& type, void* record);
void writeRecord(DataOut out, const ClassInfo& type, const void* record);
void remapRecord(const ClassInfo& type, void* record, const CopyMap& copies);
int readEnum(const DataIn& in, const std::type_info& type);
void writeEnum(DataOut out, const std::type_info& type, int value);
// `type` is the component class wanted, or null for an object.
Entity* readReference(const DataIn& in, const ClassInfo* type);
void writeReference(DataOut out, const Entity* target);
}  // namespace detail

// Records. Codecs of types that hold no references leave `remap` out.
template <class T>
struct Codec {
  static_assert(std::is_class_v<T>, "this type cannot be a field");
  static void read(const DataIn& in, T& value) { detail::readRecord(in, classOf<T>(), &value); }
  static void write(DataOut out, const T& value) { detail::writeRecord(out, classOf<T>(), &value); }
  static void remap(T& value, const CopyMap& copies) { detail::remapRecord(classOf<T>(), &value, copies); }
};

template <class T>
T readAs(const DataIn& in) {
  T value{};
  Codec<T>::read(in, value);
  return value;
}

// Points the references in `value` at the copies of their targets.
template <class T>
void remapReferences(T& value, const CopyMap& copies) {
  if constexpr (requires { Codec<T>::remap(value, copies); }) Codec<T>::remap(value, copies);
}

// Declares a codec whose two functions are defined in a .cpp file.
#define PLATFORM_DECLARE_CODEC(T)                   \
  template <>                                       \
  struct Codec<T> {                                 \
    static void read(const DataIn& in, T& value);   \
    static void write(DataOut out, const T& value); \
  }

PLATFORM_DECLARE_CODEC(bool);
PLATFORM_DECLARE_CODEC(int);
PLATFORM_DECLARE_CODEC(float);
PLATFORM_DECLARE_CODEC(std::string);
PLATFORM_DECLARE_CODEC(Vec2);
PLATFORM_DECLARE_CODEC(Vec3);
PLATFORM_DECLARE_CODEC(Color);
PLATFORM_DECLARE_CODEC(Rect);
PLATFORM_DECLARE_CODEC(Layers);

template <>
struct Codec<Value> {
  static void read(const DataIn& in, Value& value);
  static void write(DataOut out, const Value& value);
  static void remap(Value& value, const CopyMap& copies);
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void read(const DataIn& in, T& value) { value = static_cast<T>(detail::readEnum(in, typeid(T))); }
  static void write(DataOut out, T value) { detail::writeEnum(out, typeid(T), static_cast<int>(value)); }
};

template <class T>
struct Codec<Ref<T>> {
  static void read(const DataIn& in, Ref<T>& value) {
    const ClassInfo* type = nullptr;
    if constexpr (std::is_base_of_v<Component, T>) type = &classOf<T>();
    value = static_cast<T*>(detail::readReference(in, type));
  }
  static void write(DataOut out, const Ref<T>& value) { detail::writeReference(out, value.get()); }
  static void remap(Ref<T>& value, const CopyMap& copies) {
    if (auto copy = copies.find(value.get()); copy != copies.end()) value = static_cast<T*>(copy->second);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void read(const DataIn& in, std::vector<T>& list) {
    list.clear();
    for (const DataIn& item : in.items()) list.push_back(readAs<T>(item));
  }
  static void write(DataOut out, const std::vector<T>& list) {
    out.putList();
    for (const T& item : list) Codec<T>::write(out.append(), item);
  }
  static void remap(std::vector<T>& list, const CopyMap& copies) {
    for (T& item : list) remapReferences(item, copies);
  }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  using Table = std::map<std::string, T, Order>;
  static void read(const DataIn& in, Table& table) {
    table.clear();
    for (const auto& [key, item] : in.members()) table.emplace(key, readAs<T>(item));
  }
  static void write(DataOut out, const Table& table) {
    out.putTable();
    for (const auto& [key, item] : table) Codec<T>::write(out.member(key), item);
  }
  static void remap(Table& table, const CopyMap& copies) {
    for (auto& entry : table) remapReferences(entry.second, copies);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void read(const DataIn& in, std::optional<T>& value) {
    value = in.isNull() ? std::optional<T>() : readAs<T>(in);
  }
  static void write(DataOut out, const std::optional<T>& value) {
    if (value) Codec<T>::write(out, *value);
  }
  static void remap(std::optional<T>& value, const CopyMap& copies) {
    if (value) remapReferences(*value, copies);
  }
};

// The data asset assets/PATH.json, read once and shared for the whole run. Throws DataError.
template <class T>
const T& loadData(std::string_view path) {
  auto read = [](const DataIn& in) -> std::shared_ptr<void> { return std::make_shared<T>(readAs<T>(in)); };
  return *static_cast<const T*>(assetFiles().shared(path, typeid(T), read));
}

// For handles that are made from a name and throw DataError on a bad one. Null gives an empty handle.
template <class Handle>
Handle readNamedAsset(const DataIn& in) {
  if (in.isNull()) return {};
  const std::string& name = in.toText();
  return in.blameFor([&] { return Handle(name); });
}

// A field that names a data asset by its path.
template <class T>
class Shared {
 public:
  Shared() = default;
  explicit Shared(std::string path) : data_(&loadData<T>(path)), path_(std::move(path)) {}

  explicit operator bool() const { return data_ != nullptr; }
  const T* operator->() const { return data_ ? data_ : throw MissingReference(); }
  const T& operator*() const { return *operator->(); }
  const std::string& path() const { return path_; }

 private:
  const T* data_ = nullptr;
  std::string path_;
};

template <class T>
struct Codec<Shared<T>> {
  static void read(const DataIn& in, Shared<T>& value) { value = readNamedAsset<Shared<T>>(in); }
  static void write(DataOut out, const Shared<T>& value) {
    if (value) out.put(value.path());
  }
};

}  // namespace platform
