#include "managers/workshops/EnchantmentWork.h"

#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "data/EquipmentData.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EnchantmentRules.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/tasks/NewTaskManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameServices.h"

namespace {

/// The counts of the tasks and the achievements as they stood. In a run they wait in memory for the run's commit, so
/// what they counted of work that the save did not keep is taken back from them.
class CountsBefore {
public:
    CountsBefore() : texts_{tasks().mainTasks, tasks().branchTasks, tasks().dailyTasks, tasks().weekTasks} {
        for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
            achievements_.emplace_back(entry, entry->curValue, entry->changed);
        for (const NewTaskList* list : lists())
            for (const auto& task : *list) tasks_.emplace_back(task, task->progress);
    }

    void putBack() const {
        for (const auto& [entry, value, changed] : achievements_) {
            entry->curValue = value;
            entry->changed = changed;
        }
        for (const auto& [task, progress] : tasks_) task->progress = progress;
        std::tie(tasks().mainTasks, tasks().branchTasks, tasks().dailyTasks, tasks().weekTasks) = texts_;
    }

private:
    static NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }
    static std::array<const NewTaskList*, 4> lists() {
        return {&tasks().mainTaskDatas, &tasks().branchTaskDatas, &tasks().dailyTaskDatas, &tasks().weekTaskDatas};
    }

    std::tuple<std::string, std::string, std::string, std::string> texts_;
    std::vector<std::tuple<engine::RefPtr<AchieveEntity>, int, bool>> achievements_;
    std::vector<std::pair<std::shared_ptr<NewTaskData>, int>> tasks_;
};

}  // namespace

namespace enchantment_work {

Enchantment doEnchantment(EnchantmentOffer& offer, EquipmentData& piece, const GoodsList& materials) {
    Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero || hero->getMp() < offer.mpCost) return {Outcome::LacksMp};

    const engine::RefPtr<BaseData> enchantmentBefore = piece.plusData;
    const CountsBefore counts;
    sql::Transaction work;
    std::string resultText = offer.applyTo(piece);
    hero->addMp(-offer.mpCost, false);
    GoodsList used;
    for (GoodsData* material : materials)
        if (EquipmentManager::getInstance()->useItem(material, 1)) used.push_back(material);
    if (!resultText.empty())
        NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
            NewTaskManager::NewTaskDegreeOfCompletionType::Enchant);
    if (inDungeon() && !gameServices().commitRun()) work.abandon();
    if (work.commit()) return {Outcome::Done, std::move(resultText)};

    piece.plusData = enchantmentBefore;
    piece.refreshEndData();
    HeroManager::getInstance()->addNowMp(offer.mpCost);
    hero->addMp(0, false);  // redraws the bars
    for (GoodsData* material : used) material->setHaveNum(material->have_num + 1);
    counts.putBack();
    return {Outcome::NotSaved};
}

}  // namespace enchantment_work
