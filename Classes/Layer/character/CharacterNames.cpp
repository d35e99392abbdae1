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

std::string drawWord(const char* list) {
    const Table words = Table::load("playerNames.plist")[list];
    if (words.empty()) return {};
    return localText(words[fmt::format("item{}", XqUtils::getRandomInt(0, words.size() - 1))].asString());
}

}  // namespace

int getStringLength(std::string_view name) {
    int weight = 0;
    for (std::size_t at = 0; at < name.size();) {
        const bool ascii = static_cast<unsigned char>(name[at]) < 0x80;
        weight += ascii ? 2 : 3;
        at += ascii ? 1 : 3;
    }
    return weight;
}

bool isNull(std::string_view name) { return name.find_first_not_of(' ') == std::string_view::npos; }

std::string drawChineseName() {
    std::string name;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        name.clear();
        for (const char* list : {"adj1", "adj2", "name"}) name += drawWord(list);
        if (!Filter::getInstance()->hasKeyword(name)) break;
    }
    return name;
}

std::string nameFromClock() {
    const std::int64_t now = clock::nowSeconds();
    logInfo("CurrentTime MillSecond {}", now);
    return fmt::format("ID{:08}", now % 100'000'000);
}
