/*
 * Keeps the entries in a linked list, which gives the order and the fixed addresses, beside a hash
 * index from key to list position. Lookups go through the index, and new entries go through
 * Append, which fills both containers. For string keys the index holds views of the strings in the
 * list, so a list node has to outlive its index entry.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/error.h"

namespace wardwell {

/// A hash map that is walked in the order of insertion. An entry keeps its address until it is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // Set lets a repeated key replace the earlier value: {a, 1}, {b, 2}, {a, 3} is walked as a
        // = 3, b = 2.
        for (const auto& [key, value] : entries) Set(key, value);
    }
    // Copies entry by entry, as a copied index would still point into the other map's list. The
    // keys there are unique already, so Append needs no check.
    OrderedMap(const OrderedMap& other) requires std::is_copy_constructible_v<Value> {
        for (const auto& [key, value] : other) Append(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The argument comes by value, so one operator serves copying and moving, and a copy that
    // throws does so before this map is touched.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    Value* Find(const KeyView& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const KeyView& key) const { return const_cast<OrderedMap&>(*this).Find(key); }
    bool Contains(const KeyView& key) const { return _index.contains(key); }

    /// Fails with a KeyNotFoundError.
    Value& At(const KeyView& key) {
        if (auto* value = Find(key)) return *value;
        throw KeyNotFoundError("The key " + Describe(key) + " was not found");
    }
    const Value& At(const KeyView& key) const { return const_cast<OrderedMap&>(*this).At(key); }

    /// Fails with a DuplicateKeyError.
    Value& Add(Key key, Value value) {
        if (Contains(key)) throw DuplicateKeyError("The key " + Describe(key) + " has already been added");
        return Append(std::move(key), std::move(value));
    }
    /// Adds or replaces; a replaced entry keeps its place.
    Value& Set(Key key, Value value) {
        if (auto* present = Find(key)) return *present = std::move(value);
        return Append(std::move(key), std::move(value));
    }
    Value& operator[](const KeyView& key) {
        if (auto* present = Find(key)) return *present;
        // Append gets no arguments for the value and so value-initializes it: a missing int starts
        // at 0.
        return Append(Key(key));
    }

    bool Remove(const KeyView& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        // The value dies last, when the map is whole again, because its destructor may look at the map.
        Entries removed;
        removed.splice(removed.end(), _entries, found->second);
        // The index entry may view the key inside the removed node, so it is erased while the
        // local list still holds that node.
        _index.erase(found);
        return true;
    }
    void Clear() { *this = OrderedMap(); }

    auto Keys() const { return std::views::keys(_entries); }
    auto Values() const { return std::views::values(_entries); }
    auto Values() { return std::views::values(_entries); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    using Entries = std::list<value_type>;

    // The key must be absent. A second entry for it would be walked but not found, because emplace
    // leaves the present index entry alone.
    template <class... Arguments>
    Value& Append(Key key, Arguments&&... arguments) {
        auto& entry = _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                                            std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        // Indexed by the stored key, not by the parameter, which has been moved from and ends with
        // the call.
        _index.emplace(entry.first, std::prev(_entries.end()));
        return entry.second;
    }

    static std::string Describe([[maybe_unused]] const KeyView& key) {
        if constexpr (std::is_same_v<KeyView, std::string_view>)
            return "'" + std::string(key) + "'";
        else if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return "given";
    }

    Entries _entries;
    std::unordered_map<KeyView, typename Entries::iterator> _index;
};

} // namespace wardwell
