#pragma once

#include "data/PetData.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "tests/data/InventoryTest.h"

/// The points, boxes and pets of the sample expedition tables.
namespace sample {
constexpr int kTrail = 1000, kCave = 1001, kOakBox = 2001, kIronBox = 2002;
/// The pup brings more gold, the ice sprite shortens expeditions, the rabbit goes once more a day and finds boxes.
constexpr int kPup = 101, kIceSprite = 102, kRabbit = 103;
/// Monday 6 May 2024, 12:00 UTC.
constexpr long long kMondayNoon = 1714996800;
}  // namespace sample

/// A new game with three pets, the pup at war, and the expedition tables made and loaded, at a known server time.
class PetExploreTest : public InventoryTest {
protected:
    PetExploreTest() {
        EXPECT_TRUE(pets().initTable());
        EXPECT_TRUE(explore().initTable());
        for (const int petId : {sample::kPup, sample::kIceSprite, sample::kRabbit})
            EXPECT_TRUE(pets().addPetAndView(petId, false));
        DataController::setNetWorkTime(sample::kMondayNoon);
        explore().loadAllPetFromSql();
    }

    static PetManager& pets() { return *PetManager::getInstance(); }
    static PetExploreManager& explore() { return *PetExploreManager::getInstance(); }
    static PetData& petRecord(int petId) { return *pets().getPetByPetID(petId)->getPetData(); }

    /// Writes a point's record as given and reloads them all.
    static PetExploreData* setPoint(int pointId, std::string team, std::string box, long long start = 0,
                                    long long end = 0) {
        const engine::RefPtr<PetExploreData> record = PetExploreData::create();
        record->id = pointId;
        record->team_ids = std::move(team);
        record->box_id = std::move(box);
        if (start) record->start_time = std::to_string(start);
        if (end) record->end_time = std::to_string(end);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(sql::run(record->makeUpdateSql(kNormal)));
        }
        explore().loadAllPetFromSql();
        return explore().recordOf(pointId);
    }

    /// Sends pets out as the party set-up does.
    static void markAway(std::initializer_list<int> petIds) {
        for (const int petId : petIds) {
            petRecord(petId).now_act_status = PetState::kExploring;
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(pets().savePetToSql(pets().getPetByPetID(petId)));
        }
    }
};
