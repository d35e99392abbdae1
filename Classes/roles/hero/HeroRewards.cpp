// Recovery, rewards, potions and dream essences, and keeping the attributes current.

#include <algorithm>

#include "data/EquipmentData.h"
#include "data/Imbue.h"
#include "data/ItemData.h"
#include "foundation/Answers.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "roles/HeroSkills.h"
#include "roles/RoleBag.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/hero/HeroSupport.h"
#include "roles/skills/SkillManager.h"

using namespace engine;
using namespace hero_support;

namespace {

constexpr float kEssenceShare = 0.2f;
constexpr float kShieldedMageFactor = 1.5f;
constexpr int kEssenceEndTrack = 2;

// The percentage is added to the base factor, not multiplied with it: 100 with 20 percent gives
// 120, and with a base of 2 gives 220. The factor stops at 0, so a penalty of 150 percent yields
// nothing instead of a loss.
int withGainBonus(int amount, float percent, float baseFactor = 1) {
    return whole::of(amount * std::max(percent / 100 + baseFactor, 0.0f));
}

/// Calls `restore` with "is it HP" and the amount, for each of a potion's effects that the hero is in need of.
void forEachNeededEffect(const Hero& hero, GoodsData* goods, const std::function<void(bool, int)>& restore) {
    const ItemData* potion = goods ? goods->asItem() : nullptr;
    if (!potion || potion->itemType != ItemType::Potion) return;
    // Need is tested anew for each effect. If the first one fills the HP while being applied, a
    // second HP effect is skipped.
    for (const Imbue* effect : {potion->imbue1.get(), potion->imbue2.get()}) {
        if (!effect) continue;
        if (effect->getImbueAttr() == "hp" && hero.getHp() < hero.getMaxHp()) restore(true, effect->level);
        if (effect->getImbueAttr() == "mp" && hero.getMp() < hero.getMaxMp()) restore(false, effect->level);
    }
}

const char* essenceEffect(DREAM_ESSENCE_TYPE type) {
    switch (type) {
        case DREAM_ESSENCE_TYPE::Red: return "effect_runes_red";
        case DREAM_ESSENCE_TYPE::Yellow: return "effect_runes_yellow";
        case DREAM_ESSENCE_TYPE::Purple: return "effect_runes_purple";
        // Heal and Mana land here: they act at once and have no lasting aura.
        default: return nullptr;
    }
}

}  // namespace

bool Hero::addHp(float amount, bool happy) {
    // Losses skip this block, so they get no healing bonus, cheer or number and go straight to the
    // store.
    if (amount > 0) {
        // With a healing bonus of 0.2, 50 becomes 60. A negative bonus counts as 0 and can't
        // weaken a heal.
        amount *= 1 + std::max(buffs().healAddition, 0.0f);
        buffs().updateBuffDatas(BuffData::kHeals);
        // Can call the heal off: then no HP, cheer or number follows, though the heal buffs above
        // have been updated already.
        if (!triggerReplyHp(amount)) return false;
        if (happy) cheer(true);
        showNumber(DAMAGE_TYPE::HpGain, whole::of(amount));
    }
    notActedOn(stored().addNowHp(whole::of(amount)), "memory");
    buffs().updateBuffAttributeOfMoveTime();
    return true;
}

bool Hero::addMp(int amount, bool happy) {
    // False when a cost can't be paid, in which case the MP is unchanged. The number shown for a
    // gain is the amount asked for, even if the maximum cut it short.
    const bool changed = stored().addNowMp(amount);
    if (amount > 0) {
        if (happy) cheer(false);
        showNumber(DAMAGE_TYPE::MpGain, amount);
    }
    refreshItemBar();
    return changed;
}

void Hero::cheer(bool forHp) {
    runHappy();
    runHpOrMpBuff(forHp);
}

void Hero::addCoin(int amount, ADD_COIN_TYPE source) {
    // Dropped coins are credited exactly as given. Other sources first get the flat extra and then
    // the percentage.
    if (source != ADD_COIN_TYPE::Drop) {
        // The purse raises the base factor to 2. With 100 coins, 10 extra and 20 percent, a chest
        // gives about 110 * 2.2 = 242 instead of 110 * 1.2 = 132.
        const bool doubled = source == ADD_COIN_TYPE::Chest && calculationCoinPurseAdd() > 0;
        amount = withGainBonus(whole::sum(amount, attributes().coin_extra), buffs().coinPercent, doubled ? 2 : 1);
    }
    notActedOn(stored().addNowCoin(chosenMode(), amount), "memory");
    runAddAttrBuff(HERO_ATTR_TYPE::Coin, amount);
}

void Hero::addExp(int amount) {
    amount = withGainBonus(whole::sum(amount, attributes().exp_extra), buffs().expPercent);
    // Kept as a number because addNowExp may replace the base record. The comparison below then
    // fires once, however many levels were gained.
    const int levelBefore = stored().getBaseData()->hero_level;
    notActedOn(stored().addNowExp(amount), "memory");
    if (stored().getBaseData()->hero_level != levelBefore) {
        runLevelUpBuff();
        roleRun().heroLevelledUp();
    }
    runAddAttrBuff(HERO_ATTR_TYPE::Exp, amount);
    // The pet receives the amount after the hero's bonuses, not the one passed in.
    if (RolePet* pet = warPet()) pet->addExp(amount);
}

void Hero::addAttr(HERO_ATTR_TYPE type, int amount) {
    notActedOn(stored().addAttr(type, amount), "memory");
    // The bonus has only reached the plus record so far; this brings it into the attributes in
    // use.
    refreshAttrData();
    runAddAttrBuff(type, amount);
}

// Goods

bool Hero::addEquipmenOrItem(GoodsData* goods) {
    if (!goods) return false;
    const bool added = roleBag().add(goods);
    if (goods->goodsType == GOODS_TYPE::Item) floorView().refreshItemChoice();
    return added;
}

bool Hero::eatPotion(GoodsData* potion) {
    // The visuals must come first. Once the potion has filled HP or MP, the hero no longer needs
    // it and no effect would be shown.
    eatPotionEffect(potion);
    return eatPotionData(potion);
}

void Hero::eatPotionEffect(GoodsData* potion) {
    forEachNeededEffect(*this, potion, [this](bool hp, int) { runHpOrMpBuff(hp); });
}

bool Hero::eatPotionData(GoodsData* potion) {
    bool helped = false;
    forEachNeededEffect(*this, potion, [&](bool hp, int amount) {
        hp ? addHp(static_cast<float>(amount), false) : addMp(amount, false);
        helped = true;
    });
    // A potion is used up only if at least one effect was needed, so drinking at full HP and MP
    // costs nothing and returns false.
    return helped && roleBag().use(potion, 1);
}

HeroData* Hero::tryGoodsData(GoodsData* goods) {
    EquipmentData* piece = goods ? goods->asEquipment() : nullptr;
    if (!piece) return nullptr;
    // Worked out on a fresh record, so trying a piece on leaves the real attributes alone. Goods
    // that aren't equipment give null.
    HeroData* trial = HeroData::create();
    stored().calculationHeroData(trial, piece);
    return trial;
}

void Hero::destoryEquipment(EquipmentData* equipment) {
    // The piece goes with the revival that it pays for, inside the revival's transaction.
    notActedOn(roleBag().destroy(equipment), "transaction");
    refreshWornEquipShow();
    refreshAttrData();
}

// Dream essences

void Hero::triggerDreamEssence(DREAM_ESSENCE_TYPE type) {
    // A fifth of the maximum: 60 HP for a hero with 300.
    if (type == DREAM_ESSENCE_TYPE::Heal) addHp(getMaxHp() * kEssenceShare, false);
    if (type == DREAM_ESSENCE_TYPE::Mana) addMp(whole::of(getMaxMp() * kEssenceShare), false);
    const char* effect = essenceEffect(type);
    // Instant essences stop here, so an aura that is already running stays in place.
    if (!effect) return;

    // Ensures a single aura at a time. It also resets essence_, so the new type must be set after
    // this call.
    removeDreamEssence();
    essence_ = type;
    essenceEffect_ = Skeleton::create(effect);
    essenceEffect_->setAnimation(0, "trigger", true);
    Node* mount = getNodeForSlot(kMountBottom);
    (mount ? mount : this)->addChild(essenceEffect_);
}

void Hero::removeDreamEssence() {
    essence_ = DREAM_ESSENCE_TYPE::None;
    // The member is emptied at once, so a new aura can be mounted while the old one still plays
    // its closing clip. The local reference keeps the old one alive until its removal is
    // scheduled.
    const RefPtr<Skeleton> effect = std::exchange(essenceEffect_, nullptr);
    if (effect)
        effect->runAction(
            act::sequence({act::delay(effect->setAnimation(kEssenceEndTrack, "end", false)), act::removeSelf()}));
}

void Hero::refreshEffect() {
    Node* mount = getNodeForSlot(kMountBottom);
    // Without a slot the aura stays where it hangs.
    if (!mount || !essenceEffect_) return;
    essenceEffect_->removeFromParent(false);
    mount->addChild(essenceEffect_);
}

// Keeping the attributes current

void Hero::refreshAttrData() {
    // The order matters: the suits are settled first, then their buffs, and only then are the
    // attributes worked out from them.
    refreshSuitData();
    buffs().refreshEquipSuitBuff();
    stored().refreshAttrData(true);
    // Must come after the recalculation, because the factor is written into the record itself.
    // With 100 mage and runes worth 0.2, a shield gives 100 * 1.7 = 170.
    if (shield_ > 0 || buffs().wasHeroDamageDiscountBuff()) {
        int& mage = getHeroData()->mage;
        mage =
            whole::of(mage * (kShieldedMageFactor + RuneEffects::ofSkill(kSkillShield).sum(RuneEffect::kShieldedMage)));
    }
    buffs().updateBuffAttribute(false);
}

void Hero::refreshSuitData() {
    activeSuits = stored().getTriggerSuitVec();
    SkillManager::getInstance()->refreshAllSkillMpCost();
}

void Hero::refreshItemPlus() {
    // Old boosts go first; otherwise each refresh would add the bag's boosts a second time.
    clearItemPlusStatus();
    for (GoodsData* boost : roleBag().goods(GOODS_TYPE::ItemPlus))
        addSkill(Skill::create(SKILL_EFFECT_TYPE::ItemBonus, boost));
    refreshItemBar();
}

void Hero::refreshBackRoom() { floorView().setBackroomEntranceVisible(judgeShowBackRoom()); }
