#include "Layer/common/NotAvailable.h"
#include "Layer/pets/PetExploreLayer.h"
#include "Layer/pets/PetPerformLayer.h"
#include "Layer/pets/PetRootLayer.h"
#include "Layer/pets/PetWarehouseLayer.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"

PetManager* PetManager::getInstance() {
    static PetManager instance;
    return &instance;
}

void PetManager::initTable() {}
void PetManager::updateTable() {}
void PetManager::dropTable() {}
void PetManager::loadAllPetFromSql(bool) {}
void PetManager::commitDataToDB(TOLM_MODE) {}
void PetManager::transferData(TOLM_MODE, bool, bool) {}
void PetManager::switchToWriteToTemp(bool) {}
void PetManager::switchToWriteToDb(bool) {}
int PetManager::getMyPetCount() const { return 0; }
std::vector<engine::RefPtr<Pet>> PetManager::getPetList() const { return {}; }
Pet* PetManager::getPetByPetID(int) const { return nullptr; }
Pet* PetManager::getGotoWarPet() const { return nullptr; }
Pet* PetManager::getUIShowPet() { return nullptr; }
void PetManager::setUIShowPetId(int) {}
void PetManager::addPetAndView(int, bool) {}
bool PetManager::isFollow() const { return false; }
void PetManager::setFollow(bool) {}
void PetManager::clearFollowData() {}

PetExploreManager* PetExploreManager::getInstance() {
    static PetExploreManager instance;
    return &instance;
}

void PetExploreManager::initTable() {}
void PetExploreManager::updateTable() {}
void PetExploreManager::dropTable() {}
void PetExploreManager::loadAllPetFromSql() {}
void PetExploreManager::switchToWriteToDb(bool) {}
void PetExploreManager::faultToleranceExploreData() {}

PetData* Pet::getPetData() const { return nullptr; }
int Pet::getPetId() const { return 0; }
void Pet::initData() {}
void Pet::refreshAttrData() {}
int Pet::getAttr(ATTR_TYPE) { return 0; }
void Pet::addExp(int) {}
void Pet::initShow() {}
void Pet::changeDirection(Direction) {}
void Pet::moveToDirection(Direction) {}
void Pet::followHero(Hero*) {}
void Pet::runMove(float) {}
void Pet::runIdle() {}
void Pet::runHappy() {}
void Pet::townPetMove(float) {}
void Pet::townPetIdle() {}
void Pet::toDie() {}
void Pet::revive(bool) {}
void Pet::backTown() {}
void Pet::handleSkillEffect(engine::Vec2, ItemSkillUsageType) {}
PET_STATUS Pet::getPetStatus() const { return PET_STATUS::Free; }
bool Pet::judgeInBattle() const { return false; }
void Pet::handleAttack(engine::Vec2, engine::Vec2, Direction, MonsterBase*) {}
void Pet::handleMonsterDead() {}
void Pet::escapeSuccess() {}
std::vector<PetSkillData*> Pet::getActiveSkill() const { return {}; }
PetSkillData* Pet::getSkillDataById(int) const { return nullptr; }
bool Pet::useSkill(int, bool) { return false; }
void Pet::addSkillBean(int) {}

PetRootLayer* PetRootLayer::createWithListener(PetRootLayerListener* listener) {
    return notAvailable<PetRootLayer>([listener] {
        if (listener) listener->closePetRootCallback();
    });
}

PetWarehouseLayer* PetWarehouseLayer::create() { return notAvailable<PetWarehouseLayer>(); }

PetExploreLayer* PetExploreLayer::create() { return notAvailable<PetExploreLayer>(); }

PetPerformLayer* PetPerformLayer::create(int, int, std::function<void()> onEnd) {
    return notAvailable<PetPerformLayer>(std::move(onEnd));
}
