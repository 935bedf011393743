/*
 * Plays timed animations of merchant screens against expected curves. Each NamedMotion names an
 * act, the view to watch, the property read, its from and to values, the delay, the duration and
 * the easing, and expectMotion checks the motions in list order. The facility test loads a
 * merchant with two facilities and a failing product list, then watches the header's suggest view.
 * The filter test opens the shake screen's price filter and closes it in two ways. State passes
 * between acts and readers through captured references.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "merchants/FilterView.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHeaderCell.h"
#include "merchants/ShakeMeViewController.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "support/HarnessAnswer.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

class MerchantMotionsTest : public MerchantTest {};

TEST_F(MerchantMotionsTest, TheFacilityBubbleFadesInAndOutOnItsCurve) {
    server.answerJson(PartnerDetailsViewController::kDetailAction,
                      Json{{"result", "1"},
                           {"partnerid", "1001"},
                           {"partnername", "蜀香源火锅"},
                           {"category", "1"},
                           {"property", Json::array({{{"property", "无线上网"}}, {{"property", "免费停车"}}})}});
    // The product list fails with a 500, so the page settles on the record alone. Both requests
    // still count toward the wait below.
    server.answer(PartnerDetailsViewController::kProductsAction,
                  HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    const size_t before = server.requestCount();
    auto page = std::make_shared<PartnerDetailsViewController>();
    page->setPartnerId(1001);
    show(page);
    // Two new requests are expected: the record and the product list.
    ASSERT_TRUE(server.waitForRequests(before + 2));
    settleAnswers();
    advance(0.5);
    auto header = page->partnerHeaderCell.lock();
    ASSERT_TRUE(header);
    // Fetched on every call, so each reading sees the header's current bubble view.
    auto bubble = [header]() -> const View& { return *header->suggestView; };

    // Both entries use the ease-out curve. Only the first carries an act; the second gives only
    // the fade-out values and timing.
    const std::vector<NamedMotion> motions = {
        {.what = "a tap on the facilities fades their bubble in over 0.2 s after 0.2 s",
         .start = [&] { driver->tap(By::path("店内设施")); },
         .view = bubble,
         .read = Seen::alpha,
         .from = 0,
         .to = 1,
         .delay = 0.2,
         .duration = 0.2,
         .curve = AnimationOptionCurveEaseOut},
        {.what = "then out over 2.0 s after 2.0 s",
         .view = bubble,
         .read = Seen::alpha,
         .from = 1,
         .to = 0,
         .delay = 2.0,
         .duration = 2.0,
         .curve = AnimationOptionCurveEaseOut},
    };
    for (const auto& motion : motions) expectMotion(motion);
}

TEST_F(MerchantMotionsTest, TheShakeFilterFadesAwayWhetherChosenOrCancelled) {
    auto screen = std::make_shared<ShakeMeViewController>();
    show(screen);
    std::shared_ptr<FilterView> filter;
    // The price filter opened, then closed by the act.
    auto fadeAway = [&](std::string what, std::function<void()> close) {
        return NamedMotion{.what = std::move(what),
                           .start =
                               [&filter, screen, this, close] {
                                   driver->tap(screen->priceButton);
                                   filter = driver->find<FilterView>(By::className("FilterView"));
                                   close();
                               },
                           .view = [&filter]() -> const View& { return *filter; },
                           .read = Seen::alpha,
                           .from = 1,
                           .to = 0,
                           .duration = 0.35,
                           .then = [&filter] { return filter->superview() == nullptr; }};
    };

    const std::vector<NamedMotion> motions = {
        fadeAway("a chosen price fades the filter away in 0.35 s", [&] { driver->chooseRow("50-100元"); }),
        fadeAway("a tap beside the list fades it away the same", [&] { window->tap(Point{20, 300}); }),
    };
    for (const auto& motion : motions) expectMotion(motion);
    // The cancelled second round leaves the title that the first round chose.
    EXPECT_EQ(screen->priceButton->currentTitle(), "50-100元");
}

}  // namespace
