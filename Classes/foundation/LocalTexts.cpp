#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "foundation/Language.h"
#include "foundation/MyUtil.h"
#include "foundation/Text.h"

using namespace engine;

namespace {

/// Milder words for the inspected edition, each swap applied to the result of the one before.
constexpr std::pair<std::string_view, std::string_view> kWordSwaps[] = {
    {"暗杀", "暗伤"}, {"碎颅", "氏族"},  {"刺客", "潜行者"},       {"寡妇制造者", "未亡人之锤"},
    {"击杀", "击败"}, {"杀手", "猎人"},  {"杀戮场", "竞技场"},     {"杀死", "击败"},
    {"死亡", "陨落"}, {"死灵", "灵魂"},  {"幽灵", "灵魂"},         {"猎杀", "捕猎"},
    {"MAX", "+15"},   {"Woooow", "哦~"}, {"大杀特杀", "四处肆虐"},
};

/// The prepared texts, by the table's text and the inspection flag. Callers point into these, so they are never
/// removed.
std::map<std::pair<std::string, bool>, std::string>& preparedTexts() {
    static std::map<std::pair<std::string, bool>, std::string> prepared;
    return prepared;
}

Table& heldTexts() {
    static Table held;
    return held;
}

/// The table of the device's language at the first lookup, held for the process: a language chosen later takes
/// effect at the next start. A table that cannot be read is not held, so the next lookup asks for it again.
const Table& textTable() {
    Table& held = heldTexts();
    if (!held) held = Table::load("LocalString_" + MyUtil::getSuffixPath() + ".plist");
    return held;
}

std::string prepare(std::string text, bool inspected) {
    if (inspected) {
        for (const auto& [word, milder] : kWordSwaps) MyUtil::string_replace(text, word, milder);
    }
    MyUtil::string_replace(text, "\\n", "\n");
    return text;
}

}  // namespace

std::string MyUtil::getSuffixPath() {
    switch (shippedLanguage()) {
        case LANGUAGE_CHINESE: return "zh";
        case LANGUAGE_CHINESE_TRADITIONAL: return "zh-hant";
        case LANGUAGE_GERMAN: return "de";
        case LANGUAGE_RUSSIAN: return "ru";
        case LANGUAGE_KOREAN: return "kr";
        case LANGUAGE_JAPANESE: return "jp";
        default: return "en";
    }
}

const char* MyUtil::getLocalString(const char* id) {
    const Table entry = textTable()[id];
    if (!entry) {
        if (toInt(id) > 0) reportMissing("text", id);
        return id;
    }
    const bool inspected = inspectedEdition();
    const auto [text, isNew] = preparedTexts().try_emplace({entry.asString(), inspected});
    if (isNew) text->second = prepare(text->first.first, inspected);
    return text->second.c_str();
}

const char* MyUtil::getAttrLocalString(const char* key) {
    const int textId = attributeNames().nameTextId(key);
    if (textId == 0) return "";
    // A text that the table lacks comes back as its id, which therefore has to last.
    static std::set<std::string> textIds;
    return getLocalString(textIds.insert(std::to_string(textId)).first->c_str());
}

std::string localText(const TextId& id) { return MyUtil::getLocalString(id.key.c_str()); }

void letGoOfTextTable() { heldTexts() = Table(); }
