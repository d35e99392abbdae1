/*
 * Builds the row of reward cards for an open mail and hands it to the mail manager's side through
 * the MailRewardsView interface. Currencies are drawn as soon as they are met, while other goods
 * are set aside and drawn after them. A shared slot count gives each card its place and the row
 * its width.
 */
#include "Layer/mail/MailRewardRow.h"

#include "Layer/goods/GoodsView.h"
#include "Layer/goods/RewardCell.h"
#include "net/web/MailRewardsView.h"
#include "state/RewardCurrencies.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

struct CurrencyCard {
    int id;
    const char* icon;
    float scale;
};

/// The currencies that a mail shows as cards; the other reward ids show as goods.
constexpr CurrencyCard kCurrencyCards[] = {
    {rewardId::kGold, "symbol_gaming_money.png", 1},
    {rewardId::kDiamonds, "symbol_gaming_diamond.png", 1},
    {rewardId::kEndlessScore, "symbol_gaming_daily.png", 1},
    {rewardId::kOrdinaryMaterial, "symbol_gaming_ordinary.png", 1},
    {rewardId::kSeniorMaterial, "symbol_gaming_senior.png", 1},
    {rewardId::kRunesScore, "icon_9023_rune.png", 0.6f},
    {rewardId::kPetBooks, "icon_9029_pets.png", 0.62f},
};
/// Cards overlap by this much.
constexpr float kOverlap = 5;
// The 88 points of a slot less the overlap of 5.
constexpr float kGoodsStep = 83;

const CurrencyCard* cardOf(int id) {
    const auto* found = std::ranges::find(kCurrencyCards, id, &CurrencyCard::id);
    return found == std::end(kCurrencyCards) ? nullptr : found;
}

/// The row of reward cards under an open mail, currencies first.
Node* rewardRowOf(const std::vector<MailRewardData>& rewards) {
    loadGoodsSheets();
    Node* row = Node::create();
    int slots = 0;
    // Points into `rewards`, which outlives this list, so no reward is copied.
    std::vector<const MailRewardData*> goods;
    for (const MailRewardData& reward : rewards) {
        const CurrencyCard* currency = cardOf(reward.id);
        if (!currency) {
            goods.push_back(&reward);
            continue;
        }
        // A currency has no goods cell: its card is a quality box with the icon in the middle and
        // the amount at the lower right.
        Sprite* card = sprite("box_quality_3.png");
        const float width = widthOf(card), height = heightOf(card);
        place(row, card, {width / 2 + slots * (width - kOverlap), height / 2});
        placeCentred(card, scaled(sprite(currency->icon), currency->scale));
        place(card, numberLabel(std::to_string(reward.num), 0.7f), {width - 11, 11}, anchor::kBottomRight, 20);
        ++slots;
    }
    for (const MailRewardData* reward : goods) {
        GoodsView* cell = rewardCell(reward->id, reward->num);
        // A reward without a cell takes no slot, so the next one closes the gap.
        if (!cell) continue;
        // After two currencies the first goods cell is centred at 2 * 83 + 44 = 210.
        place(row, cell, {slots * kGoodsStep + 44, 44});
        ++slots;
    }
    // Three slots make 3 * 88 - 2 * 5 = 254 points. The open mail centres the row by this size.
    row->setContentSize({88.0f * slots - kOverlap * (slots - 1), 88});
    return row;
}

class MailRewardRows : public MailRewardsView {
public:
    Node* rewardRow(const std::vector<MailRewardData>& rewards) override { return rewardRowOf(rewards); }
};

}  // namespace

void serveMailRewardRows() {
    // Static because its address is handed over and must stay valid after this function returns. A
    // second call serves the same object.
    static MailRewardRows rows;
    serveMailRewardsView(&rows);
}
