/*
 * Signs players up and in to the cloud account and turns the service's answers into profiles.
 * Requests leave as JSON text through the bridge functions, and the outcome arrives later in a
 * callback. A log-in answer sets loggedIn and currentPlayer together; loadPlayers and the two save
 * methods depend on both, while loadPlayer can ask without them.
 */
#include "foundation/Json.h"
#include "foundation/SoleInstance.h"
#include "managers/profile/ChannelView.h"
#include "managers/profile/CloudPlayerRecord.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/ZkCloudBridge.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "net/GamePlayer.h"

namespace {

std::string account(const std::string& username, const std::string& password) {
    return JsonObject().add("username", username).add("password", password).dump();
}

// An answer without a boolean "result", such as one that is not valid JSON, counts as a failure.
bool resultOf(const Json& answer) { return answer["result"].asBool().value_or(false); }

engine::RefPtr<GamePlayer> playerOfRecord(const std::string& record) {
    auto player = engine::make<GamePlayer>();
    profile_json::readCloudRecord(*player, record);
    // Cleared only after the record has been read, so that a freshly loaded profile starts out as
    // unchanged.
    player->changed = false;
    return player;
}

/// The record texts of a players answer; none when it failed.
std::vector<std::string> recordsOf(const std::string& answerText) {
    const Json answer = Json::parse(answerText);
    std::vector<std::string> records;
    if (!resultOf(answer)) return records;
    // The payload is JSON inside JSON: "json" holds the text of a list, and each element is again
    // the text of one record. Elements that are not text are skipped.
    for (const Json& element : Json::parse(answer["json"].asString().value_or("")).elements())
        if (const auto record = element.asString()) records.push_back(*record);
    return records;
}

}  // namespace

ZkCloudManagerC* ZkCloudManagerC::getInstance() {
    return soleInstance<ZkCloudManagerC>([](void* at) { new (at) ZkCloudManagerC; });
}

void ZkCloudManagerC::signUp(const std::string& username, const std::string& password,
                             std::function<void(bool)> onDone) {
    ZkCloudSignUp(account(username, password), [onDone](const std::string& answer) {
        const bool ok = resultOf(Json::parse(answer));
        if (onDone) onDone(ok);
    });
}

void ZkCloudManagerC::logIn(const std::string& username, const std::string& password,
                            std::function<void(bool)> onDone) {
    // The callback holds this, so the manager has to live until the answer arrives.
    ZkCloudLogIn(account(username, password),
                 [this, onDone](const std::string& answer) { didFinishLoggingIn(answer, onDone); });
}

void ZkCloudManagerC::logIn(const std::string& attachedUserId, std::function<void(bool)> onDone) {
    ZkCloudLogInWithAttachedUserId(attachedUserId,
                                   [this, onDone](const std::string& answer) { didFinishLoggingIn(answer, onDone); });
}

void ZkCloudManagerC::didFinishLoggingIn(const std::string& answerText, const std::function<void(bool)>& onDone) {
    const Json answer = Json::parse(answerText);
    loggedIn = resultOf(answer);
    // A failed log-in puts an empty profile in place of the former one. After an answer
    // currentPlayer is therefore set either way, and only loggedIn tells whether it came from the
    // cloud.
    setCurrentPlayer(loggedIn ? playerOfRecord(answer["json"].asString().value_or("")).get()
                              : engine::make<GamePlayer>());
    // Called last, so that the receiver already sees the new state and player.
    if (onDone) onDone(loggedIn);
}

void ZkCloudManagerC::loadPlayer(const std::string& attachedUserId, std::function<void(GamePlayer*)> onDone) {
    ZkCloudGetPlayers(JsonObject().add("attachedUserId", attachedUserId).dump(), [onDone](const std::string& answer) {
        const std::vector<std::string> records = recordsOf(answer);
        if (!onDone) return;
        if (records.empty()) return onDone(nullptr);
        // Only the first record counts. The reference here keeps the player alive during the call;
        // a receiver that wants him longer must take a reference of its own.
        const engine::RefPtr<GamePlayer> found = playerOfRecord(records.front());
        onDone(found);
    });
}

void ZkCloudManagerC::loadPlayers(const std::vector<std::string>& usernames,
                                  std::function<void(const Players&)> onDone) {
    // There is one slot for the callback. A second request made before the first is answered
    // replaces it, and both answers then go to the newer receiver.
    playersCallback = std::move(onDone);
    if (!loggedIn || !currentPlayer) {
        // A copy is called, because the receiver may ask for players again and so replace the
        // member while it is still running.
        if (const auto callback = playersCallback) callback({});
        return;
    }
    // A request for the player alone needs no service: his profile is filled from the local game
    // state and handed over before this method returns.
    if (usernames.size() == 1 && usernames.front() == currentPlayer->getUsername()) {
        if (const auto callback = playersCallback) {
            CloudStorageManager::getInstance()->prepareLocalDataForPlayer(currentPlayer);
            callback({currentPlayer});
        }
        return;
    }
    JsonArray names;
    for (const std::string& name : usernames) names.add(name);
    ZkCloudGetPlayers(JsonObject().addRaw("username", names.dump()).dump(), [this](const std::string& answer) {
        Players players;
        for (const std::string& record : recordsOf(answer)) players.push_back(playerOfRecord(record));
        if (const auto callback = playersCallback) callback(players);
    });
}

void ZkCloudManagerC::saveCurrentPlayer() {
    if (!loggedIn || !currentPlayer) return;
    ZkCloudSaveCurrentPlayer(profile_json::cloudRecord(*currentPlayer));
}

void ZkCloudManagerC::saveChannelAccount(const std::string& accountId) {
    if (!loggedIn || !currentPlayer) return;
    // The local profile takes the id at once, without waiting for the service's answer.
    currentPlayer->setAttachedUserId(accountId);
    // Sends just the object's id and the new account id, not the whole record as saveCurrentPlayer
    // does.
    ZkCloudSaveCurrentPlayer(
        JsonObject().add("objectId", currentPlayer->getObjectId()).add("attachedUserId", accountId).dump());
}

void ZkCloudManagerC::setCurrentPlayer(GamePlayer* player) { currentPlayer = player; }

void ZkCloudManagerC::clearPlayerCaches() { ZkCloudClearPlayerCaches(); }

void ZkCloudManagerC::logOut() {
    ZkCloudLogOut();
    // The current player stays set after logging out, so loggedIn is what stops later saves.
    loggedIn = false;
}

std::string ZkCloudManagerC::getGameUserId() { return CloudStorageManager::getInstance()->getGameUserId(); }

std::string ZkCloudManagerC::getChannelAccount() { return channelView().playerId(); }

std::string ZkCloudManagerC::parseAccountId(const std::string& accountId) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = accountId.find('_', start)) != std::string::npos; start = at + 1)
        parts.push_back(accountId.substr(start, at - start));
    if (start < accountId.size()) parts.push_back(accountId.substr(start));
    // The last part is cut off: "a_b_c" gives "a_b", and "abc" gives an empty text. An underscore
    // at the very end adds no part, so "a_b_" gives "a".
    if (parts.size() < 2) return {};
    std::string joined = parts.front();
    for (std::size_t at = 1; at + 1 < parts.size(); ++at) joined += "_" + parts[at];
    return joined;
}
