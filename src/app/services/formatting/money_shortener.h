#pragma once

#include <string>

#include "base/big_integer.h"

namespace wardwell {

class IConfigManager;

/// Writes an amount with one truncated decimal and a suffix from the tables: 1999 as "1.9K".
class MoneyShortener {
public:
    explicit MoneyShortener(const IConfigManager& configManager) : _configManager(configManager) {}

    std::string Shorten(const BigInteger& number) const;

private:
    const IConfigManager& _configManager;
};

} // namespace wardwell
