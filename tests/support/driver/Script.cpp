/*
 * Plays a driver script against the running game: runScript reads a line, Player looks its first
 * word up in a table, and the method found there acts on the Driver and reports back. A Failure
 * carries the outcome throughout: empty means success, and a text ends the script. The small
 * parsers at the top refuse half-read arguments, so a mistyped command fails rather than doing
 * something near to it. Commands run in the order of the script on one Driver, so each starts from
 * the state that the one before it left. Several finish with a step, so that the next command
 * meets the game after a frame.
 */
#include "tests/support/driver/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

#include "Layer/account/CardBindingLayer.h"
#include "Layer/account/ChannelMainScene.h"
#include "Layer/account/DravestMainScene.h"
#include "Layer/account/PhoneBindingLayer.h"
#include "Layer/account/RIRUSignInLayer.h"
#include "Layer/account/UCMainScene.h"
#include "Layer/debug/ClipLightLayer.h"
#include "Layer/debug/GameManagerLayer.h"
#include "Layer/debug/NewTestHelperLayer.h"
#include "Layer/debug/TestHelperUILayer.h"
#include "Layer/dungeon/GameLayer.h"
#include "debug/TestHelper.h"
#include "desktop/StandInKits.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "map/model/FloorCodes.h"
#include "platform/AndroidAccountManager.h"
#include "platform/DravestSDKUtil.h"
#include "tests/support/driver/Boards.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Moments.h"
#include "tests/support/driver/Screens.h"
#include "tests/support/driver/Setups.h"
#include "tests/support/driver/Stairs.h"
#include "tests/support/driver/Veteran.h"
#include "widgets/Builders.h"

// A raw string, so line breaks and indents come out as they stand here. It is not tied to the
// table in Player::play: a new command or argument has to be written in both places.
const char kScriptHelp[] = R"(Commands, one a line on standard input:
  wait SECONDS           let virtual time pass
  until NAME [SECONDS]   wait for NAME to show (20 s at most)
  tap NAME | tap X Y     touch and lift
  drag X1 Y1 X2 Y2 [SECONDS]
                         touch, move in a straight line for SECONDS (0.3), rest and lift
  press X Y | lift       put a finger down and keep it there, or lift it
  back                   the Back key
  type TEXT              fill the edit box and press return
  tree                   print what is shown, with [x y widthxheight]
  shot FILE.png          save a picture
  monkey SECONDS         play at random; fails when input stays locked
  veteran                first on a new save: go to the town with everything unlocked, money and a full bag
  descend MODE FLOOR     from the town straight to a floor; modes are 1 normal, 2 dream, 3 endless, the daily dungeon
  stairs [COUNT]         leave by the stairs, going down through any reward choice, COUNT floors (1)
  clock                  print the time
  clock +SPAN | clock DATE [HH:MM[:SS]]
                         move the clock on, or to a moment, without playing the time between
  away SPAN              go to the background, let SPAN pass and come back
  debug menus            on the dungeon screen: build the developers' debug menu and test tools button
  debug cheats | settings | console | light
                         open the cheat panel, the test settings or the operators' console over the scene, or show
                         the light try-out
  open leaderboard | open dream leaderboard
                         put an online leaderboard over the running scene, as nothing in the game does
  open SCREEN [KIND]     put on an account screen that the game opens only for a channel's build, or not at all:
                         CardBindingLayer, PhoneBindingLayer, IOSPhoneBindingLayer, RIRUSignInLayer over the scene;
                         AndroidMainScene, DravestMainScene, TencentMainScene KIND, UCMainScene or a channel's scene
                         (QIKMainScene, BaiduMainScene, ...) in its place, as the platform part would
  open DiscoveryLayer    put the more-games page over the scene
  open NotesTaskLayer    put the block missions' three cards over the scene
  open ToolPackageLayer ID | open ToolPackageSelectLayer ID
                         put three packages of that ID in the bag and open them, on to the choice of contents
  open TotalLayer        on the dungeon screen: the run's summary alone, as a return to town by the portal brings it,
                         without a hired explorer's find
  set diamonds COUNT | set coupons COUNT | set catches COUNT
                         give the diamonds or the web service's coupons that many, as spending or buying them would,
                         or the town pond that many catches today
  meet EVENT             on the dungeon screen: put the floor event beside the hero and step into it
  meet relic | merchant | explorer | enchanter | golden toucher
                         on the dungeon screen: put that character beside the hero and step into it
  fall                   on the dungeon screen: step into a foe that the hero cannot beat and fight until he falls
SPAN is like 45s, 15m, 2h, 3d, 1w or 1d12h; DATE is YYYY-MM-DD, and all times are UTC.
Points count from the bottom left of 640 x 1136. NAME is a class, a node's name, a picture, a skeleton's box, or a text
or a piece of one; NAME#2 is the second from the front. Quote a NAME that ends in a number. '#' starts a comment line.)";

namespace {

/// The developers' test settings as the list shows them: a switch for each yes or no, a text for the others.
TestHelperUILayer::Models testSettingModels() {
    using Kind = engine::Value::Kind;
    // Stays empty when the settings are no map, so the screen then opens with nothing in it.
    // Otherwise keys and items run side by side: the key at index i names the value at index i.
    TestHelperUILayer::Models models;
    const engine::Value& settings = TestHelper::getInstance()->getConfigValues();
    if (!settings.isMap()) return models;
    for (std::size_t i = 0; i < settings.keys().size(); ++i) {
        const engine::Value& value = settings.items()[i];
        std::string text;
        switch (value.kind()) {
            case Kind::Bool: text = value.asBool() ? "true" : "false"; break;
            case Kind::Integer: text = std::to_string(value.asInt64()); break;
            case Kind::Real: text = fmt::format("{}", value.asDouble()); break;
            default: text = value.asString();
        }
        // Only a Bool becomes a switch. An integer 1 stays a text "1", so numbers are not mistaken
        // for a yes.
        const char* kind = value.kind() == Kind::Bool ? TestHelperConfigModel::kSwitch : TestHelperConfigModel::kText;
        models.emplace_back(TestHelperConfigModel::create(settings.keys()[i], kind, text));
    }
    return models;
}

/// As a developer's build would open it: the settings read afresh on the way in and for the defaults, and what became
/// of them told in the log on the way out.
TestHelperUILayer* testSettingsScreen() {
    // The values must be set up before the models are built below, since testSettingModels reads
    // whatever the helper holds at that moment.
    TestHelper::getInstance()->setUpTestConfigValueMap();
    TestHelperUILayer* screen = TestHelperUILayer::create();
    screen->setModels(testSettingModels());
    // The lambda keeps a bare pointer to the screen that it is stored in. Do not hand this
    // callback to something that may outlive the screen.
    screen->onRestoreDefaults = [screen] {
        TestHelper::getInstance()->setUpTestConfigValueMap();
        screen->setModels(testSettingModels());
    };
    screen->onDone = [](const TestHelperUILayer::Models& models, bool changed) {
        for (const auto& model : models) engine::logInfo("test setting {} = {}", model->title, model->value);
        engine::logInfo("test settings changed: {}", changed);
    };
    return screen;
}

/// Why a command failed.
using Failure = std::optional<std::string>;

// Text of blanks alone gives an empty view without a special case. For "  " the first search finds
// nothing, so min cuts the prefix to the size of 2; the last search then returns npos, and npos +
// 1 wraps to 0. The '\r' among the blanks lets scripts with Windows line ends play as well. The
// result points into the caller's text and lives no longer than that.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Takes off one outer pair only, and quotes inside stay. The size check keeps a lone quote mark,
// which both starts and ends the text, from counting as a pair.
std::string_view unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// Empty unless the text is exactly `count` numbers.
std::vector<float> numbers(std::string_view text, std::size_t count) {
    // With a count of 2, "10 20" gives {10, 20}. "10" fails at the second read, and "10 20 30" or
    // "10 20x" leaves something behind, so the end is not reached and the result is empty. A blank
    // after the last number would also stop short of the end, which is why callers pass trimmed
    // text; leading blanks do no harm.
    std::istringstream words{std::string(text)};
    std::vector<float> found(count);
    for (float& number : found) words >> number;
    return words && words.eof() ? found : std::vector<float>();
}

// At most a week, 604800 seconds, both ends included. Both comparisons must hold, so a NaN is
// refused too.
bool isDuration(float seconds) {
    constexpr float kLongest = 7 * 24 * 3600;
    return seconds >= 0 && seconds <= kLongest;
}

// Empty both for text that is no single number and for a number out of range, so callers cannot
// tell the two apart.
std::optional<float> duration(std::string_view text) {
    const std::vector<float> found = numbers(text, 1);
    return !found.empty() && isDuration(found[0]) ? std::optional(found[0]) : std::nullopt;
}

// Stricter than a stream: from_chars takes no leading blank and no plus sign, and the end check
// refuses "12x" and "2.5". Use `number` only after true, as "12x" has already written 12 into it
// by the time it is refused. A value too big for an int is refused as well.
bool wholeNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// One method for each command, all of the same shape so that one table can hold them: they take
// the trimmed rest of the line and return why they failed, or nothing. To add a command, write
// such a method and enter it in the table.
class Player {
public:
    Player(Driver& driver, std::ostream& out) : driver_(driver), out_(out) {}

    Failure play(std::string_view line) {
        // Built at the first call and kept. The keys are views of string literals, so they stay
        // valid for as long as the table does.
        static const std::map<std::string_view, Failure (Player::*)(std::string_view)> commands = {
            {"wait", &Player::wait},       {"until", &Player::until},   {"tap", &Player::tap},
            {"drag", &Player::drag},       {"back", &Player::back},     {"type", &Player::type},
            {"press", &Player::press},     {"lift", &Player::lift},     {"tree", &Player::tree},
            {"shot", &Player::shot},       {"monkey", &Player::monkey}, {"veteran", &Player::veteran},
            {"descend", &Player::descend}, {"stairs", &Player::stairs}, {"clock", &Player::clock},
            {"away", &Player::away},       {"debug", &Player::debug},   {"open", &Player::open},
            {"set", &Player::set},         {"meet", &Player::meet},     {"fall", &Player::fall},
        };
        // Checked before the word is looked up, so a command that follows the end of the game
        // fails, whatever it is. A script that means to end the game has to do so with its last
        // command.
        if (driver_.getExitStatus()) return "the game has ended";
        const std::string_view word = line.substr(0, line.find_first_of(" \t"));
        const auto command = commands.find(word);
        if (command == commands.end()) return "unknown command";
        // For a command without arguments, `word` is the whole line and the rest is empty. The
        // methods rely on the trimming here, as numbers() and the comparisons with fixed words do
        // not put up with blanks at the end.
        return (this->*command->second)(trimmed(line.substr(word.size())));
    }

private:
    // The condition is an argument, so the action inside it has already run when this is entered;
    // only the message depends on the outcome.
    static Failure unless(bool succeeded, const char* failure) { return succeeded ? Failure() : failure; }

    Failure wait(std::string_view rest) {
        const std::optional<float> seconds = duration(rest);
        if (seconds) driver_.wait(*seconds);
        return unless(seconds.has_value(), "expected SECONDS");
    }

    Failure until(std::string_view rest) {
        // The last word is a waiting time only if it reads as a duration. "Shop 5" waits 5 seconds
        // for Shop. For "Level 5" in quotes the last word is 5 with a quote mark behind it, which
        // is no number, so the whole text is the name and the default patience holds. A number
        // over a week also stays part of the name.
        const std::size_t gap = rest.rfind(' ');
        const std::optional<float> seconds = gap == rest.npos ? std::nullopt : duration(rest.substr(gap));
        const std::string_view name = unquoted(seconds ? trimmed(rest.substr(0, gap)) : rest);
        if (name.empty()) return "expected NAME [SECONDS]";
        return unless(driver_.until(name, seconds.value_or(Driver::kPatience)), "it did not show");
    }

    Failure tap(std::string_view rest) {
        // Two bare numbers are a point and anything else is a name, so a text such as 3 4 must be
        // quoted to be tapped by name. A tap on a point reports no failure, even where nothing is
        // there to take it.
        const std::vector<float> at = numbers(rest, 2);
        if (at.empty()) return unless(driver_.tap(unquoted(rest)), "nothing in view has that name");
        driver_.tap({at[0], at[1]});
        return {};
    }

    /// The wheels read how fast the finger went round at its last move, so a drag says how long it takes.
    Failure drag(std::string_view rest) {
        // Five numbers are tried before four. "10 20 300 20" lacks the fifth, so the second
        // reading takes it and the default time applies; with 0.5 added, the first reading
        // succeeds and the drag lasts half a second.
        std::vector<float> at = numbers(rest, 5);
        if (at.empty()) at = numbers(rest, 4);
        if (at.empty() || (at.size() == 5 && !isDuration(at[4]))) return "expected X1 Y1 X2 Y2 [SECONDS]";
        driver_.drag({at[0], at[1]}, {at[2], at[3]}, at.size() == 5 ? at[4] : Driver::kDragSeconds);
        return {};
    }

    Failure press(std::string_view rest) {
        const std::vector<float> at = numbers(rest, 2);
        // The finger stays down over the commands that follow until a lift, so waits and pictures
        // can come in between.
        if (!at.empty()) driver_.press({at[0], at[1]});
        return unless(!at.empty(), "expected X Y");
    }

    Failure lift(std::string_view) {
        driver_.lift();
        return {};
    }

    Failure back(std::string_view) {
        driver_.back();
        return {};
    }

    Failure type(std::string_view rest) { return unless(driver_.type(unquoted(rest)), "no edit box takes text"); }

    Failure tree(std::string_view) {
        // Flushed at once, so that a program which reads the output through a pipe gets the tree
        // before it sends its next command.
        out_ << driver_.tree() << std::flush;
        return {};
    }

    Failure shot(std::string_view rest) {
        return unless(driver_.shot(std::string(unquoted(rest))), "cannot save the picture");
    }

    /// What a developer's build opens; the game itself has no way to these screens, or only in a channel's build.
    Failure openAccountScreen(std::string_view rest) {
        // `kind` is empty unless exactly one number follows the name. Only TencentMainScene asks
        // for it; the other names ignore what follows them.
        const std::string_view name = rest.substr(0, rest.find(' '));
        const std::vector<float> kind = numbers(trimmed(rest.substr(name.size())), 1);
        // Returns an empty Failure so that each form's branch can leave in one statement. These
        // branches therefore skip the step at the end, which only the scene changes below reach.
        const auto over = [](engine::Node* form, const char* formName) {
            present(named(form, formName), zorder::kOverScreen);
            return Failure();
        };
        if (name == "CardBindingLayer") return over(CardBindingLayer::create({}), CardBindingLayer::kName);
        if (name == "PhoneBindingLayer") return over(PhoneBindingLayer::create(), PhoneBindingLayer::kName);
        if (name == "IOSPhoneBindingLayer") return over(IOSPhoneBindingLayer::create(), "IOSPhoneBindingLayer");
        if (name == "RIRUSignInLayer") return over(RIRUSignInLayer::create(), "RIRUSignInLayer");
        if (name == "AndroidMainScene") {
            Java_com_orvane_game_account_DravestSDKUtil_sdkLogOut();
            desktop::signInOnTheKitsPage();
        } else if (name == "TencentMainScene") {
            if (kind.empty()) return "expected TencentMainScene KIND";
            Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(static_cast<int>(kind[0]));
        } else if (name == "QIKMainScene") {
            Java_com_orvane_game_account_AndroidAccount_qikSwitchAcount();
        } else if (name == "YUEYOUMainScene") {
            Java_com_orvane_game_account_AndroidAccount_yueyouSwitchAcount();
        } else if (name == "DravestMainScene") {
            // Handed over as a function that makes the scene, not as a finished one, so the switch
            // decides when it is built.
            AndroidAccountManager::switchToChannelScene([] { return DravestMainScene::create(); });
        } else if (name == "UCMainScene") {
            AndroidAccountManager::switchToChannelScene([] { return UCMainScene::create(); });
            desktop::signInOnTheKitsPage();
        } else if (const ChannelScene* channel = ChannelMainScene::find(name)) {
            // Comes after the named scenes, so a name handled above does not get as far as this
            // search. A null result falls through to the failure.
            AndroidAccountManager::switchToChannelScene([channel] { return ChannelMainScene::create(*channel); });
        } else {
            return "no such account screen";
        }
        // Lets a frame pass so that the new scene is in place when the next command looks for
        // something on it.
        driver_.step();
        return {};
    }

    /// What a developer's build offers and the game itself never builds.
    Failure debug(std::string_view rest) {
        // Over the town's corner buttons too, which stand above its screens.
        constexpr int kFullScreenZ = 3000;
        // The only choice that needs the dungeon screen, and the null check must come before the
        // two calls on it. The others work on whatever scene is running.
        if (rest == "menus") {
            GameLayer* screen = GameLayer::getInstance();
            if (!screen) return "no dungeon screen";
            screen->setUpDebugHelperMenu();
            screen->setUpTestHelperMenu();
        } else if (rest == "cheats") {
            engine::runningScene()->addChild(NewTestHelperLayer::create(), kFullScreenZ);
        } else if (rest == "settings") {
            engine::runningScene()->addChild(testSettingsScreen(), kFullScreenZ);
        } else if (rest == "console") {
            engine::runningScene()->addChild(GameManagerLayer::create(), kFullScreenZ);
        } else if (rest == "light") {
            // Replaces the running scene, where the cheats, settings and console are added on top
            // of it and leave it in place below.
            engine::Director::getInstance()->replaceScene(LightScene::createScene());
        } else {
            return "expected menus, cheats, settings, console or light";
        }
        driver_.step();
        return {};
    }

    Failure open(std::string_view rest) {
        // The order of the checks decides the message. Lone screens go first, then all that does
        // not end in "leaderboard" is taken for an account screen, so a misspelt board is reported
        // as "no such account screen".
        const std::string_view name = rest.substr(0, rest.find(' '));
        if (isLoneScreen(name)) {
            std::string failed = openLoneScreen(driver_, name, trimmed(rest.substr(name.size())));
            // openLoneScreen tells success by an empty string, but a Failure holding an empty
            // string would still count as a failure. Hence the translation.
            return failed.empty() ? Failure() : Failure(std::move(failed));
        }
        if (!rest.ends_with("leaderboard")) return openAccountScreen(rest);
        return unless(openOnlineBoard(driver_, rest), "expected leaderboard or dream leaderboard, over a scene");
    }

    /// A state that would take long play to reach.
    Failure set(std::string_view rest) {
        const std::string_view what = rest.substr(0, rest.find(' '));
        int count = 0;
        constexpr char kExpected[] = "expected diamonds, coupons or catches, and COUNT";
        // The count is read before the kind is looked at. For "diamonds 500", `what` is "diamonds"
        // and the rest reads as 500. A negative count passes here and is refused by the setup
        // itself, with a message of its own.
        if (!wholeNumber(trimmed(rest.substr(what.size())), count)) return kExpected;
        Failure failure;
        if (what == "diamonds") {
            failure = setups::setDiamonds(count);
        } else if (what == "coupons") {
            failure = setups::setCoupons(driver_, count);
        } else if (what == "catches") {
            failure = setups::setTownCatches(count);
        } else {
            return kExpected;
        }
        // Runs even if the setup failed; only a wrong kind or count returns before it.
        driver_.step();
        return failure;
    }

    Failure meet(std::string_view rest) {
        // The fixed names are compared with the whole rest, since "golden toucher" holds a blank.
        // What matches none of them must be a whole number, the ID of a floor event.
        if (rest == "relic") return setups::meetRelic(driver_);
        if (rest == "merchant") return setups::meetMerchant(driver_);
        if (rest == "explorer") return setups::meetExplorer(driver_);
        if (rest == "enchanter") return setups::meetEnchanter(driver_);
        if (rest == "golden toucher") return setups::meetGoldenToucher(driver_);
        if (rest == "paid chest") return setups::meetPaidChest(driver_);
        int event = 0;
        if (!wholeNumber(rest, event))
            return "expected relic, merchant, explorer, enchanter, golden toucher, paid chest or EVENT";
        return setups::meetEvent(driver_, event);
    }

    Failure fall(std::string_view rest) {
        if (!rest.empty()) return "expected nothing after fall";
        return setups::fall(driver_);
    }

    Failure monkey(std::string_view rest) {
        const std::optional<float> seconds = duration(rest);
        if (!seconds) return "expected SECONDS";
        // The tree goes into the message to show what was on the screen when input stayed locked.
        if (!driver_.monkey(*seconds)) return "input stays locked before\n" + driver_.tree();
        // Any end of the game during random play is a failure here, even with status 0.
        if (const std::optional<int> status = driver_.getExitStatus())
            return fmt::format("the game ended with status {}", *status);
        return {};
    }

    Failure veteran(std::string_view) { return unless(startAsVeteran(driver_), "the title or the town did not come"); }

    // Whole numbers only: a floor of 2.5 or 1e10 is no floor, and turning it into one would be a guess.
    Failure descend(std::string_view rest) {
        // For "1 2.5" the floor reads as 2 and ".5" is left over, so the end is not reached and
        // the line is refused. The bounds on `mode` also keep the cast to TOLM_MODE below within
        // the three modes that the help lists.
        std::istringstream words{std::string(rest)};
        int mode = 0;
        int floor = 0;
        words >> mode >> floor;
        if (!words || !words.eof() || mode < 1 || mode > 3 || floor < 1) return "expected MODE FLOOR";
        // Refused before anything is written, so that the save is left as it was.
        if (levelTypeOf(floor, static_cast<TOLM_MODE>(mode)) == LevelType::Invalid)
            return fmt::format("There is no floor {}", floor);
        // The leading :: is needed: inside the class, plain descend would mean this method and
        // hide the free function that does the work.
        return unless(::descend(driver_, static_cast<TOLM_MODE>(mode), floor), "the dungeon did not come");
    }

    Failure stairs(std::string_view rest) {
        // Bounds the loop below, so a slip in COUNT cannot keep a script on the stairs without
        // end. Without an argument the count stays 1.
        constexpr int kMostFloors = 10'000;
        int count = 1;
        if (!rest.empty()) {
            std::istringstream words{std::string(rest)};
            words >> count;
            if (!words || !words.eof() || count < 1 || count > kMostFloors) return "expected COUNT";
        }
        if (!GameLayer::getInstance()) return "not in the dungeon";
        // Stops at the first flight that fails. Floors already left are not undone, so the hero
        // stays where that flight found him.
        for (int flight = 0; flight < count; ++flight) {
            if (Failure failure = takeStairs(driver_)) return failure;
        }
        return {};
    }

    Failure clock(std::string_view rest) {
        if (rest.empty()) {
            // Prints the engine's clock, the one the game is driven by, and not the time of the
            // machine.
            out_ << moments::describe(engine::clock::nowSeconds()) << '\n' << std::flush;
            return {};
        }
        // The plus sign alone tells a span from a date: "+2h" hands "2h" to parseSpan, while "2h"
        // without the sign is tried as a date.
        if (rest.starts_with('+')) {
            const std::optional<std::int64_t> span = moments::parseSpan(rest.substr(1));
            if (span) driver_.passTime(*span);
            return unless(span.has_value(), "expected +SPAN");
        }
        const std::optional<std::int64_t> moment = moments::parseMoment(rest);
        if (moment) driver_.setTime(*moment);
        return unless(moment.has_value(), "expected +SPAN or DATE [HH:MM[:SS]]");
    }

    Failure away(std::string_view rest) {
        // Parsed before the game is touched, so a wrong SPAN leaves it in the foreground with its
        // clock unchanged.
        const std::optional<std::int64_t> span = moments::parseSpan(rest);
        if (!span) return "expected SPAN";
        driver_.enterBackground();
        // Must stand between the two calls, as the time has to pass while the game is in the
        // background; moved before or after them, it would no longer be time spent away.
        driver_.passTime(*span);
        driver_.enterForeground();
        driver_.step();
        return {};
    }

    // Both are borrowed: the driver and the stream must outlive the Player, which runScript
    // ensures by keeping it on its own stack.
    Driver& driver_;
    std::ostream& out_;
};

}  // namespace

bool runScript(Driver& driver, std::istream& script, std::ostream& out) {
    Player player(driver, out);
    Failure failure;
    std::string text;
    // The failure is tested before the next line is read, so nothing after a failed command is
    // taken from the stream. The count goes up for blank lines and comments too, so the number in
    // the message is the one an editor shows.
    for (int number = 1; !failure && std::getline(script, text); ++number) {
        // A view into `text`, good only until the next getline; the message below uses it before
        // that.
        const std::string_view line = trimmed(text);
        if (line.empty() || line.starts_with('#')) continue;
        failure = player.play(line);
        if (failure) out << fmt::format("failed at line {}: {}: {}\n", number, line, *failure);
    }
    // From here on the report is printed whether or not a command failed.
    if (const std::optional<int> status = driver.getExitStatus())
        out << "the game ended with status " << *status << '\n';
    for (const std::string& missing : engine::takeMissing()) out << "missing " << missing << '\n';
    // Neither missing assets nor the game's exit status changes the result; a caller that cares
    // about them has to read the output.
    return !failure;
}
