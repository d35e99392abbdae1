#pragma once

#include <functional>
#include <memory>
#include <string>

/// Goods that the player has paid for at the server, held in the save until they are in the bag or he lets them go
/// on a full bag: the payment cannot come back, so a game that ends while he makes room offers them again with the
/// town.
class PaidRewards {
public:
    static PaidRewards* getInstance();

    /// Owes a reward text and offers it at once; `onDone` follows its grant or the player's choice to let it go,
    /// which is when it stops being owed.
    void oweAndOffer(const std::string& rewardText, std::function<void()> onDone);
    /// Offers the rewards still owed, one after another. Does nothing while one waits for room in the bag.
    void offerOwed();
    /// How many rewards are owed.
    static int owedCount();

    static constexpr char kTable[] = "paid_rewards_owed";

private:
    void offer(long long row, const std::string& rewardText, std::function<void()> onDone);

    /// Alive while the reward offered can still be answered: a question that went away with its answer never
    /// blocks the next offer.
    std::weak_ptr<void> offering_;
};
