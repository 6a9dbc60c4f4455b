#pragma once

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hm {

// A map of text keys that keeps its entries in the order they were added: the order the backend sent
// them, or the order a default lists them. Users see these entries as lists, and a record written back
// must give the object it read. The maps are small, so a list of pairs with a linear search serves.
// Each key appears once; adding a key that is there already changes that entry in place.
template <typename T>
class OrderedTextMap {
public:
    using value_type = std::pair<QString, T>;
    using Entries = std::vector<value_type>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;
    using size_type = typename Entries::size_type;

    OrderedTextMap() = default;
    OrderedTextMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) insert_or_assign(entry.first, entry.second);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void reserve(size_type count) { entries_.reserve(count); }
    const value_type& front() const { return entries_.front(); }
    const value_type& back() const { return entries_.back(); }
    const value_type& entryAt(size_type position) const { return entries_.at(position); }

    iterator find(const QString& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    const_iterator find(const QString& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    bool contains(const QString& key) const { return find(key) != end(); }
    size_type count(const QString& key) const { return contains(key) ? 1 : 0; }

    T& at(const QString& key) {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedTextMap::at: no such key");
        return it->second;
    }
    const T& at(const QString& key) const {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedTextMap::at: no such key");
        return it->second;
    }

    // A missing key is added at the end with a default value.
    T& operator[](const QString& key) {
        auto it = find(key);
        if (it == end()) it = entries_.insert(end(), value_type(key, T{}));
        return it->second;
    }

    // Adds the entry at the end unless the key is there, in which case nothing changes (as std::map).
    std::pair<iterator, bool> emplace(QString key, T value) {
        auto it = find(key);
        if (it != end()) return {it, false};
        return {entries_.insert(end(), value_type(std::move(key), std::move(value))), true};
    }

    // Changes the value of a key that is there (keeping its place), else adds the entry at the end.
    std::pair<iterator, bool> insert_or_assign(const QString& key, T value) {
        auto it = find(key);
        if (it != end()) {
            it->second = std::move(value);
            return {it, false};
        }
        return {entries_.insert(end(), value_type(key, std::move(value))), true};
    }

    size_type erase(const QString& key) {
        const auto it = find(key);
        if (it == end()) return 0;
        entries_.erase(it);
        return 1;
    }
    iterator erase(const_iterator position) { return entries_.erase(position); }

    bool operator==(const OrderedTextMap&) const = default;

private:
    Entries entries_;
};

}  // namespace hm
