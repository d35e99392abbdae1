/*
 * Opens the legal text panels over a stage and checks where their text starts, how they close and
 * what consent is stored. Tests tap pictures through the driver, step a frame so the panel can
 * react, and then read the outcome from the node tree, the exit status or DataController.
 * stageTaps tells whether a touch got past the panel to the stage below: it has to stay 0 while a
 * panel is open.
 */
#include <gtest/gtest.h>

#include "Layer/account/AddictedLayer.h"
#include "Layer/account/PrivacyLayer.h"
#include "Layer/account/UserAgreementLayer.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "foundation/SharedConstants.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

class AgreementPanels : public ScreenTest {
protected:
    AgreementPanels() { fillLegalTexts(); }

    // The pointer is borrowed: the stage holds the panel, so it may be used only until the panel
    // closes. The step lets one frame run before anything is measured or tapped.
    template <class Panel>
    Panel* open() {
        Panel* panel = Panel::create();
        stage->addChild(panel, zorder::kOverScreen);
        driver.step();
        return panel;
    }

    /// The text hangs from the top of its view, whether it fits or not.
    static void expectOpensAtFirstLine(const TextPanelLayer* panel, float viewHeight) {
        const ScrollView* view = panel->getScrollView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getViewSize().height, viewHeight);
        EXPECT_GE(panel->getContentHeight(), viewHeight);
        const Node* text = view->getContainer()->getChildren().front().get();
        const Label* label = nullptr;
        // Keeps the first Label among the children; once one is found the later ones are passed
        // over.
        for (const auto& child : text->getChildren()) label = label ? label : dynamic_cast<const Label*>(child.get());
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(label->getWorldBoundingBox().maxY(), view->getViewRect().maxY(), 1);
        // Zero when text and view are equally tall, negative when the text is longer: 1000 of text
        // in a view of 615 gives -385.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, viewHeight - panel->getContentHeight());
    }

    template <class Panel>
    bool shows() const {
        return driver.find<Panel>() != nullptr;
    }
};

TEST_F(AgreementPanels, TheTextsOpenAtTheirFirstLine) {
    const auto* agreement = open<UserAgreementLayer>();
    expectOpensAtFirstLine(agreement, 615);
    EXPECT_GT(agreement->getContentHeight(), 615) << "the agreement is longer than its view";
    expectOpensAtFirstLine(open<PrivacyLayer>(), 494);
    expectOpensAtFirstLine(open<PrivacyDetailedLayer>(), 494);
    expectOpensAtFirstLine(open<AddictedLayer>(), 494);
}

TEST_F(AgreementPanels, RefusingTheAgreementEndsTheGame) {
    open<UserAgreementLayer>();
    ASSERT_TRUE(driver.tap("ui_tips_btn_refuse.png"));
    driver.step();
    // A status of 0 means the game asked to end; an empty optional, as checked after accepting,
    // means it still runs.
    EXPECT_EQ(driver.getExitStatus(), 0);
    EXPECT_FALSE(DataController::getAgreeAgreement());
}

TEST_F(AgreementPanels, AcceptingClosesTheAgreementAndBackStoresNothing) {
    open<UserAgreementLayer>();
    driver.tap(Vec2{320, 300});
    EXPECT_EQ(stageTaps, 0) << "the dialog swallows touches";
    driver.back();
    driver.step();
    EXPECT_FALSE(shows<UserAgreementLayer>());
    EXPECT_FALSE(DataController::getAgreeAgreement());

    // The first panel went by Back, so a second one is needed to try the button, which must close
    // it without ending the game.
    open<UserAgreementLayer>();
    ASSERT_TRUE(driver.tap("ui_tips_btn_accept.png"));
    driver.step();
    EXPECT_FALSE(shows<UserAgreementLayer>());
    EXPECT_FALSE(driver.getExitStatus().has_value());
}

TEST_F(AgreementPanels, ConsentIsStoredOnlyByAgreeing) {
    open<PrivacyLayer>();
    driver.back();
    driver.step();
    EXPECT_FALSE(shows<PrivacyLayer>());
    EXPECT_FALSE(DataController::getPrivacyAgree());

    open<PrivacyLayer>();
    ASSERT_TRUE(driver.tap("点击阅读《Dravest用户隐私协议》"));
    driver.step();
    // The policy opens over the consent panel. Closing it has to lead back there, with the consent
    // still to be given by the OK button.
    const auto* policy = driver.find<PrivacyDetailedLayer>();
    ASSERT_NE(policy, nullptr);
    ASSERT_TRUE(driver.tap("ui_announcement_btn_know.png"));
    driver.step();
    EXPECT_EQ(driver.find<PrivacyDetailedLayer>(), nullptr);
    EXPECT_TRUE(shows<PrivacyLayer>());

    driver.tap(Vec2{320, 1100});
    EXPECT_EQ(stageTaps, 0);
    ASSERT_TRUE(driver.tap("ui_tips_btn_ok.png"));
    driver.step();
    EXPECT_FALSE(shows<PrivacyLayer>());
    EXPECT_TRUE(DataController::getPrivacyAgree());
    EXPECT_FALSE(driver.getExitStatus().has_value());
}

TEST_F(AgreementPanels, RefusingConsentEndsTheGame) {
    open<PrivacyLayer>();
    ASSERT_TRUE(driver.tap("ui_tips_btn_cancel.png"));
    driver.step();
    EXPECT_EQ(driver.getExitStatus(), 0);
    EXPECT_FALSE(DataController::getPrivacyAgree());
}

TEST_F(AgreementPanels, TheRulesPanelClosesByItsButton) {
    open<AddictedLayer>();
    driver.tap(Vec2{320, 1100});
    EXPECT_EQ(stageTaps, 0);
    ASSERT_TRUE(driver.tap("ui_announcement_btn_know.png"));
    driver.step();
    EXPECT_FALSE(shows<AddictedLayer>());
}

}  // namespace
