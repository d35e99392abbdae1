/*
 * Checks how a new character gets a name: how long a name counts, how one is drawn from the clock
 * or from word lists, and what the creation screen does with blank, untouched or overlong input.
 * The first tests call the functions and a single row of choices directly, the later ones drive
 * the whole screen. The language is shared state that the word lists depend on, so it is set
 * before a screen is made. Each screen gets a short wait before its edit box is looked up.
 */
#include "Layer/character/CreateCharacter.h"

#include "Layer/character/CharacterNames.h"
#include "Layer/common/CreateCharacterCell.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/Filter.h"
#include "foundation/Text.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

// Fifteen plain letters weigh 15 x 2 = 30, and nine Chinese characters with one letter 9 x 3 + 2 =
// 29. An accented letter weighs three like the Chinese ones.
TEST(CharacterNames, WeighLatinLettersTwoAndOthersThree) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abcdefghijklmno", 30}, {"一二三四五六七八九a", 29}, {"é", 3}};
    for (const auto& [name, weight] : cases) EXPECT_EQ(getStringLength(name), weight) << name;
}

using NameDraws = ScreenTest;

TEST_F(NameDraws, KeepLeadingZerosAndEndWhenEveryNameIsListed) {
    clock::useVirtualTime(1'700'000'042);
    // The name takes the last eight digits of the time: 1,700,000,042 leaves 42, which is padded
    // with zeros to eight places.
    EXPECT_EQ(nameFromClock(), "ID00000042");

    bridge::setLanguage(LANGUAGE_CHINESE);
    // The listed character ends each of the first adjectives, so every name that can be drawn is a
    // listed one. The draw has to give up and return such a name, or it would never end.
    files::write(files::getWritablePath() + "words.txt", "的\n");
    ::Filter::getInstance()->load("words.txt");
    EXPECT_TRUE(::Filter::getInstance()->hasKeyword(
        drawChineseName(namePartsOf("adj1"), namePartsOf("adj2"), namePartsOf("name"))));
}

TEST_F(NameDraws, ARowStepsRoundItsChoices) {
    std::vector<int> reported;
    loadSheets({"ui_mainCreateCharacter.plist"});
    CreateCharacterCell* row = place(stage, CreateCharacterCell::create(4, FacePart::Eyes), windowCentre());
    row->getHeroViewCallBack([&](FacePart, int index) { reported.push_back(index); });
    driver.tap(windowCentre() - Vec2{80, 0});
    EXPECT_TRUE(driver.sees("Eyes 4"));
    driver.tap(windowCentre() + Vec2{80, 0});
    // The row starts at its first choice. A step to the left wraps to index 3, shown as 4 because
    // the label counts from one, and a step to the right wraps back to 0.
    EXPECT_EQ(reported, (std::vector{3, 0}));
}

// Each Chinese script draws from its own words: a traditional name has no simplified character in it.
TEST_F(NameDraws, InChineseTheButtonDrawsAnAdjectiveAnotherAndANounOfTheLanguagesScript) {
    using Words = std::vector<std::string>;
    const std::pair<LanguageType, std::array<Words, 3>> cases[] = {
        {LANGUAGE_CHINESE, {{{"勇敢的", "害羞的", "聪明的"}, {"红", "灰", "老"}, {"狐狸", "猫头鹰", "熊"}}}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {{{"勇敢的", "害羞的", "聰明的"}, {"紅", "灰", "老"}, {"狐狸", "貓頭鷹", "熊"}}}},
    };
    for (const auto& [language, parts] : cases) {
        // Three first adjectives, three second ones and three nouns give 27 names for each
        // language, and a drawn name must be one of them.
        std::set<std::string> names;
        for (const auto& first : parts[0])
            for (const auto& second : parts[1])
                for (const auto& noun : parts[2]) names.insert(first + second + noun);
        bridge::setLanguage(language);
        letGoOfTextTable();  // a language takes effect at the next start
        auto* screen = present(CreateCharacter::create());
        driver.wait(0.1f);
        // Enough draws that each word turns up in one of them; the name's button is the second of the two dice.
        for (int draw = 0; draw < 12; ++draw) {
            ASSERT_TRUE(driver.tap("ui_main_btn_random.png#2"));
            driver.wait(0.1f);
            const std::string name = driver.find<EditBox>()->getText();
            EXPECT_TRUE(names.contains(name)) << language << ": " << name;
        }
        // The screen goes before the next language, so that the search for the edit box meets the
        // new screen's box.
        screen->removeFromParent();
    }
}

class Creating : public ScreenTest {
protected:
    Creating() {
        screen = present(CreateCharacter::create());
        driver.wait(0.1f);
        box = driver.find<EditBox>();
    }

    // Starting to edit empties the box. The letters go in one byte at a time, so the text has to
    // be plain ASCII. Editing is left open, and a test that needs it ended must do so itself.
    void typeLetters(std::string_view letters) {
        box->beginEditing();
        for (const char letter : letters) box->insertText({&letter, 1});
    }

    CreateCharacter* screen;
    EditBox* box;
};

TEST_F(Creating, ABlankNameIsRefusedAndBackDoesNotLeave) {
    ASSERT_TRUE(driver.type("   "));
    ASSERT_TRUE(driver.tap("ui_herocreat_btn_continue.png"));
    driver.back();
    EXPECT_TRUE(driver.sees(localText(700063)));
    EXPECT_TRUE(driver.sees("CreateCharacter"));
    EXPECT_FALSE(GameController::getIsCreatedCharacter());
}

TEST_F(Creating, AnUntouchedBoxFallsBackToTheDrawnName) {
    const std::string drawn = box->getText();
    EXPECT_TRUE(drawn.starts_with("ID"));
    // Typing nothing still starts the editing, which is what clears the drawn name from the box.
    typeLetters("");
    EXPECT_EQ(box->getText(), "");
    box->endEditing();
    EXPECT_EQ(box->getText(), drawn);
}

TEST_F(Creating, ContinuingWhileTypingStillCutsTheName) {
    typeLetters("abcdefghijklmnopq");
    // The box is still being edited here, so the cut cannot rely on endEditing. Seventeen letters
    // weigh 34, and the fifteen that are kept weigh 30.
    screen->getStartCallTest();
    EXPECT_EQ(DataController::getKTPlayUserNickName(), "abcdefghijklmno");
    EXPECT_TRUE(GameController::getIsCreatedCharacter());
}

}  // namespace
