#include "Layer/Doors.h"

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/BuffLayer.h"
#include "Layer/dungeon/DamageLayer.h"

namespace {

/// The message box, as the rules ask for it.
class MessageBox : public Notices {
public:
    Notice tell(std::string text, Answer onOk) override { return Notice(TipsLayer::tell(std::move(text), onOk)); }

    Notice ask(std::string text, Answer onYes, Answer onNo) override {
        return Notice(TipsLayer::ask(std::move(text), std::move(onYes), std::move(onNo)));
    }

    Notice showGoods(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onOk) override {
        TipsLayer* box = TipsLayer::createNewProductShotNotFull(std::move(goods), currencies, amounts, std::move(onOk));
        box->show();
        return Notice(box);
    }

    Notice showNoRoom(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onMakeRoom,
                      Answer onLeave) override {
        TipsLayer* box = TipsLayer::createNewProductShotFull(std::move(goods), currencies, amounts,
                                                             std::move(onMakeRoom), std::move(onLeave));
        box->show();
        return Notice(box);
    }

    void flutter(TipsFlutterType type, int value, int count, const std::string& text) override {
        TipsFlutterManager::getInstance()->addNormal(type, value, count, text);
    }

    void withdraw(engine::Node* box) override {
        if (auto* tips = dynamic_cast<TipsLayer*>(box))
            tips->exitTips();
        else
            Notices::withdraw(box);
    }
};

class RoleLooks : public RoleViews {
public:
    DamageNumbers* makeDamageNumbers() override { return DamageLayer::create(); }
    BuffRow* makeBuffRow(engine::Size size, BUFF_TYPE kind) override { return BuffLayer::create(size, kind); }
};

}  // namespace

void openDoors() {
    static MessageBox messageBox;
    static RoleLooks roleLooks;
    serveNotices(&messageBox);
    serveRoleViews(&roleLooks);
}
