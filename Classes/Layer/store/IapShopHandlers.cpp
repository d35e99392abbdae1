/*
 * Answers the store's events and closes the screen. listenToStore ties each event name to a
 * handler; a refresh rebuilds the open tab, while a granted pack is followed through
 * pendingRewardId, which is 0 when nothing is awaited. closeBagCallback posts the reward event
 * again for a pending id, so the same handler runs and calls grantOwed once more.
 */
#include "Layer/store/IapShopLayer.h"
#include "engine/input/Events.h"
#include "foundation/SoundController.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "managers/store/StorePack.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kFromTheTop = 999;

}  // namespace

void IapShopLayer::listenToStore() {
    listen("IAP_REFRESH_LAYER", [this](const Event& event) { onRefresh(static_cast<const int*>(event.payload)); });
    listen("IAP_WEB_PACKAGE_SENT_REWARD", [this](const Event& event) { onServerPackGranted(event.value<int>()); });
    listen("IAP_SENT_REWARD", [this](const Event& event) { onLocalPackGranted(event.value<int>()); });
    listen(PackGrants::kGrantedEvent, [this](const Event& event) {
        if (event.value<int>() == pendingRewardId) pendingRewardId = 0;
    });
}

void IapShopLayer::onRefresh(const int* value) {
    // No value or 0 redraws the open tab where it stands; 2, for one, opens the packs.
    if (!value || *value == 0) {
        dropScrollOffset = false;
    } else if (*value == kFromTheTop) {
        dropScrollOffset = true;
    } else {
        currentTab = *value;
        dropScrollOffset = false;
    }
    switch (currentTab) {
        case 3: switchTabToCrystal(); break;
        case 2: switchTabToPacks(); break;
        case 1: switchTabToIap(); break;
        default: break;
    }
    markFreePacks();
}

// The goods themselves are given by the pack grants, which outlive this screen and give each pack once however many
// stores are open; the screen only follows the grant, and asks for any that a full bag held back.

void IapShopLayer::onServerPackGranted(int id) {
    if (!GiftPackageManager::getInstance()->getPackageDataById(id)) return;
    // Set before grantOwed, so that a granted event raised during that call finds the id and
    // clears it.
    pendingRewardId = id;
    PackGrants::getInstance()->grantOwed();
    // Neither on offer nor owed means nothing is left to wait for, so closing the bag must not ask
    // again.
    if (PackGrants::getInstance()->offering() != id && PackGrants::owedCount() == 0) pendingRewardId = 0;
}

void IapShopLayer::onLocalPackGranted(int id) {
    if (!store::StorePack::local(id)) return;
    pendingRewardId = id;
    PackGrants::getInstance()->grantOwed();
    if (PackGrants::getInstance()->offering() != id && PackGrants::owedCount() == 0) pendingRewardId = 0;
}

void IapShopLayer::closeBagCallback() {
    if (pendingRewardId == 0) return;
    const bool local = store::StorePack::local(pendingRewardId).has_value();
    events::postValue(local ? "IAP_SENT_REWARD" : "IAP_WEB_PACKAGE_SENT_REWARD", pendingRewardId);
}

void IapShopLayer::close() {
    SoundController::PlaySoundWithType(kTapSound);
    GameController::getInstance()->setHttpRequestCallback(nullptr);
    if (closeCallback) closeCallback();
    // Last, as the store may be destroyed here and no member can be read afterwards.
    removeFromParent();
}
