#include "config/economy/money_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void MoneyConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("iconId", IconId);
}

void PriceConfig::Read(FieldReader& read) {
    read("amount", Amount)("moneyId", MoneyId);
}

void MoneySequenceConfig::Read(FieldReader& read) {
    read("key", Key)("numbers", Numbers);
}

void MoneyShortenerConfig::Read(FieldReader& read) {
    read("threshold", Threshold)("alias", Alias);
}

} // namespace wardwell
