/*
 * Rolls drop lists into text of the form "goods,amount;goods,amount", looks up what a stairs
 * choice costs and gives, and places relic boxes. parsingNewDorpData turns each part of a request
 * into a pool, and the helpers append their drops to one shared result. The stairs methods find
 * their row from the difficulty's offset plus the current floor, and the reward goes back through
 * parsingNewDorpData.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "data/GoodsData.h"
#include "engine/core/Random.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/Weights.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

// The numbers are those of the "mode" column, which is cast directly. A row with another number
// matches neither branch and drops nothing.
enum class DropMode { OneByWeight = 1, EachByChance = 2 };

constexpr int kCertainChance = 10000;
constexpr int kLastStairsFloor = 100;
constexpr int kDreamNightmareStairsOffset = 200;

// The meaning of rate depends on the list's mode: a weight against the rest of the pool, or a
// chance out of kCertainChance.
struct Drop {
    std::string goodsId;
    int fewest;
    int most;
    int rate;
};

// The four columns are parallel lists matched by position, and the shortest one sets the count.
// Three ids with two rates give two drops.
std::vector<Drop> dropsOf(const Table& list) {
    const auto column = [&list](const char* key) { return GameController::split(list[key].asString(), ";"); };
    const auto ids = column("dropid"), fewest = column("dropNumLow"), most = column("dropNumUp"),
               rates = column("dropRate");
    std::vector<Drop> drops;
    for (std::size_t i = 0; i < std::min({ids.size(), fewest.size(), most.size(), rates.size()}); ++i) {
        drops.push_back({ids[i], toInt(fewest[i]), toInt(most[i]), toInt(rates[i])});
    }
    return drops;
}

// An upper bound below the lower one is raised to it, so bounds of 3 and 1 give an amount of 3.
void addDrop(std::string& result, const Drop& drop) {
    if (!result.empty()) result += ';';
    result += fmt::format("{},{}", drop.goodsId, random::between(drop.fewest, std::max(drop.fewest, drop.most)));
}

void rollEach(std::string& result, const std::vector<Drop>& pool) {
    for (const Drop& drop : pool) {
        // The roll stays below 10000, so a rate of 10000 always drops and a rate of 0 never does.
        if (random::between(0, kCertainChance - 1) < drop.rate) addDrop(result, drop);
    }
}

void drawOne(std::string& result, std::vector<Drop>& pool, bool keepDrawn) {
    std::vector<int> weights;
    for (const Drop& drop : pool) weights.push_back(drop.rate);
    const auto drawn = drawByWeight(weights);
    if (!drawn) return;
    // Must come before the erase, as the drawn index refers to the pool as it was when the weights
    // were gathered.
    addDrop(result, pool[*drawn]);
    if (!keepDrawn) pool.erase(pool.begin() + *drawn);
}

/// Where the current difficulty's floors begin in the stairs table. The endless mode follows the normal one.
int stairsOffset(const GameController& game) {
    if (game.getChooseTolmMode() == TOLM_MODE_DREAM) {
        return game.getChooseDifficulty(TOLM_MODE_DREAM) == TOLM_DIFFICULTY_NORMAL ? 0 : kDreamNightmareStairsOffset;
    }
    const int difficulty = game.getChooseDifficulty(TOLM_MODE_NORMAL);
    if (difficulty < TOLM_DIFFICULTY_NORMAL || difficulty > TOLM_DIFFICULTY_PURGATORY) return 0;
    // A difficulty value of 3 gives an offset of 200, so floor 7 looks up entry 207.
    return (difficulty - 1) * kLastStairsFloor;
}

}  // namespace

// A request such as "a,2;b,1" rolls list a twice and list b once. Parts without exactly two fields
// and lists that are not configured are skipped silently. keepDrawn matters only to lists that
// draw one by weight.
std::string GameController::parsingNewDorpData(const std::string& request, bool keepDrawn) const {
    std::string result;
    for (const std::string& part : split(request, ";")) {
        const std::vector<std::string> fields = split(part, ",");
        if (fields.size() != 2 || !dropListConfig.has(fields[0])) continue;

        const Table list = dropListConfig[fields[0]];
        const auto mode = static_cast<DropMode>(list["mode"].asInt());
        // Built once per part, outside the loop, so entries erased by one draw stay out of the
        // next. Another part naming the same list starts with a full pool.
        std::vector<Drop> pool = dropsOf(list);
        for (int left = toInt(fields[1]); left > 0; --left) {
            if (mode == DropMode::OneByWeight) drawOne(result, pool, keepDrawn);
            if (mode == DropMode::EachByChance) rollEach(result, pool);
        }
    }
    return result;
}

std::string GameController::getDownstairsChoiceConsume(const std::string& field) const {
    const int floor = getCurrentFloor();
    if (floor > kLastStairsFloor) return {};
    return downstairsChoiceConfig[stairsOffset(*this) + floor][field].stringOr({});
}

// A floor past the last stairs floor has an empty price too, and so costs the fallback of 10.
int GameController::downstairsChoicePrice() const {
    constexpr int kUnnamedPrice = 10;
    const std::string price = getDownstairsChoiceConsume("consume");
    return price.empty() ? kUnnamedPrice : toInt(price);
}

std::string GameController::getDownstairsChoiceReward() const {
    const std::string listId = getDownstairsChoiceConsume("dropListID");
    // Two rounds without putting back: a list that draws by weight cannot give the same entry
    // twice.
    return listId.empty() ? std::string() : parsingNewDorpData(listId + ",2", false);
}

std::string GameController::getItemOrBuffName(int id) const {
    return id == 0 ? std::string() : gameServices().nameOfItemOrBuff(id);
}

void GameController::refreshRelicBox(const Vec2& cell, int monsterId) const {
    if (currentScene != GameScene::Dungeon || getChooseTolmMode() != TOLM_MODE_NORMAL) return;

    const int difficulty = getChooseDifficulty(TOLM_MODE_NORMAL);
    // Difficulty 1, floor 20 and monster 305 give "1;20;305". Keys are joined by "_" in the save,
    // and the same key goes along with the box.
    const std::string key = fmt::format("{};{};{}", difficulty, getCurrentFloor(), monsterId);
    const std::string found = DB_getBossRelicIds();
    if (found.find(key) != std::string::npos) return;

    // Marked first, so that a relic box is never placed twice for one boss.
    if (!saveCycle::keptOrTold([&] { return DB_setBossRelicIds(sql::quote(found.empty() ? key : found + "_" + key)); }))
        return;
    gameServices().placeRelicBox(cell + Vec2(1, 1), key);
}
