#pragma once

#include "config/members.h"

namespace wardwell {

/// A currency.
struct MoneyConfig final : Config<"money"> {
    std::string Key;
    std::string Title;
    Id<ResourceConfig> IconId;

    const ResourceConfig* IconIdRef() const { return IconId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// An amount of one currency.
struct PriceConfig final : Config<"price"> {
    BigNumber Amount;
    Id<MoneyConfig> MoneyId;

    const MoneyConfig* MoneyIdRef() const { return MoneyId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Explicit amounts, one for each level.
struct MoneySequenceConfig final : Config<"moneySequence"> {
    std::string Key;
    BigNumberList Numbers;

    void Read(FieldReader& read) override;
};

/// One step in the abbreviation of large amounts.
struct MoneyShortenerConfig final : Config<"moneyShortener"> {
    BigNumber Threshold;
    std::string Alias;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
