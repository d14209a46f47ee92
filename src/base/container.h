#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/lazy.h"

namespace wardwell {

/// Builds services at their first request, owns them, and destroys them in reverse order of creation.
///
/// A class is built through its constructor with the fewest parameters, each of which is a reference to a bound type
/// or a `Lazy` of one. Binding a type again replaces the earlier binding.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// One shared `T`, which answers for itself and for the interfaces.
    template <class T, class... Interfaces>
    void Bind() {
        BindFactory<T, Interfaces...>([this] { return Instantiate<T>(); });
    }
    /// One shared instance of each.
    template <class... Ts>
    void BindEach() {
        (Bind<Ts>(), ...);
    }
    /// One shared `T`, made by a function that returns a `unique_ptr` or a `shared_ptr`.
    template <class T, class... Interfaces, class Make>
    void BindFactory(Make make) {
        AddShared(KeyOf<T>(), [make] { return std::shared_ptr<void>(std::shared_ptr<T>(make())); });
        (BindAlias<Interfaces, T>(), ...);
    }
    /// An object that someone else owns and that outlives the container's services.
    template <class T, class... Interfaces>
    void BindInstance(std::type_identity_t<T>& instance) {
        BindMethod<T, Interfaces...>([&instance]() -> T& { return instance; });
    }
    /// A function that is asked at every request and returns a `T&`.
    template <class T, class... Interfaces, class Find>
    void BindMethod(Find find) {
        Add(KeyOf<T>(), KeyOf<void>(), Erase<T>(std::move(find)));
        (BindAlias<Interfaces, T>(), ...);
    }
    template <class Interface, class T>
    void BindAlias() {
        BindAliasFor<void, Interface, T>();
    }
    /// An alias that only answers the constructor of `Consumer`.
    template <class Consumer, class Interface, class T>
    void BindAliasFor() {
        Add(KeyOf<Interface>(), KeyOf<Consumer>(), Erase<Interface>([this]() -> Interface& { return Resolve<T>(); }));
    }

    /// Fails with an InvalidOperationError when the type is not bound or needs itself to be built.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Find(KeyOf<T>(), KeyOf<void>()));
    }
    template <class T>
    bool IsBound() const {
        return _bindings.contains({KeyOf<T>(), KeyOf<void>()});
    }

    /// A new `T` for the caller to own; `leading` fills its first parameters and the container the rest.
    template <class T, class... Leading>
    std::unique_ptr<T> Instantiate(Leading&&... leading) {
        static_assert(!std::is_abstract_v<T>, "An abstract class cannot be built");
        static_assert(sizeof...(Leading) <= MostParameters, "No public constructor takes only references and Lazy");
        if constexpr (std::is_constructible_v<T, Leading...>)
            return std::unique_ptr<T>(new T(std::forward<Leading>(leading)...));
        else if constexpr (sizeof...(Leading) <= MostParameters && !std::is_abstract_v<T>)
            return Instantiate<T>(std::forward<Leading>(leading)..., Dependency<T>{*this});
    }

private:
    static constexpr std::size_t MostParameters = 48;
    using Finder = std::function<void*()>;

    /// Stands for any one constructor parameter of `Consumer`.
    template <class Consumer>
    struct Dependency {
        Container& Source;

        template <class T>
        requires(std::is_class_v<T> && !std::is_same_v<std::remove_cv_t<T>, Consumer> && !IsLazy<std::remove_cv_t<T>>)
        operator T&() const {
            return *static_cast<T*>(Source.Find(KeyOf<T>(), KeyOf<Consumer>()));
        }
        template <class T>
        operator Lazy<T>() const {
            return Lazy<T>([*this]() -> T& { return *static_cast<T*>(Source.Find(KeyOf<T>(), KeyOf<Consumer>())); });
        }
    };

    // Keyed by the pointer type, which also exists for a class that is only declared.
    template <class T>
    static std::type_index KeyOf() {
        return typeid(std::remove_cv_t<T>*);
    }
    template <class T, class Find>
    static Finder Erase(Find find) {
        return [find]() -> void* {
            T& found = find();
            return const_cast<std::remove_cv_t<T>*>(&found);
        };
    }

    void Add(std::type_index type, std::type_index consumer, Finder find);
    void AddShared(std::type_index type, std::function<std::shared_ptr<void>()> make);
    void* Find(std::type_index type, std::type_index consumer);

    std::map<std::pair<std::type_index, std::type_index>, Finder> _bindings;
    std::vector<std::type_index> _building;
    std::vector<std::shared_ptr<void>> _owned;
};

} // namespace wardwell
