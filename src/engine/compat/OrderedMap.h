#pragma once

// A map that iterates in insertion order, the order the game's dictionaries
// show when they are listed or serialised:
//  - assigning to an existing key keeps its place;
//  - erasing keeps the order of the others;
//  - a key erased and inserted again goes to the end.
//
// Entries live in a list (stable references and iterators until erased);
// a hash index finds them. Iteration never walks the hash index, so the
// order observed never depends on hashing.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine::compat {

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init)
    {
        for (const value_type& kv : init)
            insert_or_assign(kv.first, kv.second);
    }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { rebuild_index(); }
    OrderedMap& operator=(const OrderedMap& other)
    {
        // Entries hold a const key, so the list cannot assign element-wise.
        if (this != &other)
            *this = OrderedMap(other);
        return *this;
    }
    // Moving a std::list keeps its iterators valid, so the index moves along.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator cbegin() const { return entries_.cbegin(); }
    const_iterator cend() const { return entries_.cend(); }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const K& key) const { return index_.find(key) != index_.end(); }

    iterator find(const K& key)
    {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : it->second;
    }
    const_iterator find(const K& key) const
    {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.cend() : const_iterator(it->second);
    }

    // nullptr when absent: the runtime's TryGetValue without a copy.
    V* get(const K& key)
    {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* get(const K& key) const
    {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    // Throws std::out_of_range for a missing key, like the runtime's indexer.
    V& at(const K& key)
    {
        if (V* v = get(key))
            return *v;
        throw std::out_of_range("OrderedMap::at: key not found");
    }
    const V& at(const K& key) const
    {
        if (const V* v = get(key))
            return *v;
        throw std::out_of_range("OrderedMap::at: key not found");
    }

    // Inserts a value-initialised entry at the end when the key is new.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Adds at the end when new; otherwise leaves the entry untouched.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args)
    {
        if (auto it = index_.find(key); it != index_.end())
            return {it->second, false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        auto last = std::prev(entries_.end());
        index_.emplace(key, last);
        return {last, true};
    }

    // Adds at the end when new; otherwise assigns in place.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value)
    {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = std::forward<M>(value);
            return {it->second, false};
        }
        return try_emplace(key, std::forward<M>(value));
    }

    size_type erase(const K& key)
    {
        auto it = index_.find(key);
        if (it == index_.end())
            return 0;
        entries_.erase(it->second);
        index_.erase(it);
        return 1;
    }

    // Returns the entry after the erased one.
    iterator erase(const_iterator pos)
    {
        index_.erase(pos->first);
        return entries_.erase(pos);
    }

    void clear()
    {
        index_.clear();
        entries_.clear();
    }

    // Order-sensitive: the same entries in another order compare unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    void rebuild_index()
    {
        index_.clear();
        index_.reserve(entries_.size());
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            index_.emplace(it->first, it);
    }

    std::list<value_type> entries_;
    std::unordered_map<K, iterator, Hash, Equal> index_;
};

} // namespace engine::compat
