#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/GoodsTypes.h"
#include "foundation/Notices.h"
#include "foundation/ScreenListeners.h"
#include "state/OwedGoodsRecord.h"

class Struct_OrvaneReward;

/// The queue of rewards, which hands the goods owed to the player over one after another: those of a bundle (a gift
/// code, a mail, a plot's result, a catch, an analysis), goods paid for, and whatever a service credited. What is owed
/// is kept in the save (`state/OwedGoodsRecord.h`) until it is in the bag or the player lets it go on a full bag, so
/// that a game that ends while he makes room offers it again. Each hand-over is one commit with the end of the debt;
/// it is shown only once it is kept, and a commit that fails tells the player and leaves the game as it was.
class OwedGoods final : public BagRootLayerListener {
public:
    /// How the hand-over of a row ended. NotSaved: the device did not keep its commit; Held: another program held the
    /// save against it; Unreadable: the save could not be read as it opened, which is told there.
    enum class [[nodiscard]] HandOver{Given, NoRoom, NotSaved, Held, Unreadable};

    static OwedGoods* getInstance();

    /// Grants the bundle's currencies and owes its goods in one commit, then offers the goods when their turn comes.
    /// False when that could not be saved; the player has been told, and nothing is granted. `alsoWrite` writes what
    /// the caller keeps with the grant, in the same commit; its false gives up the whole.
    [[nodiscard]] bool addOrvaneRewards(Struct_OrvaneReward* bundle, owed::Source source = owed::Source::Bundle,
                                        const std::function<bool()>& alsoWrite = {});
    /// The same within an operation that commits it, as a plot's result: nothing is told or offered here. Answers the
    /// row owed, 0 when it could not be written. Once the operation's commit held, `offerOwed` offers the goods; when
    /// it did not, `forgetUnkept` forgets the row.
    [[nodiscard]] long long oweBundle(Struct_OrvaneReward* bundle, owed::Source source = owed::Source::Bundle);
    void forgetUnkept(long long row);
    /// The same for a bundle that a service gives for the request `askedId` (`owed::ask`), in the commit that ends the
    /// request. False when it could not be saved: the request stays asked, to be asked again. A request that is no
    /// longer asked (credited before) grants nothing again and answers true.
    [[nodiscard]] bool creditBundle(const std::string& askedId, Struct_OrvaneReward* bundle);
    /// The service confirmed the requests `askedIds`: what they asked for (their reward texts) is owed from now on as
    /// one reward, to be offered with the rest. As `creditBundle` when it cannot be saved; those credited before are
    /// passed over.
    [[nodiscard]] bool creditAsked(const std::vector<std::string>& askedIds);
    /// Owes a reward text and offers it in its turn; `onDone` follows its grant or the player's choice to let it go.
    /// False when it could not be saved; the player has been told.
    [[nodiscard]] bool oweAndOffer(owed::Source source, const std::string& rewardText,
                                   std::function<void()> onDone = {});
    /// Offers what is owed, one after another, from the oldest. Does nothing while one waits for the player.
    void offerOwed();
    /// The same, `onDone` following the hand-over of the row or the player's choice to let it go; at once when the
    /// row owes nothing. While the save cannot tell what the row owes, the player is told, and the row stays owed with
    /// `onDone` for the next offer.
    void offerWith(long long row, std::function<void()> onDone);
    /// Goods owed, of every source but the wheel's.
    static int owedCount();
    /// Runs inside the commit that hands over a row of the source, with the row: what the source marks as given goes
    /// into the save together with the goods.
    void onHandOver(owed::Source source, std::function<void(const owed::Entry&)> hook);
    /// The row being offered, or waiting for the bag to close; none when no offer is open.
    std::optional<owed::Entry> offering() const;
    /// Forgets what it holds in memory, a question left open included, as a game that ends does; the save keeps the
    /// rest.
    void forget();
    void closeBagCallback() override;

private:
    /// The bundles that wait, in the order they came, the first being the one in progress: the save's rows of goods
    /// owed, read and written there at each use. It holds none of its own, so that what it answers is what a restart
    /// finds.
    class Queue {
    public:
        /// Appends what a bundle still owes, inside the caller's transaction. Its row, or 0 when the save did not keep
        /// it.
        [[nodiscard]] long long append(owed::Source source, const std::string& rewardText,
                                       const std::string& detail = {}) const;
        /// The bundle leaves the queue, its goods in the bag or let go; inside the caller's transaction.
        [[nodiscard]] bool remove(long long row) const;
        std::vector<owed::Entry> bundles() const;
        /// The same for an offer that decides on them: nothing when the save could not be read just now.
        std::optional<std::vector<owed::Entry>> knownBundles() const;
        int size() const;
    };

    /// What the dialog lists for a row made in this process: its very goods, and the currencies granted with them.
    struct Shown {
        GoodsList goods;
        std::vector<int> amounts;
    };

    OwedGoods() = default;
    /// Offers the oldest row that the player has not let go in this offer's round. While the save cannot tell what is
    /// owed, the player is told when he asked for the offer (`told`); after a hand-over or a letting go, whose end he
    /// has seen, the rest waits silently for the next offer.
    void offerNext(bool told = true);
    /// Hands over what the row owes when it fits the bag, or asks the player to make room or let it go.
    void checkBagIsFull(const owed::Entry& entry);
    /// Grants what the row owes and ends its debt in one commit, when its goods fit the bag. Nothing changes when they
    /// do not, nor when the save could not be read just now or did not keep it.
    HandOver handOver(const owed::Entry& entry, const GoodsList& goods, const std::vector<int>& amounts);
    void letGo(const owed::Entry& entry);
    void finished(long long row);
    void openBag();
    /// Writes down what `bundle` gives: currencies granted, goods owed; inside the caller's transaction. Answers the
    /// row that owes the goods, or 0 when the save did not take it.
    [[nodiscard]] long long takeBundle(Struct_OrvaneReward& bundle, owed::Source source);

    Queue rewardQueue;
    std::map<long long, Shown> shown_;
    std::map<long long, std::function<void()>> onDone_;
    std::map<owed::Source, std::function<void(const owed::Entry&)>> onHandOver_;
    /// Rows of packs that the player let go on a full bag: paid for with money, they stay owed, and are offered again
    /// only when the next offer is asked for.
    std::set<long long> declined_;
    std::optional<owed::Entry> currentReward;
    /// Rows owed since the game started, which alone are offered during a run.
    std::set<long long> madeInThisGame_;
    /// Alive while the row offered can still be answered: a dialog that went away with its scene, unanswered, leaves
    /// the next offer free.
    std::weak_ptr<void> offering_;
    /// The row whose goods wait for the bag to close, and the life of its offer meanwhile.
    long long waitingForRoom_ = 0;
    std::shared_ptr<void> waitingOffer_;
};
