#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Served.h"

namespace engine {
class Node;
}
namespace sql {
class Commit;
}
class GoodsData;

/// The currencies that a box of goods can list, in the order of its row.
enum class TIPS_CURRENCY_TYPE {
    Gold = 0,
    Diamond = 1,
    OrdinaryMaterial = 2,
    SeniorMaterial = 3,
    Daily = 4,
    RuneScore = 5,
    UpgradeStone = 6,
    Voucher = 7,
    GoldCoin = 8,
    Ore = 9,
    Hammer = 10,
};

/// What a floating notice is about.
enum class TipsFlutterType { Gold = 0, Diamond = 1, Goods = 2, Buff = 3, Text = 4 };

/// A box that a rule put up. The box lasts as long as a handle holds it, even when it has closed.
class Notice {
public:
    Notice() = default;
    Notice(std::nullptr_t) {}
    explicit Notice(engine::Node* box);

    explicit operator bool() const { return box_ != nullptr; }
    /// Still on screen, waiting for an answer.
    bool showing() const;
    /// Takes the box down, if it still shows, without a sound or an answer, and lets go of it.
    void withdraw();
    void reset() { box_ = nullptr; }
    engine::Node* box() const { return box_; }

private:
    engine::RefPtr<engine::Node> box_;
};

/// The notices and questions that rules put to the player. The message box serves them once the application has
/// launched. Until then, and for rules that run without screens, nothing shows and every question is answered as if
/// it were closed: `tell` and the boxes of goods call their first handler, `ask` and a full bag their second.
class Notices {
public:
    using Answer = std::function<void()>;
    using Goods = std::vector<engine::RefPtr<GoodsData>>;
    using Currencies = std::vector<TIPS_CURRENCY_TYPE>;

    virtual ~Notices() = default;

    /// A centred text with one button.
    virtual Notice tell(std::string text, Answer onOk = {});
    /// A centred text with yes and no.
    virtual Notice ask(std::string text, Answer onYes, Answer onNo = {});
    /// The same, with the buttons "go" and "refuse".
    virtual Notice askToGo(std::string text, Answer onGo, Answer onRefuse = {});
    /// What the player has just received: goods, and amounts of currencies in the same order as their kinds.
    virtual Notice showGoods(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onOk = {});
    /// What does not fit into the bag. With `onLeave` the player may make room or leave it; without, only confirm.
    virtual Notice showNoRoom(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onMakeRoom,
                              Answer onLeave = {});
    /// A short notice that floats up through the middle of the window. `value` is the id of goods or of a buff,
    /// `count` an amount of gold or diamonds.
    virtual void flutter(TipsFlutterType type, int value, int count, const std::string& text = {});
    /// Closes a box of this server's without a sound or an answer.
    virtual void withdraw(engine::Node* box);
};

/// The registered server, or the silent one.
inline Notices& notices() { return Served<Notices>::get(); }
/// The message box registers itself here; null goes back to the silent server.
inline void serveNotices(Notices* server) { Served<Notices>::serve(server); }

inline void floatingTip(const std::string& text) { notices().flutter(TipsFlutterType::Text, 0, 0, text); }

// Telling the player that what he asked for did not happen, the one way every screen and rule says so. One refusal is
// told once: while its box stands no second box is put up, and the caller's `onOk` is kept to follow the player's OK
// of the box that stands; nor is it told again in the frame (the moment) in which it was told, when `onOk` follows at
// once. A commit carries which refusal it is; a tell without one tells the last that the save met.

/// Tells the player what a commit answered: nothing when it was kept (`onOk` follows at once), that it was not saved
/// (`tellNotSaved`) when the device refused it, and that the save cannot be used just now (`tellSaveHeld`) when
/// another program held it. While a catch-up (`CatchingUp`) is under way, a refusal is noted for it instead, and
/// `onOk` follows at once.
Notice tellRefused(sql::Commit why, Notices::Answer onOk = {});
/// Tells the player that what he just did could not be saved, and so did not happen. `onOk` follows the player's OK.
/// While a catch-up (`CatchingUp`) is under way, the refusal is noted for it instead, and `onOk` follows at once.
Notice tellNotSaved(Notices::Answer onOk = {});
/// Tells the player that another program is using the save just now, so that what he asked for was refused before
/// anything changed (an operation's `Unreadable`, a commit `Held`), and that he may try again in a moment; the one
/// way the game says that the save cannot be used just now.
Notice tellSaveHeld(Notices::Answer onOk = {});

/// While one lives, the game brings what it keeps up to date on its own, as on the way into the town (its task lists,
/// packs, pass and buffs). The player asked for none of it and cannot try any of it again, so the save's refusals are
/// not told one by one: `tellNotSaved` and `tellRefused` note them, and `tellCatchUpNotSaved` tells them once, when the
/// town stands.
class CatchingUp {
public:
    CatchingUp();
    CatchingUp(const CatchingUp&) = delete;
    CatchingUp& operator=(const CatchingUp&) = delete;
    ~CatchingUp();
};
/// Tells the player once that what the game brought up to date could not be saved and is tried again at the next
/// start, when the save refused any of it since the last telling; otherwise shows nothing.
Notice tellCatchUpNotSaved();
