/*
 * Checks how skill values are put together from rooms, location, effects and staff, and when a
 * staff member counts at all. UseEverySource switches on one source of each kind, and Skill and
 * SkillIn then ask the resolver for a value without and with a room. The expected numbers follow
 * from the config rows in the fixture, so a change to a row changes the sums in several tests.
 */
#include "config/configs.h"
#include "model/effects/effect_container.h"
#include "model/player/location_entity.h"
#include "model/rooms/room_container.h"
#include "model/skills/skill_resolver.h"
#include "model/staff/staff_container.h"
#include "support/base/throws.h"
#include "support/headless/headless_game.h"

namespace wardwell {
namespace {

class SkillsTest : public ::testing::Test {
protected:
    SkillsTest() { Game.Start(); }

    StaffContainer& Staff() const { return Game.User().StaffContainer(); }
    BigInteger Skill(std::string_view skillId) const { return Game.Get<ISkillResolver>().GetSkill(skillId); }
    // Skills marked currentCabinetOnly show up just through this call, with the room of the staff
    // member who has them.
    BigInteger SkillIn(std::string_view skillId, std::string_view roomTypeId) const {
        return Game.Get<ISkillResolver>().GetSkillForRoom(skillId, &Tables.RoomTypeTable().At(roomTypeId));
    }

    // The member comes back unassigned and adds nothing until SetIsAssigned(true). Hiring the same
    // id again throws.
    StaffPtr Hire(std::string_view staffId) {
        Staff().AddNewStaff(Tables.StaffTable().At(staffId));
        return Staff().Find(staffId);
    }
    // The ward has to be built before the doctor is hired: hiring is what places him there, and
    // without a ward he stays unplaced.
    void UseEverySource() {
        Game.RunBonus("buildWard");
        Game.RunBonus("festival");
        Game.User().Location().SetLocation(Tables.LocationTable().At("town"));
        Hire("doctor")->SetIsAssigned(true);
    }

    HeadlessGame Game{R"({
        "constant": {"spawnPhaseSkillId": "spawn", "spawnPhaseMultiplierSkillId": "spawnBoost", "offlineDurationSkillId": "offline"},
        "skill": {"sum": {}, "product": {"multiplier": true}, "local": {}, "offline": {}},
        "roomType": {"ward": {"slotIndex": 1}, "lab": {"slotIndex": 2}},
        "cabinetType": {"ward": {"lineLength": 1, "numDevicesAtCreate": 1, "availableStaffOffers": [{"staffID": "doctor"}]}},
        "cabinet": {"ward": {"cabinetTypeId": "ward", "roomTypeId": "ward", "components": [
            {"cabinetComponentSkill": {"skillId": "sum", "value": "100"}},
            {"cabinetComponentSkill": {"skillId": "product", "value": "-50"}}]}},
        "constructionSet": {"town": {}},
        "location": {"town": {"constructionSetId": "town", "skills": [
            {"skillId": "sum", "value": "10"}, {"skillId": "product", "value": "15"}, {"skillId": "spawn", "value": "200"}]}},
        "effect": {"festival": {
            "skills": [{"skillId": "sum", "value": "1"}, {"skillId": "sum", "value": "5"}, {"skillId": "product", "value": "10"}, {"skillId": "spawnBoost", "value": "50"}],
            "skillsForEarnCalculation": [{"skillId": "sum", "value": "2"}]}},
        "staff": {
            "doctor": {"skills": [
                {"staffBoostSkill": {"skillId": "sum", "value": 1000}},
                {"staffBoostSkill": {"skillId": "product", "value": 50}},
                {"staffBoostSkill": {"skillId": "local", "value": 7, "currentCabinetOnly": true}}]},
            "boss": {"skills": [
                {"staffBoostSkill": {"skillId": "offline", "value": 1}}, {"staffBoostOfflineTime": {"value": 3600}}]}},
        "bonus": {
            "buildWard": {"command": {"addCabinet": {"context": "user", "cabinetId": "ward"}}},
            "festival": {"command": {"addEffect": {"context": "user", "effectId": "festival"}}}}})"};
    // Must stay below Game, because members are initialised in the order of their declaration and
    // this one refers into Game.
    const IConfigManager& Tables = Game.Configs.Manager;
};

TEST_F(SkillsTest, EachKindOfSkillCombinesItsSourcesItsOwnWay) {
    UseEverySource();
    // Ward 100, town 10, festival 1 and doctor 1000. The festival lists sum twice, and its second
    // entry of 5 does not count.
    EXPECT_EQ(Skill("sum"), 1111);
    // Percentages are applied one after the other and the fraction is dropped at each step:
    // festival +10 gives 110, town +15 gives 126, ward -50 gives 63, doctor +50 gives 94. The
    // result is the difference from 100.
    EXPECT_EQ(Skill("product"), -6) << "100, 110, 126, 63, 94";
    // The town's 200 raised by the 50 percent of spawnBoost. Neither id has a row in the skill
    // table; the constants name them.
    EXPECT_EQ(Skill("spawn"), 300);
    EXPECT_EQ(Skill(""), 0);
    EXPECT_THROW(Skill("unknown"), KeyNotFoundError);
}

TEST_F(SkillsTest, AnEstimateOfEarningsTakesOtherValuesFromEffects) {
    UseEverySource();
    const auto& user = Game.User();
    const SkillResolverForEarnCalculation estimate(user.EffectContainer(), user.Location(), user.RoomContainer(),
                                                   Staff(), Tables);
    // The festival now adds 2 from its list for estimates in place of 1.
    EXPECT_EQ(estimate.GetSkill("sum"), 1112);
    // That list has no product entry, so the steps are 100, 115, 57 and 85, which is 15 below 100.
    EXPECT_EQ(estimate.GetSkill("product"), -15);
    EXPECT_EQ(estimate.GetSkillForRoom("local", &Tables.RoomTypeTable().At("ward")), 7);
}

TEST_F(SkillsTest, ADoctorCountsOnceAssignedAndAddsOnlyWhileTheRoomStands) {
    Game.RunBonus("buildWard");
    const auto doctor = Hire("doctor");
    // The room comes from the staff offers of the ward's cabinet type and is set on hiring, before
    // he is assigned.
    EXPECT_EQ(doctor->RoomTypeId(), "ward");
    EXPECT_EQ(SkillIn("local", "ward"), 0);
    EXPECT_FALSE(Staff().GetStaffByRoom("ward"));

    doctor->SetIsAssigned(true);
    EXPECT_EQ(Staff().GetStaffByRoom("ward"), doctor);
    EXPECT_EQ(SkillIn("local", "ward"), 7);
    EXPECT_EQ(SkillIn("local", "lab"), 0);
    EXPECT_EQ(Skill("local"), 0);

    Game.User().RoomContainer().RemoveAllRooms();
    // Without the ward its own 100 is gone, and so is the doctor's 1000. His multiplier stays:
    // product was 100, 50, 75 with the ward and is now 100, 150.
    EXPECT_EQ(Skill("sum"), 0);
    EXPECT_EQ(Skill("product"), 50);
}

TEST_F(SkillsTest, ADirectorCountsEverywhereUntilPlacedInARoom) {
    const auto boss = Hire("boss");
    boss->SetIsAssigned(true);
    boss->SetIntoRoom(&Tables.CabinetTable().At("ward"));
    boss->SetAsDirector(true);
    // Becoming director has taken him out of the room he was put into above.
    EXPECT_EQ(boss->RoomTypeId(), "");
    // The value comes from staffBoostOfflineTime. The staffBoostSkill entry of 1 for the same
    // skill is not added, or this would be 3601.
    EXPECT_EQ(Skill("offline"), 3600);

    boss->SetIntoRoom(&Tables.CabinetTable().At("ward"));
    EXPECT_FALSE(boss->IsDirector());
    EXPECT_EQ(Skill("offline"), 0);
}

TEST_F(SkillsTest, AMemberIsHiredOnceAndStaysUnplacedWithoutADepartment) {
    EXPECT_EQ(Hire("doctor")->RoomTypeId(), "");
    EXPECT_ERROR(Hire("doctor"), Error, "Can't add Staff [doctor]: similar staff is already bought!");
    EXPECT_EQ(Staff().Staff().size(), 1U);
}

} // namespace
} // namespace wardwell
