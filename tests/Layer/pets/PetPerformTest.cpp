/*
 * Plays pet shows on a test stage and checks how long they hold the screen, what they end on and
 * how a tap closes them. The fixture loads the pet table, then counts the end callbacks and the
 * CREATE_PET_BAG events that the tests read at their end.
 */
#include "Layer/pets/PetPerformLayer.h"
#include "engine/input/Events.h"
#include "foundation/DBUtil.h"
#include "managers/pets/PetManager.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

constexpr int kPup = 101;
constexpr int kPetShow = 1;
constexpr int kFirstHouseShow = 1001;

class PetPerform : public ScreenTest {
protected:
    PetPerform() {
        EXPECT_TRUE(PetManager::getInstance()->initTable());
        // Listening starts before a test adds a pet, otherwise the event of the first pet would go
        // uncounted.
        stage->listen("CREATE_PET_BAG", [this](const Event&) { ++firstPetEvents; });
    }

    // The result is null when create finds no show for the ids, and then nothing joins the stage.
    PetPerformLayer* start(int petId, int showId) {
        PetPerformLayer* show = PetPerformLayer::create(petId, showId, [this] { ++ends; });
        if (show) stage->addChild(show, 2997);
        return show;
    }

    int ends = 0;
    int firstPetEvents = 0;
};

}  // namespace

TEST_F(PetPerform, APetShowSwallowsTapsUntilItsEndSceneAndThenClosesOnce) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(PetManager::getInstance()->addPetAndView(kPup, false));
    }
    // The pet's own show, which this test starts afresh.
    while (Node* granted = driver.find("PetPerformLayer")) granted->removeFromParent();
    // The RefPtr keeps the layer alive once the closing tap has taken it off the stage, so
    // getParent() can still be asked.
    RefPtr<PetPerformLayer> show = start(kPup, kPetShow);
    ASSERT_NE(show, nullptr);
    for (const float moment : {1.0f, 2.0f, 3.0f}) {
        driver.wait(1);
        driver.tap(windowCentre());
        EXPECT_TRUE(show->getParent()) << "at " << moment << " s";
    }
    EXPECT_EQ(stageTaps, 0);
    ASSERT_TRUE(driver.until("pet_101_side", 10)) << "the end scene stands the pet over its name";
    EXPECT_TRUE(driver.sees("Pup"));
    // The end scene can stand before the show accepts a closing tap, hence this second wait.
    ASSERT_TRUE(driver.until([&] { return show->isClosable(); }, 3));
    driver.tap(windowCentre());
    EXPECT_FALSE(show->getParent());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(firstPetEvents, 1) << "the very first pet builds the town's pet button";
}

TEST_F(PetPerform, AHouseShowEndsOnThePictureOfTheHouse) {
    RefPtr<PetPerformLayer> show = start(0, kFirstHouseShow);
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(driver.until("ui_home_level_1.png", 5));
    EXPECT_TRUE(show->isClosable());
    driver.tap(windowCentre());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(firstPetEvents, 0);
}

TEST_F(PetPerform, AShowWithoutAnEntryIsNotMade) { EXPECT_EQ(start(kPup, 4242), nullptr); }
