#pragma once

#include <functional>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/ui/ScrollView.h"
#include "managers/home/RecordManager.h"

class Button;
namespace engine {
class Sprite;
}

/// What the cells of the record player share: the tap that claims a touch only within the list's window, and the
/// preview of the cell's track.
class RecordCell : public engine::Node {
public:
    using BeforePreview = std::function<void(RecordCell*)>;

    /// The list's window in the world, or the whole window for a cell without a list.
    engine::Rect getClickRect() const;
    /// Previews the track once; its end by itself resets the look.
    virtual void playSound();
    virtual void stopSound();
    /// The play or stop button and the turning cover, while the cell can be previewed.
    virtual void updateChangeView();
    bool isPlaying() const { return playing_; }
    const RecordData& record() const { return *record_; }

protected:
    /// Holds the cell's record and list, and takes the size of its background picture, centred under it.
    void setUp(std::shared_ptr<RecordData> record, engine::ScrollView* list, const char* background);
    void listenForTaps();
    virtual void tapped(engine::Vec2 world) = 0;
    virtual bool canPreview() const { return false; }

    std::shared_ptr<RecordData> record_;
    BeforePreview beforePreview_;
    engine::WeakRef<engine::ScrollView> list_;
    bool playing_ = false;
    engine::Sprite* cover_ = nullptr;
    engine::Sprite* playButton_ = nullptr;
};

/// A place of the set-up page, with its chosen track.
class RecordSetUpCell : public RecordCell {
public:
    static RecordSetUpCell* create(std::shared_ptr<RecordData> place, BeforePreview beforePreview,
                                   engine::ScrollView* list);
    bool init(std::shared_ptr<RecordData> place, BeforePreview beforePreview, engine::ScrollView* list);
    void openRecordListLayer();

private:
    void tapped(engine::Vec2 world) override;
    bool canPreview() const override { return !record_->image.empty(); }

    engine::Sprite* listButton_ = nullptr;
};

/// A track of the list page: unlocked, to preview, or locked, with its condition.
class RecordListCell : public RecordCell {
public:
    static RecordListCell* create(std::shared_ptr<RecordData> track, BeforePreview beforePreview,
                                  engine::ScrollView* list);
    bool init(std::shared_ptr<RecordData> track, BeforePreview beforePreview, engine::ScrollView* list);

private:
    void tapped(engine::Vec2 world) override;
    bool canPreview() const override { return record_->unlocked; }
};

/// The record player: one tab of the places and their tracks, one of all the tracks. Its place's music is silent
/// while it is open, and starts again with its chosen track when it closes.
class RecordLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static RecordLayer* create();
    bool init();
    ~RecordLayer() override;

    void switchTabToFirstPage();
    void switchTabToSecondPage();
    void switchTabToType();
    void refreshFirstPage();
    void refreshSecondPage();
    void onKeyReleased(engine::Key key) override;

    int currentTab = 1;

private:
    void close();

    engine::Sprite* panel_ = nullptr;
    Button* setUpTab_ = nullptr;
    Button* listTab_ = nullptr;
    engine::Node* page_ = nullptr;
    std::vector<RecordSetUpCell*> slots_;
    std::vector<RecordListCell*> tracks_;
};

class RecordPickCell;

/// The choice of one place's track among the unlocked ones offered for it, or none.
class RecordPickLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static RecordPickLayer* create(std::shared_ptr<RecordData> place, std::function<void()> onDone);
    bool init(std::shared_ptr<RecordData> place, std::function<void()> onDone);
    void showView();

private:
    void confirm();

    std::shared_ptr<RecordData> place_;
    std::function<void()> onDone_;
    engine::Sprite* panel_ = nullptr;
    engine::Node* page_ = nullptr;
    std::vector<RecordPickCell*> rows_;
    RecordPickCell* noneRow_ = nullptr;
};

class RecordPickCell : public RecordCell {
public:
    using BeforeSelect = std::function<void(RecordPickCell*)>;
    /// Without a track it is the row of silence.
    static RecordPickCell* create(const RecordData& place, std::shared_ptr<RecordData> track, BeforeSelect beforeSelect,
                                  engine::ScrollView* list);
    bool init(const RecordData& place, std::shared_ptr<RecordData> track, BeforeSelect beforeSelect,
              engine::ScrollView* list);
    void playSound() override;
    void stopSound() override;
    void updateChangeView() override;
    bool isSelected() const { return selected_; }
    bool isNoneRow() const { return !record_; }
    const std::shared_ptr<RecordData>& track() const { return record_; }

private:
    void tapped(engine::Vec2 world) override;

    BeforeSelect beforeSelect_;
    engine::Sprite* mark_ = nullptr;
    bool selected_ = false;
};
