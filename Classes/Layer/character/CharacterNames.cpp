/*
 * Measures, checks and makes up the names of new characters. Chinese names are joined from random
 * words whose text ids namePartsOf reads, while nameFromClock needs no word list.
 */
#include "Layer/character/CharacterNames.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "foundation/Filter.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"

using namespace engine;

namespace {

constexpr int kMaxDraws = 100;

std::string drawWord(const std::vector<std::string>& ids) {
    // An empty list has no valid index to draw, so its word is left out of the name.
    if (ids.empty()) return {};
    return localText(ids[XqUtils::getRandomInt(0, static_cast<int>(ids.size()) - 1)]);
}

}  // namespace

int getStringLength(std::string_view name) {
    int weight = 0;
    // "Ab" and one Chinese character weigh 2 + 2 + 3 = 7.
    for (std::size_t at = 0; at < name.size();) {
        const bool ascii = static_cast<unsigned char>(name[at]) < 0x80;
        weight += ascii ? 2 : 3;
        at += ascii ? 1 : 3;
    }
    return weight;
}

bool isNull(std::string_view name) { return name.find_first_not_of(' ') == std::string_view::npos; }

std::vector<std::string> namePartsOf(const char* kind) {
    const Table entries = Table::load("playerNames.plist")[kind];
    std::vector<std::string> ids;
    // The entries are looked up by key, item0, item1 and so on, so the keys must run without a
    // gap.
    for (int i = 0; i < entries.size(); ++i) ids.push_back(entries[fmt::format("item{}", i)].asString());
    return ids;
}

std::string drawChineseName(const std::vector<std::string>& adj1List, const std::vector<std::string>& adj2List,
                            const std::vector<std::string>& nameList) {
    std::string name;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        name = drawWord(adj1List) + drawWord(adj2List) + drawWord(nameList);
        // After the last draw the name is returned even if it holds a keyword.
        if (!Filter::getInstance()->hasKeyword(name)) break;
    }
    return name;
}

std::string nameFromClock() {
    const std::int64_t now = clock::nowSeconds();
    logInfo("CurrentTime MillSecond {}", now);
    // Pads with zeros: 1700000123 seconds give ID00000123.
    return fmt::format("ID{:08}", now % 100'000'000);
}
