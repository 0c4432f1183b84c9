// The key-value store that keeps the player's progress.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Store {
 public:
  using Entry = std::variant<std::int64_t, double, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;
  static constexpr const char* kInMemory = ":memory:";

  // Never fails: a corrupt file is set aside, and one that cannot be opened is left untouched while
  // the game runs without it. Both are logged.
  explicit Store(const std::string& path);
  ~Store();

  // A missing key, or one of another type, reads as 0 or "". The other type is logged, once a key.
  int readInt(std::string_view key) const;
  float readFloat(std::string_view key) const;
  std::string readText(std::string_view key) const;
  bool has(std::string_view key) const { return entries_.contains(key); }
  const Entries& entries() const { return entries_; }
  const std::string& path() const { return path_; }

  // Changes show at once and become durable with save().
  void writeInt(std::string_view key, int value) { write(key, std::int64_t{value}); }
  void writeFloat(std::string_view key, float value) { write(key, double{value}); }
  void writeText(std::string_view key, std::string value) { write(key, std::move(value)); }
  void remove(std::string_view key);
  // All changes or none. On failure it logs, gives false and keeps them for the next save.
  bool save();

 private:
  class Database;
  void write(std::string_view key, Entry entry);
  template <class T>
  T read(std::string_view key) const;

  std::string path_;
  std::unique_ptr<Database> database_;
  Entries entries_;
  std::set<std::string> changed_;
  mutable std::set<std::string, std::less<>> misread_;
};

// The running game's store.
Store& store();

// The save file in the user's data directory.
std::string defaultSavePath();

}  // namespace platform
