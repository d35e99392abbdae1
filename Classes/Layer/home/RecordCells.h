#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "managers/home/RecordManager.h"

namespace engine {
class Sprite;
}

/// What the record player's pages and its picker draw alike.
namespace record_looks {

inline constexpr engine::Color kPaperInk{50, 36, 5};

RecordManager& player();
void loadRecordSheets();
void unloadRecordSheets();
/// A place or track without a cover shows the sign to add one.
engine::Sprite* coverOf(const RecordData& record);

}  // namespace record_looks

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
    /// The disc at the height `y`, with its cover, the pick arm and the play button.
    void placeDisc(float y, engine::Vec2 pickCorner);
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
