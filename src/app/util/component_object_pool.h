#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "base/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace wardwell {

/// Reuses the views that come and go in numbers. A free one keeps its object, switched off.
template <class T>
class ComponentObjectPool {
public:
    Event<T&> OnItemGet;

    explicit ComponentObjectPool(std::function<T&()> constructor) : _constructor(std::move(constructor)) {}

    /// The component that has been free longest, or else a new one.
    T& Get() {
        Handle<T> item;
        for (; !item && !_free.empty(); _free.pop_front()) item = _free.front();
        if (!item) item = _constructor();
        _handedOut.push_back(item);
        item->Object().SetActive(true);
        OnItemGet.Invoke(*item);
        return *item;
    }

    /// Ignores a component that is not handed out.
    void Release(T& item) {
        if (std::erase(_handedOut, Handle<T>(item)) > 0) Shelve(item);
    }

    void ReleaseAll() {
        for (const auto& item : std::exchange(_handedOut, {}))
            if (item) Shelve(*item);
    }

    void DestroyAll() {
        _free.insert(_free.end(), _handedOut.begin(), _handedOut.end());
        _handedOut.clear();
        for (const auto& item : std::exchange(_free, {}))
            if (item) item->Object().Destroy();
    }

private:
    void Shelve(T& item) {
        _free.push_back(item);
        item.Object().SetActive(false);
    }

    std::function<T&()> _constructor;
    std::deque<Handle<T>> _free;
    std::vector<Handle<T>> _handedOut;
};

} // namespace wardwell
