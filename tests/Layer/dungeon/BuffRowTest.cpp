/*
 * Covers how held buffs are shown: the row of icons, the tips that a tap on it opens, and the
 * wording of one effect line. The tests give and take buffs through the buff manager and then
 * measure where icons stand or which texts appear. Some buffs are held without an icon, so the
 * number held and the number shown can differ, and several cases depend on that. The wording test
 * goes round the screen and feeds made-up definitions straight to heldEffectLine.
 */
#include "Layer/dungeon/BuffLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/text/Label.h"
#include "foundation/Text.h"
#include "roles/buffs/BuffWording.h"
#include "tests/support/FightTest.h"

using namespace engine;

namespace {

constexpr int kSwiftness = 5000002, kIronSkin = 5000003, kWeakness = 5000021, kConfusion = 5090004;
/// Held without an icon, as what a second life leaves for the rest of the floor.
constexpr int kUnshown = 5000015;

std::string iconOf(int buffId) { return fmt::format("icon_buff_{}.png", buffId); }

class BuffRow : public FightTest {
protected:
    BuffRow() { enterRoom(); }

    // The position is relative to the icon's parent and not to the window; the icon must be on
    // screen.
    Vec2 placeOf(int buffId) const { return driver.find(iconOf(buffId))->getPosition(); }
};

TEST_F(BuffRow, ShowsEachHeldBuffOnceWithItsStacksAndClosesGaps) {
    for (const int id : {kMightBuff, kSwiftness, kMightBuff, kConfusion, kWeakness}) buffs().addBuff(id);
    // The buff was given twice, so a second icon would be wrong; the stack is written as a 2 on
    // the one icon instead, while a single buff carries no label.
    EXPECT_FALSE(driver.sees(iconOf(kMightBuff) + "#2"));
    EXPECT_FALSE(driver.sees(iconOf(kConfusion)));
    EXPECT_EQ(driver.find(iconOf(kMightBuff))->getChildByName<Label>("triggerLabel")->getText(), "2");
    EXPECT_TRUE(driver.find(iconOf(kSwiftness))->getChildren().empty());
    EXPECT_EQ(placeOf(kSwiftness).x, 60);
    // Icons stand 40 apart and rows 42. As the third icon, weakness is in the second row at -63.4;
    // with the first icon gone it is the second and moves up to -21.4.
    EXPECT_NEAR(placeOf(kWeakness).y, -63.4, 0.01);

    // One removal takes away both stacks.
    buffs().removeBuff(kMightBuff);
    EXPECT_FALSE(driver.sees(iconOf(kMightBuff)));
    EXPECT_EQ(placeOf(kSwiftness).x, 20);
    EXPECT_NEAR(placeOf(kWeakness).y, -21.4, 0.01);
}

TEST_F(BuffRow, FillsFromTheRightAndWrapsAtItsWidth) {
    for (const int id : {kMightBuff, kSwiftness, kIronSkin}) buffs().addBuff(id);
    BuffLayer* row = BuffLayer::create({90, 0}, BUFF_TYPE::FromRight);
    row->setPosition(300, 600);
    screen().addChild(row, 2000);
    // The buffs were given before this row existed, so this call has to draw what is already held.
    row->initEventBuff();
    // A width of 90 has room for two icons of 40: the first is centred 20 from the right edge at
    // 70, the next at 30, and the third starts a new line at 70 again.
    EXPECT_EQ(placeOf(kMightBuff), Vec2(70, -21));
    EXPECT_EQ(placeOf(kSwiftness), Vec2(30, -21));
    EXPECT_EQ(placeOf(kIronSkin), Vec2(70, -63));
}

TEST_F(BuffRow, ATapOpensTheTipsAndTheTapThatClosesThemAlsoMovesTheHero) {
    // This is where the first icon would stand if a buff were held.
    driver.tap(buffs().getBuffLayer()->getPosition() + Vec2(20, -30));
    EXPECT_FALSE(driver.sees("BuffTipsLayer")) << "there is nothing to describe";

    for (const int id : {kMightBuff, kWeakness}) buffs().addBuff(id);
    ASSERT_TRUE(driver.tap(iconOf(kMightBuff)));
    EXPECT_TRUE(driver.sees("desNode2"));
    EXPECT_TRUE(driver.sees("  +20%  "));
    EXPECT_TRUE(driver.sees("For  3  battles"));

    // A single touch does both jobs: it closes the tips and still counts as a step downwards.
    step(Direction::Down);
    EXPECT_FALSE(driver.sees("BuffTipsLayer"));
    EXPECT_EQ(hero().getVec(), kRoomCentre + Vec2(0, -1));
}

// The separator goes by how many buffs are held, not by how many entries the tips show.
TEST_F(BuffRow, AnEntryIsSeparatedWhenMoreBuffsAreHeldThanItsNumber) {
    const struct {
        std::vector<int> held;
        bool separated;
    } cases[] = {{{kMightBuff}, false}, {{kMightBuff, kUnshown}, true}, {{kUnshown, kMightBuff}, true}};
    for (const auto& [held, separated] : cases) {
        for (const int id : held) buffs().addBuff(id);
        ASSERT_TRUE(driver.tap(iconOf(kMightBuff)));
        ASSERT_TRUE(driver.sees("desNode1"));
        EXPECT_FALSE(driver.sees("desNode2"));
        EXPECT_EQ(driver.sees("ui_details_line.png"), separated) << held.size() << " held";
        driver.back();
        // The next case counts what is held, so nothing may be left over from this one.
        for (const int id : held) buffs().removeBuff(id);
    }
}

TEST_F(BuffRow, TheTipsGoWithBackAndTheNextBackAsksToQuit) {
    buffs().addBuff(kMightBuff);
    ASSERT_TRUE(driver.tap(iconOf(kMightBuff)));
    ASSERT_TRUE(driver.sees("BuffTipsLayer"));
    driver.step();
    driver.back();
    EXPECT_FALSE(driver.sees("BuffTipsLayer"));
    EXPECT_FALSE(driver.sees("TipsLayer")) << "the press was the tips' alone";
    driver.step();
    driver.back();
    EXPECT_TRUE(driver.sees("TipsLayer"));
}

TEST_F(BuffRow, EffectLinesTakeTheirNumbersFromTheDefinitionOrTheHeldBuff) {
    BuffData held;
    held.id = 5910062;
    held.targetTypes = {BuffData::kSpeedFromLostHp};
    held.targetValues = {10};
    // These numbers are unlike those in the definitions, so a line shows which source it drew on:
    // 10 and 4 can come from the held buff alone.
    held.targetValues2 = {4};
    buffs().flatShield = 33;
    // Takes 55% of the hero's health. That holds five full steps of 10%, and at 4% a step this
    // agrees with the 20% expected of format 4.
    hero().beAttack(hero().getMaxHp() * 55 / 100, kNoDamage, ATTACK_TYPE::Pure, ATTACK_TYPE_LITTLE::None, false);

    // A text id that the table lacks stands for itself, which makes it a handy format.
    const struct {
        int format;
        const char* text;
        int value, value2;
        const char* line;
    } cases[] = {
        {0, "plain", 5, 5, "plain"},  {1, "a%sb", -3, 0, "a  -3  b"},     {1, "%s/%s", 0, 7, "  -0  /  +7  "},
        {2, "%s", 15, 0, "  +15%  "}, {2, "%s of %s", 0, 9, "10% of 4%"}, {3, "%s", 1, 0, "10"},
        {4, "%s", 1, 0, "20%"},       {5, "%s left", 1, 0, "33 left"},    {6, "%s", 1, 0, "10%"},
        {7, "unknown", 1, 0, ""},
    };
    for (const auto& [format, text, value, value2, line] : cases) {
        Value definition = Value::map();
        const std::pair<const char*, Value> columns[] = {
            {"des_type", format}, {"target_des", text}, {"target_value", value}, {"target_value2", value2}};
        for (const auto& [key, entry] : columns) {
            // A definition holds a list per column, one entry for each effect; a list of one
            // matches the index 0 asked for below.
            Value list = Value::list();
            list.append(entry);
            definition.set(key, list);
        }
        EXPECT_EQ(heldEffectLine(Table::of(definition), held, 0), line) << "format " << format;
    }
    takeMissing();
}

}  // namespace
