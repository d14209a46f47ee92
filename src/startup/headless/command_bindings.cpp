/*
 * Fills the command table with the names of the command language, and binds the services and
 * player commands that go with it. BindCommands binds the table first, then passes one Vocabulary
 * to three helpers that each enter a group of names. An entry pairs a name with a factory that
 * asks the container to build the command, so entering a name builds no command yet. BindSpawning
 * later adds its names to the same table, so a new name should differ from those as well. The
 * player commands at the end are bound as types, without a name in the table.
 */
#include "startup/headless/command_bindings.h"

#include "commands/actions/offers/lack_of_gold_action.h"
#include "commands/actions/offers/offer_actions.h"
#include "commands/actions/offline/offline_actions.h"
#include "commands/actions/progress/progress_actions.h"
#include "commands/actions/staff/staff_actions.h"
#include "commands/language/processor.h"
#include "commands/vocabulary/changes/player_commands.h"
#include "commands/vocabulary/changes/quest_commands.h"
#include "commands/vocabulary/changes/room_commands.h"
#include "commands/vocabulary/changes/staff_commands.h"
#include "commands/vocabulary/changes/unit_commands.h"
#include "commands/vocabulary/logic/comparison_commands.h"
#include "commands/vocabulary/logic/flow_commands.h"
#include "commands/vocabulary/logic/random_commands.h"
#include "commands/vocabulary/logic/script_commands.h"
#include "commands/vocabulary/logic/value_commands.h"
#include "commands/vocabulary/queries/player_queries.h"
#include "commands/vocabulary/queries/room_queries.h"
#include "commands/vocabulary/queries/staff_queries.h"
#include "commands/vocabulary/queries/unit_queries.h"
#include "model/offers/offer_lib.h"
#include "model/offers/offers_service.h"
#include "model/scripting/way_point_context.h"
#include "startup/headless/vocabulary.h"

namespace wardwell {
namespace {

// Some classes are entered under two names: `sum` and `sum_` both build SumCommand, and
// `multiplication` and `mult_` both build MultiplicationCommand. Each name is a separate key, so
// removing one of a pair drops that spelling while the other still works.
void AddLogic(Vocabulary& vocabulary) {
    vocabulary.Add<RangeCommand>("range");
    vocabulary.Add<EqualCommand>("equal");
    vocabulary.Add<EqualStringCommand>("equalString");
    vocabulary.Add<GreaterCommand>("greater");
    vocabulary.Add<GreaterOrEqualCommand>("greaterOrEqual");
    vocabulary.Add<LesserCommand>("lesser");
    // One class serves five names. The mode is kept in the factory and passed as the first
    // constructor argument: `lt` leads to Instantiate with Mode::LT, and `gte` to Instantiate with
    // Mode::GTE. A swapped mode would still compile and would change what the name means.
    vocabulary.Add<IntegerCompareCommand>("lt", IntegerCompareCommand::Mode::LT);
    vocabulary.Add<IntegerCompareCommand>("lte", IntegerCompareCommand::Mode::LTE);
    vocabulary.Add<IntegerCompareCommand>("eq", IntegerCompareCommand::Mode::EQ);
    vocabulary.Add<IntegerCompareCommand>("gte", IntegerCompareCommand::Mode::GTE);
    vocabulary.Add<IntegerCompareCommand>("gt", IntegerCompareCommand::Mode::GT);
    vocabulary.Add<IfCommand>("if");
    vocabulary.Add<AllCommand>("all");
    vocabulary.Add<AndCommand>("and");
    vocabulary.Add<OrCommand>("or");
    vocabulary.Add<HasContextCommand>("hasContext");
    vocabulary.Add<NotCommand>("not");
    vocabulary.Add<NothingCommand>("nothing");
    vocabulary.Add<ChanceCommand>("chance");
    vocabulary.Add<WeightCommand>("weight");
    vocabulary.Add<RestrictionWeightCommand>("restrictionWeight");
    // Entered only with the trailing underscore; unlike `sum_` or `integer_`, it has no plain
    // twin.
    vocabulary.Add<RndRangeCommand>("rndRange_");
    vocabulary.Add<RestrictionCommand>("restriction");
    vocabulary.Add<ExecuteRestrictionCommand>("executeRestriction");
    vocabulary.Add<RepeatBonusCommand>("repeatBonus");
    vocabulary.Add<ExecuteBonusCommand>("executeBonus");
    vocabulary.Add<IntegerCommand>("integer");
    vocabulary.Add<BigIntegerCommand>("bigInteger");
    vocabulary.Add<StringCommand>("string");
    vocabulary.Add<SumCommand>("sum");
    vocabulary.Add<MultiplicationCommand>("multiplication");
    vocabulary.Add<SumCommand>("sum_");
    vocabulary.Add<MinusCommand>("minus");
    vocabulary.Add<MultiplicationCommand>("mult_");
    vocabulary.Add<IntegerCommand>("integer_");
    vocabulary.Add<BigIntegerCommand>("bigInteger_");
}

void AddQueries(Vocabulary& vocabulary) {
    // This name and `getParameterValue` further down build the same class with the same arguments,
    // as do the two spellings of getSkillValue. A change to either class therefore reaches both of
    // its spellings.
    vocabulary.Add<GetParameterCommand>("getParameterValue_");
    vocabulary.Add<GetSkillValueCommand>("getSkillValue_");
    vocabulary.Add<GetMoneyCommand>("getMoney");
    vocabulary.Add<HasEffectCommand>("hasEffect");
    vocabulary.Add<IsTimerSetCommand>("isTimerSet");
    vocabulary.Add<IsTimerExpiredCommand>("isTimerExpired");
    vocabulary.Add<GetParameterCommand>("getParameterValue");
    vocabulary.Add<GetSkillValueCommand>("getSkillValue");
    vocabulary.Add<IsCurrentLocationCommand>("isCurrentLocation");
    vocabulary.Add<IsOfferAvailableCommand>("isOfferAvailable");
    vocabulary.Add<GetSpawnCooldownCommand>("getSpawnCooldown");
    vocabulary.Add<IsIllnessCurableCommand>("isIllnessCurable");
    vocabulary.Add<GetCabinetLevelCommand>("getCabinetLevel");
    vocabulary.Add<GetCabinetDeviceCountCommand>("getCabinetDeviceCount");
    vocabulary.Add<GetCabinetTimerLevelCommand>("getCabinetTimerLevel");
    vocabulary.Add<GetCabinetLineCountCommand>("getCabinetLineCount");
    vocabulary.Add<HasRoomCommand>("hasRoom");
    vocabulary.Add<IsCabinetCommand>("isCabinet");
    vocabulary.Add<IsFrameCommand>("isFrame");
    vocabulary.Add<GetParkingLevelCommand>("getParkingLevel");
    vocabulary.Add<GetParkingCarsCountCommand>("getParkingCarsCount");
    vocabulary.Add<IsDrugStoreProgressCompleteCommand>("isDrugStoreProgressComplete");
    vocabulary.Add<HasAnyAssignedDirector>("hasAnyAssignedDirector");
    vocabulary.Add<HasStaffCommand>("hasStaff");
    vocabulary.Add<StaffIsActiveMetaCommand>("staffIsActive");
    // The name and the class can differ, as `hasIllness` and HasIllnessIdUnitContextCommand do
    // here. The string is the key in the table, so renaming a class leaves its name in the
    // language as it was.
    vocabulary.Add<HasIllnessIdUnitContextCommand>("hasIllness");
    vocabulary.Add<IsUnitTypeUnitContextCommand>("isUnitType");
    vocabulary.Add<HasActiveUnitTypeCommand>("hasActiveUnitType");
}

// No entry here passes a leading argument, so the container has to supply whatever the
// constructors need. A command that needs a fixed value would take it after the name, as
// IntegerCompareCommand does in AddLogic.
void AddChanges(Vocabulary& vocabulary) {
    vocabulary.Add<SetMoneyCommand>("setMoney");
    vocabulary.Add<AddMoneyCommand>("addMoney");
    vocabulary.Add<SetBuildingCommand>("setBuilding");
    vocabulary.Add<SetLocationCommand>("setLocation");
    vocabulary.Add<AddEffectCommand>("addEffect");
    vocabulary.Add<RemoveEffectCommand>("removeEffect");
    vocabulary.Add<SetTimerCommand>("setTimer");
    vocabulary.Add<RemoveTimerCommand>("removeTimer");
    vocabulary.Add<ShowDialogCommand>("showDialog");
    vocabulary.Add<AddParameterCommand>("addParameterValue");
    vocabulary.Add<SetParameterCommand>("setParameterValue");
    // Builds the same class as the entry above, again without a leading argument, so the factory
    // gives the command no hint of which name was used.
    vocabulary.Add<SetParameterCommand>("setParameterValueFunc");
    vocabulary.Add<TriggerCommand>("trigger");
    vocabulary.Add<ShowLackOfGoldMetaCommand>("showLackOfGold");
    vocabulary.Add<AddQuestCommand>("addQuest");
    vocabulary.Add<CancelQuestCommand>("cancelQuest");
    // The name builds the Meta class, not the CompleteQuestCommand that BindCommands binds for the
    // player. `assignStaff` and `setStaffAsDirector` are split in the same way, so check both
    // classes when such an action changes.
    vocabulary.Add<CompleteQuestMetaCommand>("completeQuest");
    vocabulary.Add<IsQuestActiveCommand>("isQuestActive");
    vocabulary.Add<AddQuestPackCommand>("addQuestPack");
    vocabulary.Add<RemoveQuestPackCommand>("removeQuestPack");
    vocabulary.Add<MigrateQuestPackQuestPackCommand>("migrateQuestPack");
    vocabulary.Add<AddRoomCommand>("addRoom");
    vocabulary.Add<AddCabinetCommand>("addCabinet");
    vocabulary.Add<AddReceptionCommand>("addReception");
    vocabulary.Add<AddParkingCommand>("addParking");
    vocabulary.Add<AddDrugStoreCommand>("addDrugStore");
    vocabulary.Add<RecalculateCabinetCommand>("recalculateCabinet");
    vocabulary.Add<ResetHospitalCommand>("resetHospital");
    vocabulary.Add<RemoveCabinet>("removeCabinet");
    vocabulary.Add<AddStaffCommand>("addStaff");
    vocabulary.Add<SetStaffAsDirectorMetaCommand>("setStaffAsDirector");
    vocabulary.Add<SetMostProfitableStaffAsDirector>("setMostProfitableStaffAsDirector");
    vocabulary.Add<AssignStaffMetaCommand>("assignStaff");
    vocabulary.Add<ResetPatientsCommand>("resetPatients");
    vocabulary.Add<SetGoalIdUnitContextCommand>("setUnitGoal");
    vocabulary.Add<SetUnitSuspendContextCommand>("setUnitSuspend");
}

} // namespace

void BindCommands(Container& container) {
    // Must come before the Vocabulary is used, because each Vocabulary::Add resolves the table at
    // once and not when a command is built.
    container.Bind<CommandTable>();
    // ClientInstaller::AddScriptContexts resolves Processor by its concrete type, so it must stay
    // reachable that way and not only through the two interfaces.
    container.Bind<Processor, IProcessor, IRandomProvider>();
    container.Bind<WayPointContext::Factory, WayPointContext::IFactory>();

    // A local is enough, since the factories keep a reference to the container and not to the
    // Vocabulary. The container must outlive any later use of those factories.
    Vocabulary vocabulary(container);
    AddLogic(vocabulary);
    AddQueries(vocabulary);
    AddChanges(vocabulary);

    // GamePlayContext resolves OffersService in its constructor for the `offers_service` step, so
    // this binding must exist before that context is built.
    container.BindEach<OffersService, OfferLib>();
    container.BindEach<BuyOfferCommand, GrabRewardCommand, MinerTakeRewardCommand, ShowLackOfGoldPopupCommand>();
    container.BindEach<SetStaffToRoomCommand, AssignStaffCommand, SetStaffAsDirectorCommand>();
    container.BindEach<CompleteQuestCommand, MarkCriteriaQuestCompleteCommand, FinishCurrentDialogCommand,
                       FireTriggerCommand, MoveToLocationCommand, UseBonusCouponCommand, CheatBonusCommand>();
    container.BindEach<CatchUpOfflineTicksCommand, TakeOfflineRewardCommand, TakeOfflineAdsRewardCommand,
                       TakeOfflineHardRewardCommand>();
}

} // namespace wardwell
