#pragma once

#include <functional>
#include <vector>

#include "Layer/common/HomeWidgets.h"
#include "engine/scene/Node.h"
#include "managers/home/HomeManager.h"

namespace engine {
class Sprite;
}

/// A row of goods to deliver: toward the unlock, or for a construction task. It shows the goods and what is asked,
/// and its deliver button acts when tapped in the list's window.
class HomeDeliveryCell : public engine::Node {
public:
    bool init(const HomeUnlockDeliverData& record, std::function<void()> afterDelivery, engine::ScrollView* list);

    const HomeUnlockDeliverData& record() const { return record_; }
    /// Unfinished before finished, among those what can be delivered first, then by goods id.
    static bool comesBefore(const HomeDeliveryCell* a, const HomeDeliveryCell* b);

protected:
    virtual bool finished() const = 0;
    /// The two lines; the second says `lacking_`.
    virtual void drawTexts() = 0;
    virtual void deliver() = 0;
    /// The count that the goods' icon shows.
    virtual int iconCount(const GoodsData& goods) const;

    HomeUnlockDeliverData record_;
    std::function<void()> afterDelivery_;
    engine::ScrollView* list_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* deliverButton_ = nullptr;
    bool finished_ = false;
    bool lacking_ = false;
};

/// What the unlock and construction tabs share: the house's header and the list of deliveries, kept in place.
class HomeDeliveryScreen : public engine::Node {
public:
    bool init();
    /// Builds the list again, then what stands beside it, then the guide.
    void refreshView();
    virtual void checkGuide() = 0;

protected:
    /// The header's house: its level in the level table, its name and the description in the rectangle.
    virtual int shownLevel() const = 0;
    virtual std::string descriptionText() const = 0;
    virtual int listCaption() const = 0;
    virtual void decorateRectangle(engine::Sprite*) {}
    virtual std::vector<HomeUnlockDeliverData> records() const = 0;
    virtual HomeDeliveryCell* makeCell(const HomeUnlockDeliverData& record, engine::ScrollView* list) = 0;
    virtual void afterList(const std::vector<HomeDeliveryCell*>&) {}
    /// Removes the house's outside screen, which holds this tab.
    void closeOutside();

    std::vector<HomeDeliveryCell*> cells_;
    home::KeptList list_;
};

/// The deliveries that the house needs before it can be unlocked, and the unlock itself.
class UnlockHeroHomeLayer : public HomeDeliveryScreen {
public:
    static UnlockHeroHomeLayer* create();
    void checkGuide() override;

private:
    int shownLevel() const override { return 1; }
    std::string descriptionText() const override;
    int listCaption() const override;
    std::vector<HomeUnlockDeliverData> records() const override;
    HomeDeliveryCell* makeCell(const HomeUnlockDeliverData& record, engine::ScrollView* list) override;
    void afterList(const std::vector<HomeDeliveryCell*>& cells) override;
    void unlock();
};

class UnlockHeroHomeCell : public HomeDeliveryCell {
public:
    static UnlockHeroHomeCell* create(const HomeUnlockDeliverData& record, std::function<void()> afterDelivery,
                                      engine::ScrollView* list);

private:
    bool finished() const override { return record_.haveDeliverNum >= record_.needNum; }
    void drawTexts() override;
    void deliver() override;
};

/// The construction tab: the day's tasks, the house's experience and the paid raise to the next level.
class HomeBuildLayer : public HomeDeliveryScreen {
public:
    static HomeBuildLayer* create();
    void checkGuide() override;

private:
    int shownLevel() const override;
    std::string descriptionText() const override;
    int listCaption() const override;
    void decorateRectangle(engine::Sprite* rectangle) override;
    std::vector<HomeUnlockDeliverData> records() const override;
    HomeDeliveryCell* makeCell(const HomeUnlockDeliverData& record, engine::ScrollView* list) override;
    void afterList(const std::vector<HomeDeliveryCell*>& cells) override;
    void upgrade();
    void donate();

    engine::Node* container_ = nullptr;
    HomeUnlockDeliverData donation_;
};

class HomeBuildCell : public HomeDeliveryCell {
public:
    static HomeBuildCell* create(const HomeUnlockDeliverData& record, std::function<void()> afterDelivery,
                                 engine::ScrollView* list);

private:
    bool finished() const override { return record_.isFinish; }
    void drawTexts() override;
    void deliver() override;
    /// As many as the task asks for, which is what a delivery pays.
    int iconCount(const GoodsData&) const override { return record_.needNum; }
};
