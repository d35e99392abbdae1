// What a pet is worth: its attributes with equipment and suits, its experience and levels, its HP and skill beans.

#include <algorithm>

#include "data/EquipmentData.h"
#include "data/HeroData.h"
#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "roles/RoleBag.h"
#include "roles/RoleRun.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "roles/pets/PetFightRules.h"
#include "roles/pets/PetSupport.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

using namespace engine;
using namespace pet_support;

namespace {

constexpr int kLevelUpSound = 110;
/// A single gain rises at most this many levels.
constexpr int kMostLevelsAtOnce = 101;
constexpr int kBeanCounterZ = 1001;
constexpr Vec2 kBeanCounterRise{0, 110};

}  // namespace

// Attributes

void Pet::initData() {
    // The refresh comes first, so the attack timer starts from the speed that the refreshed record
    // holds.
    if (!record_) return;
    refreshAttrData();
    attackTimer_ = record_->speed;
}

// The order matters: the record is refreshed first, then the suits are looked up again, and the
// share of the hero's attack goes on top last. `refreshUpgrade` repeats the same three steps after
// a rise.
void Pet::refreshAttrData() {
    if (!record_) return;
    roleRun().refreshPetAttributes(this);
    refreshSuitData();
    calculationHeroAtkConvertToElvisPet();
}

void Pet::refreshSuitData() { activeSuits = getTriggerSuitVec(); }

SuitList Pet::getTriggerSuitVec() const { return roleBag().completedSuits(roleBag().wornBy(getPetId())); }

// Passes part of the hero's attack to the pet through the share skill. Nothing happens unless the
// pet has a record, there is a hero with attributes, and the skill is at level 1 or higher.
void Pet::calculationHeroAtkConvertToElvisPet() {
    const PetSkillData* share = getSkillDataById(pet_rules::kShareSkill);
    const HeroData* hero = HeroManager::getInstance()->getAttrData();
    if (!record_ || !roleRun().hero() || !hero || !share || share->skill_level < 1) return;
    // The skill holds two percentages, and the hero's form picks one. At 25 percent, a hero with
    // an attack of 200 to 300 gives the pet 50 to 75.
    const int percent = pet_rules::heroIsWerewolf() ? share->skill_attr.value2 : share->skill_attr.value1;
    const float part = static_cast<float>(percent) / 100;
    BaseData* block = BaseData::create();
    block->atk_min = whole::of(part * static_cast<float>(hero->atk_min));
    block->atk_max = whole::of(part * static_cast<float>(hero->atk_max));
    record_->addOneData(block);
}

// Works out what the pet would be worth with this piece on. The sums go into a fresh record that
// carries just the pet's id, so `record_` is not written here. Goods that are not pet equipment
// give null.
PetData* Pet::tryGoodsData(GoodsData* goods) {
    if (!goods || goods->goodsType != GOODS_TYPE::Equipment) return nullptr;
    EquipmentData* piece = goods->asEquipment();
    if (!piece || !piece->isPetEquipment()) return nullptr;
    PetData* record = PetData::create();
    record->id = getPetId();
    roleRun().calculatePet(getPetId(), record, piece);
    return record;
}

bool Pet::judegeWearEquipment(EquipmentData* piece) const { return roleBag().canWear(piece, getPetId()); }

bool Pet::addEquipmenOrItem(GoodsData* goods) {
    if (!goods) return false;
    const bool added = roleBag().add(goods);
    // The item choice is refreshed even when the bag did not take the item.
    if (goods->goodsType == GOODS_TYPE::Item) floorView().refreshItemChoice();
    return added;
}

// Experience and levels

bool Pet::addExp(int exp) {
    if (exp <= 0 || !record_ || !roleRun().hero()) return false;
    const HeroData* hero = HeroManager::getInstance()->getBaseData();
    // A pet that has reached the hero's level takes in no experience, and the caller learns of it
    // through false.
    if (!hero || record_->now_level >= hero->hero_level) return false;
    whole::add(record_->now_exp, exp);
    if (record_->now_exp >= PetData::getMaxExpByLevel(record_->now_level + 1)) refreshUpgrade(TOLM_MODE_NORMAL);
    roleRun().updatePetAttributes(getPetId());
    return true;
}

// Turns stored experience into levels, paying for each level in turn. If levels 5 and 6 cost 100
// and 120, a level 4 pet with 250 rises to 6 and keeps 30 towards level 7.
void Pet::refreshUpgrade(TOLM_MODE) {
    if (!record_) return;
    const int before = record_->now_level;
    int level = before;
    for (int rises = 0; rises < kMostLevelsAtOnce; ++rises) {
        const int needed = PetData::getMaxExpByLevel(level + 1);
        if (record_->now_exp < needed) break;
        record_->now_exp -= needed;
        ++level;
    }
    // Runs even when no level was gained; the sound, the effect and the new attributes below are
    // for a real rise.
    record_->updateDataByLevel(level);
    if (level == before) return;
    SoundController::PlaySoundWithType(kLevelUpSound);
    runLevelUpBuff();
    roleRun().refreshPetAttributes(this);
    refreshSuitData();
    calculationHeroAtkConvertToElvisPet();
}

void Pet::runLevelUpBuff() {
    auto* effect = Skeleton::create("fx_buff_levelup.json", "fx_hero_buff_leveup.atlas");
    effect->setSkin(GameController::getIsInspection() ? "2" : "1");
    playOnce(effect, this, 1, "fx_buff_levelup", 2);
}

// With `previous` set it gives the figure of the level below, which is 0 for a pet at level 1.
int Pet::getLevelMaxExp(bool previous) const {
    if (!record_) return 0;
    if (!previous) return PetData::getMaxExpByLevel(record_->now_level);
    return record_->now_level < 2 ? 0 : PetData::getMaxExpByLevel(record_->now_level - 1);
}

// HP, MP and skill beans

void Pet::addHp(float amount, bool happy) {
    if (!record_) return;
    if (amount > 0 && happy) runHappy();
    // Healing stops at the full HP and harm stops at 0: with 90 of 100 HP, a gain of 25 ends at
    // 100.
    record_->now_hp = std::clamp(record_->now_hp + amount, 0.0f, static_cast<float>(record_->hp));
    roleRun().updatePetAttributes(getPetId());
}

void Pet::addMp(int amount, bool happy) {
    if (!record_) return;
    // A cost the pet cannot pay in full is refused whole. With 30 MP, a cost of 50 changes
    // nothing, while a cost of 30 leaves 0.
    if (amount < 0 && record_->now_mp < -amount) return;
    record_->now_mp = std::min(whole::sum(record_->now_mp, amount), record_->mp);
    roleRun().updatePetAttributes(getPetId());
    if (happy) runHappy();
}

void Pet::addSkillBean(int beans) {
    if (!record_) return;
    // The count stays between 0 and `skillenergy`, whether beans are earned or spent.
    record_->now_skillbean = std::min(std::max(whole::sum(record_->now_skillbean, beans), 0), record_->skillenergy);
    if (inDungeon() && beans > 0 && current_) addFloatingBeans(beans);
}

void Pet::addFloatingBeans(int beans) {
    Node* parent = getParent();
    // The counter hangs on the pet's parent, so it keeps its place while the pet walks on. A pet
    // outside the scene shows none.
    if (!parent) return;
    auto* counter = Node::create();
    counter->setCascadeOpacity(true);
    counter->setPosition(getPosition() + kBeanCounterRise);
    SpriteFrameCache::addSheet("game_ui_battle.plist");
    auto* bean = Sprite::createWithFrameName("ui_pets_bean_01.png");
    counter->addChild(bean);
    auto* label = Label::createWithBitmapFont(fmt::format("x{}", beans), "font_text_content.fnt");
    label->setScale(0.55f);
    label->setColor({248, 239, 205});
    // The text starts 20 past the bean's right edge: a bean 40 wide puts the label at 40.
    label->setPosition({bean->getContentSize().width / 2 + 20, 0});
    counter->addChild(label);
    parent->addChild(counter, kBeanCounterZ);
    counter->runAction(act::sequence({act::moveBy(0.35f, {0, 30}), act::fadeOut(0.35f), act::removeSelf()}));
}
