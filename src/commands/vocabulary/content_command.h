#pragma once

#include "commands/language/command.h"

namespace wardwell {

class IConfigManager;
class UserEntity;

using UserCommand = Command<UserEntity>;

/// A command that looks ids up in the content tables.
template <class Base = UserCommand>
class ContentCommand : public Base {
public:
    explicit ContentCommand(const IConfigManager& configManager) : _configManager(configManager) {}

protected:
    const IConfigManager& _configManager;
};

/// A command on the player that needs the content tables and one service more.
template <class Service>
class ServiceCommand : public ContentCommand<> {
public:
    ServiceCommand(const IConfigManager& configManager, Service& service)
        : ContentCommand(configManager), _service(service) {}

protected:
    Service& _service;
};

} // namespace wardwell
