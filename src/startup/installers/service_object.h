#pragma once

#include <string>

#include "base/container.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace wardwell {

/// Binds a service that is a component: its first request puts it on a new top object, which then owns it.
template <class T, class... Interfaces>
void BindServiceObject(Container& container, std::string objectName) {
    container.BindFactory<T, Interfaces...>([&container, objectName] {
        auto service = container.Instantiate<T>();
        const std::shared_ptr<T> borrowed(std::shared_ptr<void>(), service.get());
        container.Resolve<Scene>().Create(objectName).Attach(std::move(service));
        return borrowed;
    });
}

} // namespace wardwell
