#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class NotesTaskEntity;

/// The three cards of the block missions, with their rewards and their collect and remove buttons.
class NotesTaskLayer : public engine::Layer {
public:
    static NotesTaskLayer* NotesTaskLayerCreate(std::function<void()> callback);  ///< The game never calls it.

    bool initCreate(std::function<void()> callback);  ///< The game never calls it.
    void addPanelCell();                              ///< The game never calls it.
    /// A card has gone: the list is built again.
    void addNewPanelCell(int slot);  ///< The game never calls it.
    void getBtnCall() {}             ///< The game never calls it.

private:
    std::function<void()> callback_;
    bool firstBuild_ = true;
};

/// Orders missions by ascending id. The game never calls it.
bool my_cmp(const NotesTaskEntity* a, const NotesTaskEntity* b);

/// One card of the block missions.
class NotesTaskCellLayer : public engine::Layer {
public:
    using CardCallback = std::function<void(int slot)>;

    /// The game never calls it.
    static NotesTaskCellLayer* createPage(int slot, NotesTaskEntity* mission, CardCallback callback);
    /// The game never calls it.
    static NotesTaskCellLayer* createAdd(int slot, NotesTaskEntity* mission, CardCallback callback);
    ~NotesTaskCellLayer() override;

    bool createContent(int slot, NotesTaskEntity* mission, CardCallback callback);  ///< The game never calls it.
    static int taskType(const NotesTaskEntity* mission);                            ///< The game never calls it.
    void createRefreshBtn(int state);                                               ///< The game never calls it.
    void refreshVisible();                                                          ///< The game never calls it.
    void getCall();                                                                 ///< The game never calls it.
    void getSuccess();                                                              ///< The game never calls it.
    void removeTaskCell();                                                          ///< The game never calls it.
    void getRemoveTask();                                                           ///< The game never calls it.
    void getCallTest();                                                             ///< The game never calls it.

    engine::Node* card() const { return card_; }  ///< The game never calls it.

private:
    /// Moves the card away, then runs `then` and clears it.
    void leave(std::function<void()> then);

    int slot_ = 0;
    /// The mission by its id: a read-back of the save makes its record anew while the card stands.
    int missionId_ = 0;
    CardCallback callback_;
    engine::Node* card_ = nullptr;
    engine::Sprite* textBanner_ = nullptr;
    engine::Sprite* rewardBanner_ = nullptr;
    engine::Menu* collectMenu_ = nullptr;
};
