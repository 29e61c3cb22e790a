#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/exceptions.h"

namespace platform {

// Key-value dictionary. Keys are listed in ascending order, which for the program's ids is the
// order in which they were added.
template <typename K, typename V>
class Dictionary {
 public:
  std::int64_t Count() const { return static_cast<std::int64_t>(entries_.size()); }
  bool HasKey(const K& key) const { return entries_.count(key) != 0; }

  const V& Value(const K& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) throw OutOfBoundsException("Dictionary: key not found");
    return it->second;
  }
  void SetValue(const K& key, V value) { entries_[key] = std::move(value); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void Remove(const K& key) {
    if (entries_.erase(key) == 0) throw OutOfBoundsException("Dictionary: key not found");
  }
  void RemoveAll() { entries_.clear(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::map<K, V> entries_;
};

}  // namespace platform
