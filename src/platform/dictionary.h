#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/exceptions.h"

namespace platform {

// Key-value dictionary. Keys are listed in ascending order, which for the program's ids is the
// order in which they were added. The entries lie in one sorted array: the program adds and
// removes at the end and walks all of them, thousands at a time.
template <typename K, typename V>
class Dictionary {
 public:
  std::int64_t Count() const { return static_cast<std::int64_t>(entries_.size()); }
  bool HasKey(const K& key) const { return Find(key) != entries_.end(); }

  const V& Value(const K& key) const {
    auto it = Find(key);
    if (it == entries_.end()) throw OutOfBoundsException("Dictionary: key not found");
    return it->second;
  }
  void SetValue(const K& key, V value) {
    auto it = LowerBound(entries_, key);
    if (it != entries_.end() && it->first == key)
      it->second = std::move(value);
    else
      entries_.insert(it, {key, std::move(value)});
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void Remove(const K& key) {
    auto it = Find(key);
    if (it == entries_.end()) throw OutOfBoundsException("Dictionary: key not found");
    entries_.erase(it);
  }
  void RemoveAll() { entries_.clear(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  using Entries = std::vector<std::pair<K, V>>;

  // The first entry whose key is not below key; entries is entries_, const or not.
  template <typename Self>
  static auto LowerBound(Self& entries, const K& key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& entry, const K& k) { return entry.first < k; });
  }
  typename Entries::const_iterator Find(const K& key) const {
    auto it = LowerBound(entries_, key);
    return it != entries_.end() && it->first == key ? it : entries_.end();
  }

  Entries entries_;
};

}  // namespace platform
