#pragma once

#include <optional>

#include "Layer/common/ShownBalances.h"
#include "engine/scene/Layer.h"
#include "foundation/GameModes.h"
#include "net/web/MailEvents.h"

namespace engine {
class Label;
class MenuItem;
class Skeleton;
}  // namespace engine
class NotesTaskTolm;

// Custom events that the bar follows, beside those of the currencies.
inline constexpr char kTownsTaskEvent[] = "CHANGE_TOWNS_TASK_EVENT";
inline constexpr char kIconPromptEvent[] = "REFRESH_ICON_PROMPT";

/// The town's top left corner: the currencies, the free-gem video, the mail button and the mission strip.
class WealthStatusLayer : public engine::Layer {
public:
    /// The dream mode adds the row of dream crystals.
    using Type = TOLM_MODE;

    static WealthStatusLayer* create(Type type);
    bool init(Type type);
    ~WealthStatusLayer() override;
    /// The currencies' change events reach only a shown layer, and the town pays some before it shows.
    void onEnter() override;

    void setGold(int amount) { gold_.show(amount); }
    void setDiamond(int amount) { diamonds_.show(amount); }
    void setCoupon(int amount) { coupons_.show(amount); }
    void setDreamScore(int amount) { dreamCrystals_.show(amount); }
    void setType(Type type);

    /// Places the mail button and sets its marks.
    void chageMailPoint();
    void createNotesTask(bool foldAtOnce);
    NotesTaskTolm* getMissionStrip() const { return missionStrip_; }
    /// Hidden while a service screen is open, also when the strip is built anew meanwhile.
    void showMissionStrip(bool shown);

    /// Takes the prompt away, if there is one.
    void drawIconPrompt();
    /// Has the next purchase take the prompt away.
    void drawIconPromptCallBackLogic();

    void openVideoOfferWall();  ///< The game never calls it.
    void setVideoOfferWallButtonVisible(bool visible);
    void setHappyClubButtonVisible(bool visible);  ///< The game never calls it.

private:
    struct Row {
        engine::Node* banner = nullptr;
        engine::Label* number = nullptr;
        shown_balances::Balance balance{};

        void show(int amount) const;
        /// A balance read from the save, or nothing when it could not be read: the row then keeps what it showed.
        void showRead(std::optional<int> amount) const;
        float bottom() const;
    };

    Row addRow(const char* icon, float top, shown_balances::Balance balance);
    void showCurrencies();
    void openDiamondStore(engine::MenuItem* button);
    const Row& lowestRow() const { return type_ == TOLM_MODE_DREAM ? dreamCrystals_ : coupons_; }
    void createMailButton();

    void createFreeGem();
    void placeFreeGem();
    void offerFreeGems();
    /// The diamonds are paid even if the bar is gone by then.
    static void payFreeGems(engine::WeakRef<WealthStatusLayer> bar);

    Type type_ = TOLM_MODE_NORMAL;
    Row gold_, diamonds_, coupons_, dreamCrystals_;
    engine::Skeleton* freeGem_ = nullptr;
    engine::Node* mail_ = nullptr;
    engine::Node* rewardPin_ = nullptr;
    NotesTaskTolm* missionStrip_ = nullptr;
    bool missionStripShown_ = true;
    // Places for a hint at the store and for a second feature button; this edition fills neither.
    engine::Node* iconPrompt_ = nullptr;
    engine::Node* happyClubButton_ = nullptr;
};
