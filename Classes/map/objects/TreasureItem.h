#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "foundation/Notices.h"
#include "foundation/ScreenListeners.h"
#include "map/model/MapTypes.h"
#include "map/objects/FloorFigure.h"

class GoodsData;

namespace engine {
class Sprite;
}

/// Loot that lies on a floor or drops out of something. Drops and prizes have no picture and are opened at once.
class TreasureItem : public FloorFigure, public BagRootLayerListener {
public:
    // The kinds are the occupant types Chest, Gold, Crystal and DreamEssence, and these three (TreasureItem.cpp).
    static constexpr OccupyType kMonsterDrop = OccupyType::Monster;
    static constexpr OccupyType kEventChest = OccupyType::EventDialogue;
    static constexpr OccupyType kWallLoot{20000};

    /// The `eventResultKind` of the chest that an event monster leaves.
    static constexpr int kMonsterAward = 16;
    /// The `eventResultKind` of a prize of equipment, the only one that luck improves.
    static constexpr int kEquipmentAward = 33;
    /// The object id of the chest that opens for diamonds.
    static constexpr int kPaidChestId = 2006;

    static TreasureItem* create();

    // Its look (TreasureItem.cpp).
    virtual void initShow(bool opened);
    /// Jumps to the opened pose.
    void openAnim();
    void setColor(engine::Color color) override;
    /// Lets a goods' icon rise for so many seconds and then fly to the hero.
    void showingIcon(engine::Sprite* icon, float seconds);
    void threadFlyToPocket(float);

    // Opening it (TreasureItemOpening.cpp).
    /// The callback learns true when goods went into the bag and false when a paid chest was declined; otherwise it
    /// is not called. An opened chest does nothing, but for a paid chest whose goods still wait on it for room in the
    /// bag: it offers them again.
    void openIt(std::function<void(bool)> callback);
    /// Opens it without asking for a price.
    void doOpenItFunc();
    /// Advances the tasks that ask for opened chests.
    void countForTasks();
    /// True when nothing was added.
    bool addGoodsToBagIfNotFull();
    void closeBagCallback() override;
    bool isOpened() const { return opened_; }

    int getPrizePoolPlistID() const { return prizePoolId_; }  ///< The game never calls it.
    void setPrizePoolPlistID(int poolId) { prizePoolId_ = poolId; }
    int getImgAnimation() const { return pictureId_; }  ///< The game never calls it.
    void setImgAnimation(int pictureId) { pictureId_ = pictureId; }

    OccupyType kind = OccupyType::None;
    int objectID = 0;
    engine::Vec2 coordinate;
    int coinMin = 0;
    int coinMax = 0;
    int eventResultKind = 0;
    int index = 0;  ///< its place in the run's list

private:
    /// Which of the five crystals or dream essences it is.
    int pickupType() const;
    void addCover(const char* stem, const std::string& skin);
    void playOpening(const char* clip);
    void animateSkeletons(bool animating) override;
    /// Counts the achievement and plays the sound.
    /// Its sound, and unless `counted` is false its achievement, which `countOpening` then counts.
    void announceOpening(bool counted = true) const;
    void countOpening() const;

    void askForPrice();
    void payAndOpen(int price);
    /// Takes a paid chest's price, marks it opened and brings `goods` into the bag, or keeps `owed` waiting on its cell
    /// when the bag has no room for them, or lets the goods go when there are none, in one commit of the run. What the
    /// save refused leaves the chest closed, as the save holds it.
    void keepPaidOpening(engine::RefPtr<GoodsData> goods, engine::RefPtr<GoodsData> owed = nullptr);
    /// The goods that a paid chest drew and still owes, kept on its cell in the save; none once they are in the bag or
    /// let go.
    int owedGoodsId() const;
    /// The goods owed and the seed that they are made from.
    std::pair<int, std::uint32_t> owedGoods() const;
    /// Brings the goods owed into the bag, or lets them go when there are none, with the end of the debt in one
    /// commit of the run. False when the save refused it: the player is told, and the chest still owes them.
    [[nodiscard]] bool settleOwedGoods(engine::RefPtr<GoodsData> goods);
    /// The full bag's question about the goods; always true, as nothing was added.
    bool askForRoom();
    /// The chest as the save holds it: closed, to be opened again, its goods and their questions gone.
    void closeAgain();
    void openChest();
    void takePickup();
    int roll(bool countLuck) const;
    int rollWingsBox() const;
    void loadIconSheets() const;
    /// Makes the goods, a paid chest's from `seed` or a new one, and offers them to the bag.
    void handOut(int goodsId, std::optional<std::uint32_t> seed = std::nullopt);

    bool opened_ = false;
    int prizePoolId_ = 0;
    int pictureId_ = 0;
    std::function<void(bool)> callback_;
    /// Held from the roll until the bag takes it or the player discards it.
    engine::RefPtr<GoodsData> goods_;
    /// The question of a full bag, while it waits for the player.
    Notice noRoom_;
    /// The price of a paid chest opened, from the question until the commit that keeps it with the opening: at once
    /// when the goods fit into the bag or there are none, else once the player has made room for them or let them go.
    /// A chest that asks nothing is opened the same way, for a price of 0.
    std::optional<int> priceDue_;
    /// What a paid chest's goods were made from, kept with them while they are owed.
    std::uint32_t makingSeed_ = 0;
    /// The half of a crystal's or an essence's burst that is drawn over the hero.
    engine::WeakRef<engine::Skeleton> cover_;
    engine::RefPtr<engine::Sprite> flyingIcon_;
    float flightSpeed_ = 5;
};
