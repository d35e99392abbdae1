#include "Layer/store/BillhintLayer.h"

#include "platform/PurchasePlatform.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"

using namespace engine;

namespace {

constexpr float kRecountInterval = 1;
/// Beside the wealth bar, clear of the missions and of the feature column, which grow downwards.
constexpr Vec2 kFromTopLeft{262, 48};

}  // namespace

BillhintLayer* BillhintLayer::create(std::function<void()> onRestore) {
    auto* hint = make<BillhintLayer>();
    hint->init(std::move(onRestore));
    return hint;
}

bool BillhintLayer::init(std::function<void()> onRestore) {
    onRestore_ = std::move(onRestore);
    loadSheets({"ui_billhint.plist"});
    button_ = place(this, pictureButton("ui_bill_hint.png", withTapSound([this] {
                                            refresh();
                                            if (count_ > 0 && onRestore_) onRestore_();
                                        })),
                    {kFromTopLeft.x, windowSize().height - kFromTopLeft.y - topInset()});
    Sprite* badge = place(button_, sprite("ui_bill_hint_count.png"), pointOn(button_, 0.85f, 0.85f));
    countLabel_ = place(badge, numberLabel("0", 0.7f), pointOn(badge, 0.5f, 0.5f));
    // Orders are finished and restored behind its back, by the store and by the platform.
    schedule("recount", kRecountInterval, [this](float) { refresh(); });
    refresh();
    return true;
}

void BillhintLayer::refresh() {
    count_ = purchases::unfinishedCount();
    countLabel_->setText(std::to_string(count_));
    button_->setVisible(count_ > 0);
}
