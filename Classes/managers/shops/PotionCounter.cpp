/*
 * Prices potions, tells whether one may be drunk, and drinks it. A drink checks the diamonds,
 * applies the effect and takes the payment inside one transaction, and goes to the statistics only
 * once the commit held. A step that fails after the checks abandons the transaction but lets the
 * next steps run, so that one branch after the commit undoes what changed in memory.
 */
#include "managers/shops/PotionCounter.h"

#include <algorithm>
#include <optional>

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"

namespace {

struct Boost {
    ItemType type;
    int buffId;
    COST_CRYSTAL report;
};
constexpr Boost kBoosts[] = {{ItemType::ExpBoost, 5090001, COST_CRYSTAL::ExpPotion},
                             {ItemType::GoldBoost, 5090002, COST_CRYSTAL::GoldPotion},
                             {ItemType::LuckBoost, 5090003, COST_CRYSTAL::LuckPotion}};

/// Boosts, books, keys, vouchers, costumes, packages and eggs.
constexpr int kServedTypes[] = {7,  8,  9,  10, 11,  12,  13,  14,  15,  16,  17,  18,  24,
                                25, 28, 29, 30, 101, 102, 103, 104, 105, 106, 108, 109, 110};

// Only for the types in kBoosts: for another type the search ends past the array, and reading
// there is undefined. Callers test isBoost first.
const Boost& boostOf(const GoodsData& potion) { return *std::ranges::find(kBoosts, potion.itemType, &Boost::type); }

}  // namespace

namespace potion_counter {

int priceOf(int goodsId) {
    const Potion* potion = std::ranges::find(kPotions, goodsId, &Potion::goodsId);
    return potion == std::end(kPotions) ? 0 : potion->diamonds;
}

// The isBoost test must stay in front of the search, as the lambda calls boostOf. An ExpBoost
// potion, for example, looks for buff 5090001 on the hero.
bool isInEffect(const GoodsData& potion) {
    const auto isItsBuff = [&potion](const auto& buff) { return buff->id == boostOf(potion).buffId; };
    return (isBoost(potion.itemType) && std::ranges::any_of(TolmBuffManager::getInstance()->heroBuffs, isItsBuff)) ||
           EquipmentManager::getInstance()->judgeEatPlus(&potion);
}

bool canDrink(const GoodsData& potion) {
    const bool isPackage = potion.itemType == ItemType::ChoicePackage || potion.itemType == ItemType::Package;
    if (isPackage && inDungeon()) return false;
    return std::ranges::count(kServedTypes, static_cast<int>(potion.itemType)) > 0 && !isInEffect(potion);
}

Drink drink(const GoodsData& potion) {
    const int price = priceOf(potion.goods_id);
    sql::Transaction effectAndPayment;
    if (!saveCycle::openedOrTold(effectAndPayment)) return {Outcome::Unreadable};
    const auto refused = [&effectAndPayment](Outcome why) {
        effectAndPayment.abandon();
        return Drink{why};
    };
    // Read inside the transaction, so that the check and the payment stand on the same save. At a
    // price of 300, 299 diamonds are refused and 300 pass.
    if (GameController::getDiamond(DataController::DB_NAME) < price) return refused(Outcome::TooFewDiamonds);
    if (isBoost(potion.itemType) && isInEffect(potion)) return refused(Outcome::InEffect);

    Drink drunk{Outcome::Drunk};
    if (isBoost(potion.itemType)) {
        drunk.buffId = boostOf(potion).buffId;
        TolmBuffManager::getInstance()->addBuff(drunk.buffId);
        if (!TolmBuffManager::getInstance()->commitDataToDB()) effectAndPayment.abandon();
    }
    if (potion.itemType == ItemType::SkillBook && !SkillManager::getInstance()->resetLearnSkill(TOLM_MODE_NORMAL))
        effectAndPayment.abandon();
    if (potion.itemType == ItemType::RuneBook) {
        // A negative answer counts as no refund: -1 becomes 0, and no score is added or reported
        // back.
        drunk.runeRefund = std::max(SkillManager::getInstance()->resetLearnRunes(TOLM_MODE_NORMAL), 0);
        if (drunk.runeRefund > 0 && !game().addRunesScore(TOLM_MODE_NORMAL, drunk.runeRefund))
            effectAndPayment.abandon();
    }
    if (!GameController::addDiamond(-price)) effectAndPayment.abandon();
    if (const sql::Commit kept = effectAndPayment.commit(); !kept) {
        // What the books and boosts changed in memory is read back from the save as it stands.
        SkillManager::getInstance()->updateData(TOLM_MODE_NORMAL, false);
        // The id is 0 unless a boost was put on above, so a refused book takes no buff off the
        // hero.
        if (drunk.buffId) TolmBuffManager::getInstance()->removeBuff(drunk.buffId);
        return {sql::refusedAs<Outcome>(kept)};
    }
    if (isBoost(potion.itemType)) UMengUtil::useCrystal(boostOf(potion).report, 1, price);
    if (potion.itemType == ItemType::SkillBook) UMengUtil::useCrystal(COST_CRYSTAL::LethePotion, 1, price);
    return drunk;
}

}  // namespace potion_counter
