// Unlocking a pet's skins and wearing them.

#include "data/ModeTable.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/Inventory.h"
#include "tests/managers/pets/PetExploreTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace sample;
using Change = PetManager::SkinChange;
using Way = PetManager::SkinWay;

namespace {

/// The sample's skins: the pup's party hat and the ice sprite's frost crown by their tokens, the lion's tiger stripes
/// by its token or by the achievement of sending the rabbit out.
constexpr char kPartyHat[] = "1", kTigerStripes[] = "2", kFrostCrown[] = "3";
constexpr int kPartyHatToken = 90601, kTigerStripesToken = 90602;
constexpr int kRabbitScout = 222001;

// An unlock changes two things that belong together, the token in the bag and the skin on the pet,
// and both live in memory and in the save. So the helpers come in pairs: held() asks the inventory
// in memory, while stored() and storedLooks() query the save's tables, and a test compares the two
// sides after each step.
class PetSkins : public PetExploreTest {
protected:
    static Pet* pup() { return pets().getPetByPetID(kPup); }

    // A goods id without an item counts as 0, so a token used up reads the same whether its item
    // is gone or left with a count of 0.
    static int held(int goodsId) {
        const ItemData* item = inventory().getItem(kNormal, goodsId, false);
        return item ? item->have_num : 0;
    }
    /// The bag's count of the goods as the save holds it.
    static int stored(int goodsId) {
        // Adds up the rows of these goods, so a count spread over several rows is still whole, and
        // no row at all gives 0.
        int count = 0;
        for (const sql::Row& row :
             sql::query(sql::select(placeTableName("item_base", SAVE_TYPE::Bag), sql::equals("goods_id", goodsId))))
            count += row.getInt("have_num");
        return count;
    }
    /// The pup's owned skins and the skin it wears, as the save holds them.
    static std::pair<std::string, std::string> storedLooks() {
        // A missing row answers "none", which is neither the empty text of a pet without skins nor
        // the "normal" of the default look. A pet that was never stored therefore cannot pass for
        // one that owns nothing.
        const auto row = sql::firstRow(sql::select("pet_attr", sql::equals("id", kPup)));
        if (!row) return {"none", "none"};
        return {row->getString("pet_skin_ids"), row->getString("pet_using_skin_id")};
    }
    // Finishes the achievement and then marks its reward as taken. Both steps are needed, because
    // a finished achievement whose reward still waits does not open the skin. The table is loaded
    // and the data updated before any progress is counted.
    static void collectRabbitScout() {
        AchievementManager& achievements = *AchievementManager::getInstance();
        EXPECT_TRUE(achievements.initTable());
        achievements.updateData(false);
        achievements.doAchieveFunc(kRabbitScout, 1);
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(achievements.setIsGotRewards(kRabbitScout, true));
    }
};

}  // namespace

// The way depends on the skin alone and stays the same throughout, while the open flag follows
// what the player has at the moment: first nothing, then the tokens, then the achievement without
// a token.
TEST_F(PetSkins, ASkinIsOfferedByItsTokenOrForTheCollectedAchievement) {
    const auto offer = [](const char* skinId) {
        const PetManager::SkinOffer offered = PetManager::skinOffer(skinId);
        return std::pair{offered.way, offered.open};
    };
    EXPECT_EQ(offer(kPartyHat), std::pair(Way::ByItem, false));
    EXPECT_EQ(offer(kFrostCrown), std::pair(Way::ByItem, false)) << "cost type 4 is an item too";
    EXPECT_EQ(offer(kTigerStripes), std::pair(Way::ByItemOrAchievement, false));
    EXPECT_EQ(offer(""), std::pair(Way::None, false)) << "the default look is never unlocked";

    gain(kPartyHatToken);
    gain(kTigerStripesToken);
    EXPECT_EQ(offer(kPartyHat), std::pair(Way::ByItem, true));
    EXPECT_EQ(offer(kFrostCrown), std::pair(Way::ByItem, false)) << "another skin's token opens nothing";
    EXPECT_EQ(offer(kTigerStripes), std::pair(Way::ByItemOrAchievement, true));

    AchievementManager& achievements = *AchievementManager::getInstance();
    ASSERT_TRUE(achievements.initTable());
    achievements.updateData(false);
    achievements.doAchieveFunc(kRabbitScout, 1);
    {
        const DBUtil::PreparingSave preparing;
        // The token is used up here so that only the achievement could still open the tiger
        // stripes. With it left in the bag, the next check would find the offer open and say
        // nothing about the uncollected reward.
        ASSERT_TRUE(inventory().useItem(inventory().getItem(kNormal, kTigerStripesToken, false), 1));
    }
    EXPECT_FALSE(PetManager::skinOffer(kTigerStripes).open) << "finished is not yet collected";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(achievements.setIsGotRewards(kRabbitScout, true));
    }
    EXPECT_TRUE(PetManager::skinOffer(kTigerStripes).open);
}

// Two tokens are given on purpose. The one left over shows that an unlock takes exactly one, and
// it also proves that the second try is refused because the skin is owned and not because a token
// is lacking.
TEST_F(PetSkins, AnUnlockUsesOneTokenAndAddsTheSkinWithoutWearingIt) {
    EXPECT_EQ(pets().unlockSkin(pup(), kPartyHat), Change::Closed) << "no token";
    gain(kPartyHatToken, 2);
    EXPECT_EQ(pets().unlockSkin(pup(), kPartyHat), Change::Done);
    EXPECT_EQ(held(kPartyHatToken), 1);
    EXPECT_EQ(stored(kPartyHatToken), 1);
    EXPECT_EQ(pup()->getPetData()->getSkinIDVector(), std::vector<std::string>{kPartyHat});
    EXPECT_EQ(storedLooks().first, kPartyHat);
    // The new skin joins the owned ones, but the worn look stays at the default until wearSkin()
    // is called.
    EXPECT_EQ(storedLooks().second, "normal");
    EXPECT_EQ(pets().unlockSkin(pup(), kPartyHat), Change::Closed) << "a skin owned is not bought twice";
    EXPECT_EQ(held(kPartyHatToken), 1);
    EXPECT_EQ(pets().unlockSkin(nullptr, kPartyHat), Change::Closed);
}

TEST_F(PetSkins, TheCollectedAchievementUnlocksWithoutATokenButATokenHeldIsUsed) {
    collectRabbitScout();
    EXPECT_EQ(pets().unlockSkin(pup(), kTigerStripes), Change::Done);
    EXPECT_EQ(storedLooks().first, kTigerStripes);

    Pet* sprite = pets().getPetByPetID(kIceSprite);
    // The achievement is already collected, so this unlock would succeed without a token. The
    // count falling from 1 to 0 shows that a held token is taken first.
    gain(kTigerStripesToken);
    EXPECT_EQ(pets().unlockSkin(sprite, kTigerStripes), Change::Done);
    EXPECT_EQ(held(kTigerStripesToken), 0);
    EXPECT_EQ(stored(kTigerStripesToken), 0);
}

TEST_F(PetSkins, AnUnlockThatTheSaveCannotKeepLeavesTheTokenAndTheSkinsAsTheyWere) {
    gain(kPartyHatToken);
    {
        // Writes are refused only inside this block, so the checks after it read the save normally
        // and the last unlock can succeed. The failed one has to give back the token and the skin
        // in memory as well, or memory would run ahead of the save.
        const RefusedWrites fullDisk;
        EXPECT_EQ(pets().unlockSkin(pup(), kPartyHat), Change::NotSaved);
    }
    EXPECT_EQ(held(kPartyHatToken), 1) << "the bag in memory is the save's";
    EXPECT_EQ(stored(kPartyHatToken), 1);
    EXPECT_TRUE(pup()->getPetData()->getSkinIDVector().empty());
    EXPECT_EQ(storedLooks().first, "");
    EXPECT_EQ(pets().unlockSkin(pup(), kPartyHat), Change::Done) << "and it can be tried again";
}

TEST_F(PetSkins, AKillAtAnyWriteOfAnUnlockLeavesTheTokenExactlyWhenTheSkinIsNotThere) {
    gain(kPartyHatToken);
    // The unlock's answer is dropped because the judge decides from the save alone.
    const int kills = killAtEveryWrite([] { notActedOn(pets().unlockSkin(pup(), kPartyHat), "judged"); },
                                       [] {
                                           const int token = stored(kPartyHatToken);
                                           const std::string skins = storedLooks().first;
                                           // Just two states pass: token 1 with no skin, as before
                                           // the unlock, or token 0 with skin "1", as after it.
                                           // Token 0 with no skin would be a lost token, and token
                                           // 1 with the skin a free one, so both changes must
                                           // reach the save together.
                                           return (token == 1 && skins.empty()) || (token == 0 && skins == kPartyHat);
                                       });
    // Without at least one kill the judge would have proved nothing about an interrupted unlock.
    EXPECT_GE(kills, 1);
}

TEST_F(PetSkins, APetWearsOnlyItsOwnLooksAndAWearTheSaveCannotKeepIsTakenBack) {
    // A skin is unlocked by its skin id, "1" for the party hat, but worn by the id of its look,
    // "10101". The pet's worn field and the save hold the look's id.
    EXPECT_EQ(pets().wearSkin(pup(), "10101"), Change::Closed) << "the party hat is not the pup's yet";
    gain(kPartyHatToken);
    ASSERT_EQ(pets().unlockSkin(pup(), kPartyHat), Change::Done);
    EXPECT_EQ(pets().wearSkin(pup(), "10101"), Change::Done);
    EXPECT_EQ(storedLooks().second, "10101");
    {
        const RefusedWrites fullDisk;
        EXPECT_EQ(pets().wearSkin(pup(), PetManager::kDefaultSkin), Change::NotSaved);
    }
    EXPECT_EQ(pup()->getPetData()->pet_using_skin_id, "10101");
    EXPECT_EQ(storedLooks().second, "10101");
    {
        // A save that another program is reading answers Held, where refused writes answer
        // NotSaved. In both cases the pet goes on wearing "10101" in memory as in the save.
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(pets().wearSkin(pup(), PetManager::kDefaultSkin), Change::Held) << "another program read the save";
    }
    EXPECT_EQ(pup()->getPetData()->pet_using_skin_id, "10101");
    EXPECT_EQ(storedLooks().second, "10101");
    EXPECT_EQ(pets().wearSkin(pup(), PetManager::kDefaultSkin), Change::Done) << "the default look is always there";
    EXPECT_EQ(storedLooks().second, "normal");
}
