#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine
class NotesTaskEntity;

/// The fold-out strip of what the player is working on: the current tasks, then the open tasks of the town's NPCs.
/// Its title opens the notice board. In the dungeon it folds away during fights.
class NotesTaskTolm : public engine::Node, public engine::ScrollViewDelegate {
public:
    static NotesTaskTolm* create();

    NotesTaskTolm();
    void refreshNewTask();
    /// Folds the strip away until `endFight`, unless the player folded it already.
    void startFight();
    void endFight();
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    void pullAnimation();
    void pushAnimation();
    void taskTolmShow();

    /// Adds a row for each block mission.
    void addTaskItem();  ///< The game never calls it.
    /// Refills the rows that show this block mission.
    void taskTolmUpdate(NotesTaskEntity* mission);

    bool isOpen() const { return open; }
    /// The lower edge of the unfolded panel, in the parent's space, whether the strip is open now or not.
    float unfoldedBottom() const;
    bool isFoldedForFight() const { return fightFold; }

private:
    /// The row's height: its wrapped description's lines. A town folk's status, a word, is held to its column
    /// (`fitStatus`); a task's progress keeps its size.
    float addRow(engine::Node* content, const std::string& text, const std::string& status, float y,
                 engine::Color descriptionColor, bool fitStatus);
    /// Each adds its rows below `y` and answers the height reached.
    float addTaskRows(float y);
    float addNpcTaskRows(float y);
    /// Draws the strip again once the save can tell the town folk's tasks, as once another program has let it go.
    void drawAgainOnceTold();
    /// Sizes the list and the panel to the rows, keeping the place the player had scrolled to if it still fits.
    void fitList(float total);
    void setFoldPicture(bool folded);
    engine::Rect foldArea() const;
    engine::Rect noticeArea() const;

    bool open = true;
    bool fightFold = false;
    engine::Sprite* titleBar = nullptr;
    engine::Node* panel = nullptr;
    engine::NineSlice* panelBackground = nullptr;
    engine::Sprite* divider = nullptr;
    engine::Sprite* foldButton = nullptr;
    engine::Sprite* magnifier = nullptr;
    engine::Label* title = nullptr;
    float titleHeight = 44;
    engine::ScrollView* listView = nullptr;
    engine::Node* listContent = nullptr;
    engine::Vec2 savedOffset{0, 1};
    std::vector<engine::Node*> blockMissionRows;
    /// The town folk's rows as the save last told them while this strip shows, which stand while it cannot be read.
    struct NpcRow {
        std::string text, status;
        bool done = false;
    };
    std::optional<std::vector<NpcRow>> npcRowsLastTold;
    int extraLines = 0;
};

/// A row of the strip that shows one block mission.
class NotesTaskTolmCell : public engine::Layer {
public:
    static NotesTaskTolmCell* create();
    bool init() { return initData(); }
    bool initData();  ///< The game never calls it.
    void NotesTaskTolmCellItem(NotesTaskEntity* mission, bool open);

    int missionId = 0;
    bool done = false;
    engine::Label* description = nullptr;
    engine::Label* status = nullptr;
};
