/*
 * Covers two downloads from the shop's servers: the gift packages and the extra diamonds of the
 * price tiers. Package answers go through GameController into the list of GiftPackageManager,
 * which the fixture watches by reference, so each new answer shows in `packs` at once. Tier
 * amounts are not looked up in a list but handed to whichever listener is registered when the
 * answer arrives.
 */
#include <gmock/gmock.h>

#include "managers/store/GiftPackageManager.h"
#include "net/web/HttpRequestIAPServerListener.h"
#include "tests/net/web/WebTest.h"

using namespace engine;
using testing::ElementsAre;
using Request = WebPeer::Request;

namespace {

constexpr char kProducts[] = "/tolm/v1/client/product";

class ServerPacks : public WebTest {
protected:
    void answer(const std::string& body) {
        peer.answer(kProducts, {body});
        state.httpRequestGiftPackageData();
        settle();
    }
    std::vector<std::shared_ptr<GiftPackageData>>& packs = GiftPackageManager::getInstance()->packages;
};

TEST_F(ServerPacks, AreReadWithTheirDefaultsAndMalformedOnesLeftOut) {
    bridge::setLanguage(LANGUAGE_JAPANESE);
    // Five entries give three packs: the bare number 5 and the pack whose id is text are dropped.
    // Within the first pack, grade "3x" is read as 3, the name is a JSON list inside a string, and
    // the stray 4 in the content is skipped.
    answer(R"({"status":0,"data":[{"id":7001,"soldtype":"coupon","limitnum":3,"price":120,"grade":"3x",)"
           R"("name":"[{\"text\":\"Pack\",\"color\":\"#ff0000\",\"fontSize\":22,\"bold\":true}]",)"
           R"("content":[{"id":90030,"num":2},4]},{"id":"7002"},5,{"grade":"","endTime":"","desc":"nope"},)"
           R"({"id":7003,"endTime":"2024-05-10 00:00:00"}]})");
    EXPECT_THAT(peer.takeRequests(),
                ElementsAre(Request{"GET", std::string(kProducts) + "?lang=jap&version=" + CommonUtils::getMyVersion(),
                                    kJsonType}));
    ASSERT_EQ(packs.size(), 3u);
    const GiftPackageData& pack = *packs[0];
    EXPECT_EQ(pack.price, 120);
    EXPECT_EQ(pack.limitnum, 3);
    EXPECT_EQ(pack.grade, 3);
    EXPECT_EQ(pack.soldtype, "coupon");
    ASSERT_EQ(pack.name.size(), 1u);
    EXPECT_TRUE(pack.name[0].bold);
    EXPECT_EQ(pack.name[0].fontSize, 22);
    ASSERT_EQ(pack.content.size(), 1u);
    EXPECT_EQ(pack.content[0].num, 2);
    EXPECT_EQ(pack.originalprice, 0);

    const GiftPackageData& bare = *packs[1];
    EXPECT_EQ(bare.id, 0) << "a missing id keeps the pack";
    EXPECT_EQ(bare.limitnum, 1);
    EXPECT_EQ(bare.grade, 0);
    EXPECT_TRUE(bare.endTime.empty() && bare.desc.empty());
    EXPECT_EQ(packs[2]->endTime, std::to_string(GameController::standardToStamp("2024-05-10 00:00:00")));

    // The list holds shared pointers, so this copy keeps the pack alive after the next answer has
    // emptied the list.
    const std::shared_ptr<GiftPackageData> shown = packs[0];
    answer(R"({"status":0,"data":[]})");
    EXPECT_TRUE(packs.empty());
    EXPECT_EQ(shown->id, 7001) << "a screen that shows a pack keeps it";
}

TEST_F(ServerPacks, ARefusedOrBrokenAnswerKeepsTheList) {
    answer(R"({"status":0,"data":[{"id":1}]})");
    // An empty list is accepted only with the number 0 as status. Another status, a missing one,
    // the text "0" and broken JSON each leave the earlier pack in place.
    for (const char* body : {R"({"status":2,"data":[]})", R"({"data":[]})", "][", R"({"status":"0","data":[]})"}) {
        answer(body);
        EXPECT_EQ(packs.size(), 1u) << body;
    }
    peer.stop();
    state.httpRequestGiftPackageData();
    settle();
    EXPECT_EQ(packs.size(), 1u);
}

struct Tiers final : HttpRequestIAPServerListener {
    void httpRequestIAPServerCallback(bool success, std::vector<std::string> amounts) override {
        answers.emplace_back(success, std::move(amounts));
    }
    std::vector<std::pair<bool, std::vector<std::string>>> answers;
};

TEST_F(ServerPacks, ThePriceTiersReachTheListenerRegisteredWhenTheyArrive) {
    Tiers tiers;
    peer.answerAll(
        {R"({"IAP_3":{"EXTRA_DIAMOND":"30"},"IAP_9":{"EXTRA_DIAMOND":"9"},"IAP_3":{"EXTRA_DIAMOND":"33"}})"});
    state.setHttpRequestCallback(&tiers);
    state.httpRequestIAPfile();
    settle();
    peer.answerAll({"{}", 500});
    state.httpRequestIAPfile();
    settle();
    // The listener is removed while the request is still under way, so this answer is told to
    // nobody and `tiers` ends with two entries from three requests.
    state.httpRequestIAPfile();
    state.setHttpRequestCallback(nullptr);
    settle();

    EXPECT_THAT(peer.takeRequests(), testing::Each(Request{"GET", "/iapSwitch/?gamename=Tolm_global"}));
    // IAP_3 fills the third of six places, and of its two entries the later one, 33, counts. IAP_9
    // has no place among the six and is ignored. A server error reports false with no amounts.
    EXPECT_THAT(tiers.answers, ElementsAre(std::pair{true, std::vector<std::string>{"", "", "33", "", "", ""}},
                                           std::pair{false, std::vector<std::string>{}}));
}

}  // namespace
