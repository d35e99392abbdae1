/*
 * Uploads the player's own profile when it has changed and would stand on a board.
 * saveCurrentPlayer goes through request, so filling and comparing wait for a log-in, whose answer
 * brings the tail scores; sendSave then registers the reply handler and sends. One upload is
 * tracked at a time, through saveKey.
 */
#include <algorithm>

#include "net/GamePlayer.h"
#include "net/NetServices.h"
#include "net/NetworkManager.h"

using namespace Orvane::Tolm::Msg;

GamePlayer* NetworkManager::getCurrentPlayer(bool renew) {
    if (renew || !currentPlayer) currentPlayer = engine::make<GamePlayer>();
    // Set on every call, since a log-in or a save can change userId; it is 0 while logged out.
    currentPlayer->playerId = userId;
    return currentPlayer;
}

void NetworkManager::pareparePlayerData(GamePlayer* player) { netServices().fillOwnProfile(player, !isUnavailable()); }

std::uint32_t NetworkManager::saveCurrentPlayer(std::function<void(StatusCode)> onDone) {
    cancelSaveCurrentPlayer();
    request([this, onDone = std::move(onDone)] {
        if (blackListed) return;
        GamePlayer* player = getCurrentPlayer(false);
        pareparePlayerData(player);
        if (!player->changed) return;
        // Only a profile that would stand on some board goes up.
        const bool onSomeBoard = std::ranges::any_of(tailScores, [player](const auto& tail) {
            // The score must beat the tail: with a tail of 500, 500 stays here and 501 goes up.
            return tail.second < static_cast<std::uint32_t>(player->getScore(tail.first));
        });
        if (onSomeBoard) sendSave(player, onDone);
    });
    return 0;
}

void NetworkManager::sendSave(GamePlayer* player, std::function<void(StatusCode)> onDone) {
    // The held reference keeps this profile alive until the answer, even if getCurrentPlayer(true)
    // replaces it meanwhile.
    saveKey = registerOnce(kSaveResult, [this, held = engine::RefPtr(player), onDone](const CPack& pack) {
        std::uint16_t code = 0;
        std::uint32_t savedAs = 0;
        StatusCode status = 0;
        if (Orvane::NetEngine::FieldReader(pack).u16(code).u32(savedAs).ok()) {
            status = code;
            userId = savedAs;
            // An answer that does not read may not have been a save: the next upload must send again.
            held->changed = false;
        }
        saveKey = 0;
        if (onDone) onDone(status);
        return Reply::Done;
    });
    saveCallback = onDone;

    PlayerDetail detail;
    fillDetailFromPlayer(player, detail);
    const std::size_t capacity = account.size() + detail.Length() + 6;
    // Limited before the cast, as a size of 70000 would otherwise wrap to 4464.
    CPack pack = g_packGc.Pull(static_cast<std::uint16_t>(std::min<std::size_t>(capacity, CPack::kMaxBody + 1)));
    if (!Orvane::NetEngine::FieldWriter(pack).text(account).u16(clientType).record(detail).ok())
        return g_packGc.Push(std::move(pack));
    pack.SetProto(kSaveCurrentPlayer);
    sendPacket(pack);
}

void NetworkManager::cancelSaveCurrentPlayer() {
    // The key is zeroed as it is used, so a second cancel unregisters nothing.
    if (saveKey != 0) msgMap.UnRegister(std::exchange(saveKey, 0));
    saveCallback = nullptr;
}
