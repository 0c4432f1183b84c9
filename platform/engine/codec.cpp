// Reading, dumping and copying the basic kinds of field.
#include "platform/codec.h"

#include <charconv>

#include "platform/engine/scene_reader.h"
#include "platform/log.h"

namespace platform {
namespace {

// Converts fields between their C++ values and data nodes, one Codec per type. Lists of numbers
// are checked for length here before a codec indexes them, and a misfit ends in DataIn::fail(),
// which throws. The record functions at the end walk a class's described fields and pass each one
// to its own type's read, write or remap.
std::vector<float> readNumbers(const DataIn& in, std::size_t least, std::size_t most, const char* form) {
  if (!in.isList()) in.fail(joinText("expected ", form));
  auto numbers = readAs<std::vector<float>>(in);
  if (numbers.size() < least || numbers.size() > most) in.fail(joinText("expected ", form));
  return numbers;
}

}  // namespace

void Codec<bool>::read(const DataIn& in, bool& value) { value = in.toBool(); }
void Codec<bool>::write(DataOut out, const bool& value) { out.put(value); }
void Codec<int>::read(const DataIn& in, int& value) { value = in.toInt(); }
void Codec<int>::write(DataOut out, const int& value) { out.put(value); }
void Codec<float>::read(const DataIn& in, float& value) { value = in.toFloat(); }
void Codec<float>::write(DataOut out, const float& value) { out.put(value); }
void Codec<std::string>::read(const DataIn& in, std::string& value) { value = in.toText(); }
void Codec<std::string>::write(DataOut out, const std::string& value) { out.put(value); }

void Codec<Vec2>::read(const DataIn& in, Vec2& value) {
  const auto n = readNumbers(in, 2, 2, "[x, y]");
  value = {n[0], n[1]};
}
void Codec<Vec2>::write(DataOut out, const Vec2& value) { out.putList({value.x, value.y}); }

// Without a third number, z stays as it is.
void Codec<Vec3>::read(const DataIn& in, Vec3& value) {
  const auto n = readNumbers(in, 2, 3, "[x, y] or [x, y, z]");
  value = {n[0], n[1], n.size() == 3 ? n[2] : value.z};
}
void Codec<Vec3>::write(DataOut out, const Vec3& value) { out.putList({value.x, value.y, value.z}); }

void Codec<Color>::read(const DataIn& in, Color& value) {
  constexpr const char* kForm = "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
  if (!in.isText()) {
    const auto n = readNumbers(in, 3, 4, kForm);
    value = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
    return;
  }
  // The short form gets an opaque alpha, so both forms are parsed as eight digits. "#ff8000"
  // becomes ff8000ff: red 1, green 128/255, blue 0, alpha 1.
  const std::string text = in.toText().size() == 7 ? in.toText() + "ff" : in.toText();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // Parsing stops at the first character that is not a hex digit, so stopping short of the end
  // means a bad digit.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
    in.fail(joinText("expected ", kForm));
  auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}
void Codec<Color>::write(DataOut out, const Color& value) {
  out.putList({value.r, value.g, value.b, value.a});
}

void Codec<Rect>::read(const DataIn& in, Rect& value) {
  const auto n = readNumbers(in, 4, 4, "[x, y, width, height]");
  value = {n[0], n[1], n[2], n[3]};
}
void Codec<Rect>::write(DataOut out, const Rect& value) {
  out.putList({value.x, value.y, value.width, value.height});
}

void Codec<Layers>::read(const DataIn& in, Layers& value) {
  // Cleared first, because the loop only adds bits and the layers of a default value would
  // otherwise remain. Layers 0 and 3 give 1 | 8 = 9.
  value = {};
  for (const DataIn& item : in.items()) value.bits |= 1u << readLayer(item);
}
void Codec<Layers>::write(DataOut out, const Layers& value) {
  // Makes the node a list even when no layer is set.
  out.putList();
  for (int layer = 0; layer < kLayerCount; ++layer)
    if (value.has(layer)) out.append().put(layer);
}

// The order of the tests matters: a whole number also passes isNumber(), so isInt() has to come
// first or 3 would arrive as a float. A list is taken as a Vec3, and a table must name its target
// under "object".
void Codec<Value>::read(const DataIn& in, Value& value) {
  if (in.isNull())
    value = {};
  else if (in.isBool())
    value = in.toBool();
  else if (in.isInt())
    value = in.toInt();
  else if (in.isNumber())
    value = in.toFloat();
  else if (in.isText())
    value = in.toText();
  else if (in.isList())
    value = readAs<Vec3>(in);
  else
    value = readAs<Ref<Entity>>(in.member("object"));
}
void Codec<Value>::write(DataOut out, const Value& value) {
  std::visit(
      [&]<class T>(const T& held) {
        // An empty value writes nothing into the node.
        if constexpr (!std::is_same_v<T, std::monostate>) Codec<T>::write(out, held);
      },
      value);
}
// Of the kinds a Value can hold, a reference to an entity is the one that may point into what was
// copied.
void Codec<Value>::remap(Value& value, const CopyMap& copies) {
  if (auto* reference = std::get_if<Ref<Entity>>(&value)) remapReferences(*reference, copies);
}

namespace detail {

// Driven by the keys in the data, so a field that is not mentioned keeps the value it had.
void readRecord(const DataIn& in, const ClassInfo& type, void* record) {
  for (const auto& [key, value] : in.members()) {
    const Field& field = authoredField(type, key, value);
    field.type->read(value, field.in(record));
  }
  // Has to follow the loop, since it judges the record with its fields filled in.
  checkComplete(in, type, record);
}

void writeRecord(DataOut out, const ClassInfo& type, const void* record) {
  // A record without fields is still written as a table.
  out.putTable();
  for (const Field& field : type.fields) field.type->write(out.member(field.name), field.in(record));
}

void remapRecord(const ClassInfo& type, void* record, const CopyMap& copies) {
  for (const Field& field : type.fields) field.type->remap(field.in(record), copies);
}

// A component is written as the path of its object, and a null target writes nothing. The last
// cast relies on an entity that is not a component being an Object.
void writeReference(DataOut out, const Entity* target) {
  if (const auto* component = dynamic_cast<const Component*>(target))
    out.put(component->object().path());
  else if (target)
    out.put(static_cast<const Object*>(target)->path());
}

}  // namespace detail
}  // namespace platform
