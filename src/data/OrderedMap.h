// OrderedMap: a map from text keys to values that keeps its keys in the
// order they were first added. The content tables need it: rows keep the
// order of their lines, columns the order of the header, and that order is
// what the level shows (starting cards, hint buttons) and what Save writes.
//
// Assigning to an existing key keeps its place; a new key goes last. Look-up
// is a linear search, which beats hashing for the few dozen keys of a table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value under `key`; a missing key is added last with an empty value.
    V& operator[](std::string_view key) {
        if (V* found = Find(key)) return *found;
        entries_.emplace_back(std::string(key), V{});
        return entries_.back().second;
    }

    // Adds `value` under `key` unless the key is there already; true when
    // added. The first value of a key wins.
    bool Add(std::string key, V value) {
        if (Contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // The value under `key`, or null.
    const V* Find(std::string_view key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    V* Find(std::string_view key) {
        return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key));
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // The value under `key`, or an empty value when the key is missing, so
    // that a reader of broken content gets "" instead of a crash.
    const V& Get(std::string_view key) const {
        static const V empty{};
        const V* found = Find(key);
        return found ? *found : empty;
    }

    // The value of the index-th key in order; index < size().
    V& ValueAt(size_t index) { return entries_[index].second; }
    const V& ValueAt(size_t index) const { return entries_[index].second; }

    void Reserve(size_t count) { entries_.reserve(count); }
    // Entries in order. Values change through operator[], never keys.
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};
