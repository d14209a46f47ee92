#pragma once

// The list of config files. `X(Cabinet)` stands for the row class `CabinetConfig`, the file "cabinet" and the getter
// `CabinetTable()`; `X(Constant)` for the class `ConstantConfig`, the file "constant" and the getter `Constant()`.

// clang-format off
#define WARDWELL_CONFIG_TABLES(X) \
    X(AssetBundle) X(Bonus) X(BonusCoupon) X(Building) X(Cabinet) \
    X(CabinetLister) X(CabinetType) X(CameraTarget) X(CheatBonus) X(Chest) \
    X(Construction) X(ConstructionFrame) X(ConstructionSet) X(DailyBonus) X(Dialog) \
    X(DialogCharacter) X(DrugStore) X(Effect) X(HappinessThreshold) X(Illness) \
    X(IllnessSet) X(Localization) X(LocalizationLanguage) X(Location) X(Money) \
    X(MoneySequence) X(MoneyShortener) X(Music) X(Parameter) X(Parking) \
    X(ParkingCabinet) X(Pathfinder) X(Quest) X(QuestPack) X(Reception) \
    X(ReceptionRoom) X(Resource) X(Restriction) X(RoomType) X(ShopCategory) \
    X(ShopOffer) X(ShopSlot) X(Skill) X(Sound) X(Staff) \
    X(StaffBonus) X(StaffGrade) X(Timer) X(Trigger) X(UnitGoal) \
    X(UnitType) X(WayPoint)

#define WARDWELL_CONFIG_SINGLES(X) \
    X(Constant) X(Credential) X(EarnBonusConstants) X(HudConstant) X(LocalizationAlias) \
    X(NotificationConstant) X(RateUsConstants) X(TimeBoostService)
// clang-format on

namespace wardwell {

#define WARDWELL_DECLARE(Name) struct Name##Config;
WARDWELL_CONFIG_TABLES(WARDWELL_DECLARE)
WARDWELL_CONFIG_SINGLES(WARDWELL_DECLARE)
#undef WARDWELL_DECLARE

struct IConfig;
struct IRoomConfig;
struct PriceConfig;

} // namespace wardwell
