// Reading data files: values, their errors, and the asset folders.
#include "platform/data.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"

namespace platform {

// Wraps parsed JSON for reading and writing, and finds the files it comes from. A DataIn points at
// a node owned by the AssetFiles cache and carries the file, the holding object and the field
// path, so that a failure anywhere below can say where it happened. Typed reads check the kind
// first and throw DataError on a misfit. AssetFiles looks for provided texts before the disk,
// parses each path once, and builds shared assets from the result.
bool DataIn::isNull() const { return node_->is_null(); }
bool DataIn::isBool() const { return node_->is_boolean(); }
bool DataIn::isInt() const { return node_->is_number_integer(); }
bool DataIn::isNumber() const { return node_->is_number(); }
bool DataIn::isText() const { return node_->is_string(); }
bool DataIn::isList() const { return node_->is_array(); }
bool DataIn::isTable() const { return node_->is_object(); }

void DataIn::expect(bool fits, std::string_view kind) const {
  if (fits) return;
  // Lists and tables are named by kind, because dumping them could fill the message with a whole
  // file.
  fail(joinText("expected ", kind, ", found ", isList() ? "a list" : isTable() ? "a table" : node_->dump()));
}

bool DataIn::toBool() const {
  expect(isBool(), "true or false");
  return node_->get<bool>();
}

int DataIn::toInt() const {
  expect(isInt(), "a whole number");
  // Compared as a double, before get<int>() could cut the number down. The limit is the same on
  // both sides, so -2147483647 passes and -2147483648 is refused.
  if (std::abs(node_->get<double>()) > std::numeric_limits<int>::max())
    fail(node_->dump() + " is out of range for a whole number");
  return node_->get<int>();
}

float DataIn::toFloat() const {
  expect(isNumber(), "a number");
  // A number such as 1e39 fits a double but not a float, and is refused before the conversion.
  if (std::abs(node_->get<double>()) > std::numeric_limits<float>::max())
    fail(node_->dump() + " is out of range for a number");
  return node_->get<float>();
}

const std::string& DataIn::toText() const {
  expect(isText(), "a text");
  return node_->get_ref<const std::string&>();
}

DataIn DataIn::inner(const Json& node, std::string field) const {
  DataIn result(node, file_);
  result.holder_ = holder_;
  result.field_ = std::move(field);
  return result;
}

std::vector<DataIn> DataIn::items() const {
  expect(isList(), "a list");
  std::vector<DataIn> result;
  // The size of the result so far is the item's index, so errors name fields like "points[2]".
  for (const Json& item : *node_)
    result.push_back(inner(item, field_ + '[' + std::to_string(result.size()) + ']'));
  return result;
}

std::vector<std::pair<std::string_view, DataIn>> DataIn::members() const {
  expect(isTable(), "a table");
  std::vector<std::pair<std::string_view, DataIn>> result;
  // A "note" key is skipped, so data files can carry remarks that find() and allowOnly() do not
  // see. Nested names are joined with dots, as in "figure.size".
  for (const auto& [key, value] : node_->get_ref<const Json::object_t&>())
    if (key != "note") result.emplace_back(key, inner(value, field_.empty() ? key : field_ + '.' + key));
  return result;
}

// A member whose value is null still counts as found.
std::optional<DataIn> DataIn::find(std::string_view key) const {
  for (auto& [name, value] : members())
    if (name == key) return std::move(value);
  return std::nullopt;
}

DataIn DataIn::member(std::string_view key) const {
  std::optional<DataIn> found = find(key);
  if (!found) fail(joinText('"', key, "\" is missing"));
  return *found;
}

void DataIn::allowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : members())
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) value.fail("unknown field");
}

// Puts the place together from the outside in: file, then object, then field, leaving out what is
// not known.
void DataIn::fail(const std::string& problem) const {
  std::string place(file_);
  if (holder_) place += joinText(": object \"", holder_->path(), '"');
  if (!field_.empty()) place += joinText(": field \"", field_, '"');
  throw DataError(place + ": " + problem);
}

// Starts a new field path for the object, so the position within the file no longer shows in
// errors.
DataIn DataIn::heldBy(Object& holder, std::string field) const {
  DataIn result = inner(*node_, std::move(field));
  result.holder_ = &holder;
  return result;
}

void DataOut::put(bool value) { *node_ = value; }
void DataOut::put(int value) { *node_ = value; }
void DataOut::put(const std::string& value) { *node_ = value; }

// Goes through the shortest text for the float, so that 0.3 is not dumped as 0.30000001192092896.
// JSON has no NaN or infinity: those are dumped as the texts "nan", "inf" and "-inf", to be seen.
void DataOut::put(float value) {
  if (!std::isfinite(value)) {
    *node_ = std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    return;
  }
  char text[32];
  double widened = 0;
  std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, widened);
  *node_ = widened;
}

void DataOut::putList(std::initializer_list<float> values) {
  *node_ = Json::array();
  for (float value : values) append().put(value);
}

void DataOut::putTable() { *node_ = Json::object(); }
// The node given out lies in the list's own storage, which may move as the list grows, so finish
// one item before appending the next.
DataOut DataOut::append() { return DataOut(node_->emplace_back()); }
DataOut DataOut::member(std::string_view key) { return DataOut((*node_)[std::string(key)]); }

namespace {

namespace fs = std::filesystem;

// Refuses any "..", even in "a/../b", which would stay inside.
bool climbsOut(const fs::path& relative) {
  return relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
}

// Refuses what the parser would let through: nesting deep enough to overflow the stack later, and
// a key written twice, where the second would silently win.
Json parse(const std::string& text, std::string_view path) {
  constexpr int kDeepest = 100;
  std::vector<std::set<std::string>> openTables;
  // Each open table has its own set of keys, pushed at its start and popped at its end, so the
  // same key may stand in different tables.
  auto check = [&](int depth, Json::parse_event_t event, Json& value) {
    if (depth > kDeepest) throw DataError(joinText(path, ": nested too deeply"));
    if (event == Json::parse_event_t::object_start) openTables.emplace_back();
    if (event == Json::parse_event_t::object_end) openTables.pop_back();
    if (event == Json::parse_event_t::key && !openTables.back().insert(value.get<std::string>()).second)
      throw DataError(joinText(path, ": the key ", value.dump(), " stands twice in one table"));
    // True tells the parser to keep the value.
    return true;
  };
  try {
    return Json::parse(text, check);
  } catch (const Json::exception& error) {
    // Callers then have one type of exception to handle for bad data.
    throw DataError(joinText(path, ": ", error.what()));
  }
}

}  // namespace

AssetFiles::AssetFiles(std::vector<fs::path> folders) {
  for (const fs::path& folder : folders) {
    std::error_code missing;
    // A folder that does not exist is dropped without an error. The others are stored in canonical
    // form, which search() needs for its comparison.
    if (fs::path real = fs::canonical(folder, missing); !missing) folders_.push_back(std::move(real));
  }
}

AssetFiles::~AssetFiles() = default;

std::optional<fs::path> AssetFiles::search(std::string_view path) const {
  // A null character is refused because the system would take it as the end of the path.
  if (climbsOut(path) || path.find('\0') != path.npos) return std::nullopt;
  for (const fs::path& folder : folders_) {
    std::error_code missing;
    const fs::path real = fs::canonical(folder / path, missing);
    // The canonical path has its links resolved, so a link out of the folder shows up as a
    // relative path starting with "..". Such a file is passed over, and the next folder is tried.
    if (!missing && !climbsOut(real.lexically_relative(folder)) && fs::is_regular_file(real, missing))
      return real;
  }
  return std::nullopt;
}

bool AssetFiles::exists(std::string_view path) const { return provided_.contains(path) || search(path); }

// Looks at the folder itself and not below it. The set removes a path found in several places and
// sorts the result.
std::vector<std::string> AssetFiles::list(const std::string& folder, std::string_view ending) const {
  std::set<std::string> paths;
  auto consider = [&](const fs::path& path) {
    if (path.parent_path() == folder && path.extension() == ending && exists(path.native()))
      paths.insert(path);
  };
  for (const auto& entry : provided_) consider(entry.first);
  for (const fs::path& root : folders_) {
    std::error_code missing;
    // With the error code, a root that lacks this folder counts as empty instead of throwing.
    for (const auto& file : fs::directory_iterator(root / folder, missing))
      consider(folder / file.path().filename());
  }
  return {paths.begin(), paths.end()};
}

fs::path AssetFiles::locate(std::string_view path) const {
  if (std::optional<fs::path> found = search(path)) return *found;
  throw DataError(joinText(
      path, climbsOut(path) ? ": the path leaves the assets folder" : ": no such file in the assets folder"));
}

// The parsed tree sits behind a pointer in the cache and the path comes from the cache's key, so
// the DataIn does not depend on the caller's string.
DataIn AssetFiles::json(std::string_view path) {
  auto entry = parsed_.find(path);
  if (entry == parsed_.end()) {
    auto given = provided_.find(path);
    const std::string text =
        given != provided_.end() ? given->second : joinText(std::ifstream(locate(path)).rdbuf());
    entry = parsed_.emplace(path, std::make_unique<Json>(parse(text, path))).first;
  }
  return DataIn(*entry->second, entry->first);
}

// Has to come before the first json() for the path, because a file already parsed is served from
// the cache.
void AssetFiles::provide(std::string path, std::string text) { provided_[std::move(path)] = std::move(text); }

const void* AssetFiles::shared(std::string_view path, const std::type_info& type,
                               std::shared_ptr<void> (*read)(const DataIn&)) {
  const std::string file = std::string(path) + ".json";
  // The empty entry goes in before reading starts. If the asset leads back to itself, the inner
  // call finds that entry still empty and throws below. The type is part of the key, so one file
  // can be read as two types.
  auto [entry, isNew] = shared_.try_emplace({file, type.name()});
  if (isNew) {
    try {
      entry->second = read(json(file));
    } catch (...) {
      // Without this, the empty entry would make a later attempt report a self-reference instead
      // of the real error.
      shared_.erase(entry);
      throw;
    }
  }
  if (!entry->second) throw DataError(file + ": the data asset refers to itself");
  return entry->second.get();
}

AssetFiles& assetFiles() { return Engine::current().files(); }

}  // namespace platform
