// Reading authored data and writing dumps, without tying game code to the JSON library.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/class_info.h"

namespace platform {

class Object;
using Json = nlohmann::ordered_json;

// Bad authored data; the text names the file, the object and the field.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One value of a data file, and where it stands. Asking for the wrong kind throws DataError.
class DataIn {
 public:
  DataIn(const Json& node, std::string_view file) : node_(&node), file_(file) {}

  bool isNull() const;
  bool isBool() const;
  bool isInt() const;
  bool isNumber() const;
  bool isText() const;
  bool isList() const;
  bool isTable() const;

  bool toBool() const;
  int toInt() const;
  float toFloat() const;
  const std::string& toText() const;
  std::vector<DataIn> items() const;
  // In file order. Members named "note" are comments and left out.
  std::vector<std::pair<std::string_view, DataIn>> members() const;
  std::optional<DataIn> find(std::string_view key) const;
  DataIn member(std::string_view key) const;
  // Fails on a member with any other key.
  void allowOnly(std::initializer_list<std::string_view> keys) const;

  [[noreturn]] void fail(const std::string& problem) const;
  // Reads a file that this value names; an error in there names this value as well.
  template <class Read>
  auto blameFor(Read read) const {
    try {
      return read();
    } catch (const DataError& error) {
      fail(error.what());
    }
  }

  std::string_view file() const { return file_; }
  // The object whose component is being read, which paths start from; null in a data asset.
  Object* holder() const { return holder_; }
  // The same value, from here on reported as a field of that object.
  DataIn heldBy(Object& holder, std::string field = {}) const;

 private:
  DataIn inner(const Json& node, std::string field) const;
  void expect(bool fits, std::string_view kind) const;

  const Json* node_;
  std::string_view file_;
  Object* holder_ = nullptr;
  std::string field_;
};

// A place in a dump; it holds null until something is put there. Fill one place before asking its
// list or table for the next.
class DataOut {
 public:
  explicit DataOut(Json& node) : node_(&node) {}

  void put(bool value);
  void put(int value);
  void put(float value);
  void put(const std::string& value);
  void putList(std::initializer_list<float> values = {});
  void putTable();
  DataOut append();
  DataOut member(std::string_view key);

 private:
  Json* node_;
};

// The files under the asset folders. Paths are relative, and one that leaves the folders is refused.
class AssetFiles {
 public:
  // The first folder that has a file serves it.
  explicit AssetFiles(std::vector<std::filesystem::path> folders);
  ~AssetFiles();

  bool exists(std::string_view path) const;
  // The paths of the files with that ending (".json") directly in a folder, sorted.
  std::vector<std::string> list(const std::string& folder, std::string_view ending) const;
  // These throw DataError. A JSON file is parsed once and kept for the whole run.
  std::filesystem::path locate(std::string_view path) const;
  DataIn json(std::string_view path);
  // Stands in for a JSON file that has not been read yet (tests, the fuzzer).
  void provide(std::string path, std::string text);

  // PATH.json read into a record by `read`, once; it lives for the whole run.
  const void* shared(std::string_view path, const std::type_info& type,
                     std::shared_ptr<void> (*read)(const DataIn&));

 private:
  std::optional<std::filesystem::path> search(std::string_view path) const;

  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::string, std::less<>> provided_;
  std::map<std::string, std::unique_ptr<Json>, std::less<>> parsed_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> shared_;
};

AssetFiles& assetFiles();

}  // namespace platform
