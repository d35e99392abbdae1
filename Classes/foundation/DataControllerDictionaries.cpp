/*
 * Keeps the more-games list as a property list and recodes the texts of nested dictionaries in
 * place. Encoding and decoding share one walk and differ only in the codec they pass. Each text's
 * key comes from its own entry name, so both directions must build identical keys.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/DataController.h"
#include "foundation/DataSafeUtil.h"
#include "foundation/SharedConstants.h"

using namespace engine;

namespace {

constexpr char kDictionaryKeyPrefix[] = "tolm";

std::string moreGamesPath() { return files::getWritablePath() + kMoreGamesFile; }

using TextCodec = std::string (*)(std::string_view text, std::string_view key);

// Anything but a map is left alone, which ends the recursion and leaves texts inside other
// containers untouched.
void recodeTexts(Value* dictionary, TextCodec codec) {
    if (!dictionary || !dictionary->isMap()) return;
    // The names are copied first because set() changes the dictionary during the loop.
    for (const std::string& key : std::vector(dictionary->keys())) {
        Value entry = *dictionary->find(key);
        // An entry "gold" uses the key "tolmgold", however deeply it is nested.
        if (entry.kind() == Value::Kind::Text) entry = codec(entry.asString(), DataController::makeKeyStr(key));
        recodeTexts(&entry, codec);
        dictionary->set(key, std::move(entry));
    }
}

}  // namespace

std::optional<Value> DataController::getMoreGameData() {
    Value list = files::readPropertyList(moreGamesPath());
    if (!list.isMap()) return std::nullopt;
    return list;
}

void DataController::saveMoreGameData(const Value& list) { files::writePropertyList(moreGamesPath(), list); }

std::string DataController::makeKeyStr(std::string_view key) { return std::string(kDictionaryKeyPrefix).append(key); }

void DataController::encodeDict(Value* dictionary) { recodeTexts(dictionary, DataSafeUtil::EncodeWithKey); }
void DataController::decodeDict(Value* dictionary) { recodeTexts(dictionary, DataSafeUtil::DecodeWithKey); }

void DataController::echoDict(const Value* dictionary) {
    if (!dictionary || !dictionary->isMap()) return;
    for (const std::string& key : dictionary->keys()) {
        const Value* entry = dictionary->find(key);
        if (entry->kind() == Value::Kind::Text) logInfo("{}={}  ", key, entry->asString());
        echoDict(entry);
    }
}
