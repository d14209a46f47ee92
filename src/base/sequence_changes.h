#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <tuple>
#include <vector>

namespace wardwell {

/// Pairs the items of a sequence with equal items of the sequence before it, to tell which of them a picture drawn in
/// that order must draw again: those that either sequence holds without a partner in the other, and those whose
/// partner came before that of an earlier item, as they may now cover what used to cover them.
class SequenceChanges {
public:
    /// `key(item)` is equal for equal items; `same(before, now)` tells whether two with equal keys are equal. Calls
    /// `gone(index)` for each item of `before` without a partner, and `changed(index)` for each item of `now` that has
    /// none or has moved ahead.
    template <class Item, class Key, class Same, class Gone, class Changed>
    void Compare(std::span<const Item> before, std::span<const Item> now, Key key, Same same, Gone gone,
                 Changed changed) {
        _sorted.clear();
        for (std::uint32_t index = 0; index < before.size(); ++index)
            _sorted.push_back({key(before[index]), false, index});
        for (std::uint32_t index = 0; index < now.size(); ++index) _sorted.push_back({key(now[index]), true, index});
        std::ranges::sort(_sorted, {},
                          [](const Sorted& entry) { return std::tuple(entry.Key, entry.IsNew, entry.Index); });

        // Equal keys nearly always mean one item of each.
        _match.assign(now.size(), None);
        _kept.assign(before.size(), false);
        for (auto group = _sorted.begin(); group != _sorted.end();) {
            const auto end =
                std::find_if(group, _sorted.end(), [&](const Sorted& entry) { return entry.Key != group->Key; });
            const auto firstNew = std::find_if(group, end, [](const Sorted& entry) { return entry.IsNew; });
            for (auto entry = firstNew; entry != end; ++entry)
                for (auto old = group; old != firstNew; ++old)
                    if (!_kept[old->Index] && same(before[old->Index], now[entry->Index])) {
                        _kept[old->Index] = true;
                        _match[entry->Index] = old->Index;
                        break;
                    }
            group = end;
        }

        for (std::uint32_t index = 0; index < before.size(); ++index)
            if (!_kept[index]) gone(index);
        std::uint32_t latest = 0;
        for (std::uint32_t index = 0; index < now.size(); ++index) {
            const std::uint32_t old = _match[index];
            if (old == None || old < latest)
                changed(index);
            else
                latest = old;
        }
    }

private:
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

    struct Sorted {
        std::uint64_t Key;
        bool IsNew;
        std::uint32_t Index;
    };

    std::vector<Sorted> _sorted;
    /// For each item of the sequence, its partner in the one before, or none.
    std::vector<std::uint32_t> _match;
    std::vector<bool> _kept;
};

} // namespace wardwell
