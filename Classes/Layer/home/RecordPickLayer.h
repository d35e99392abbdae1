#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "Layer/home/RecordCells.h"

/// A row of the picker: a track offered for the place.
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
    const std::shared_ptr<RecordData>& track() const { return record_; }

private:
    void tapped(engine::Vec2 world) override;

    BeforeSelect beforeSelect_;
    engine::Sprite* mark_ = nullptr;
    bool selected_ = false;
};

/// The choice of one place's track among the unlocked ones offered for it, or none.
class RecordPickLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static RecordPickLayer* create(std::shared_ptr<RecordData> place, std::function<void()> onDone);
    bool init(std::shared_ptr<RecordData> place, std::function<void()> onDone);
    void showView();
    void onKeyReleased(engine::Key key) override;

private:
    void confirm();
    /// Closes without a choice, silencing the track on trial.
    void cancel();

    std::shared_ptr<RecordData> place_;
    std::function<void()> onDone_;
    engine::Sprite* panel_ = nullptr;
    engine::Node* page_ = nullptr;
    std::vector<RecordPickCell*> rows_;
    RecordPickCell* noneRow_ = nullptr;
};
