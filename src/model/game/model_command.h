#pragma once

namespace wardwell {

/// A player action that takes a data record.
template <class T>
class IModelCommand {
public:
    virtual ~IModelCommand() = default;
    virtual void Execute(const T& argument) = 0;
};

/// A player action without data.
class IModelCommandVoid {
public:
    virtual ~IModelCommandVoid() = default;
    virtual void Execute() = 0;
};

} // namespace wardwell
