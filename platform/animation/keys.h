// Lists of keys, each with a `time` and a `value`, as curves and tracks have them.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/data.h"

namespace platform {

inline std::optional<float> parseNumber(std::string_view text) {
  float number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Reads a table from times to values.
template <class Key, class ReadValue>
std::vector<Key> readKeys(const DataIn& table, ReadValue readValue) {
  std::vector<Key> keys;
  for (const auto& [text, value] : table.members()) {
    const std::optional<float> time = parseNumber(text);
    if (!time) value.fail("a key must be a time");
    if (!keys.empty() && *time <= keys.back().time) value.fail("the times must rise");
    keys.push_back({*time, readValue(value)});
  }
  return keys;
}

// `keys` must not be empty. `mix` gives the value a share of the way between two others.
template <class Key, class Mix>
auto valueAt(const std::vector<Key>& keys, float time, Mix mix) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return mix(last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace platform
