/*
 * Test base for the coupon screens, built on MerchantTest. It provides canned JSON answers for a
 * coupon, its reviews and refusals, a helper that logs a customer in, and lookups of the requests,
 * toasts, alerts and action sheets a test inspects. Answers are built fresh on each call. logIn()
 * replaces the session's login, and the lookups read the server, toast and popup registries as
 * they stand at the moment of the call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "merchants/MerchantTest.h"
#include "model/LoginInfo.h"
#include "platform/kits/Toast.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/PopupRegistry.h"

// The merchants' window and harness, with the coupon answers the coupon screens receive and a
// logged-in customer when a test asks for one.
class CouponTest : public MerchantTest {
  protected:
    // Sets the session to a login with the given customer id and a fixed phone number.
    void logIn(int customerId = 7) {
        auto login = quorvi::LoginInfo::initWithDic(platform::Json{{"customerid", customerId}});
        login->phonenum = "13800138000";
        quorvi::LoginSession::setLoginInfo(login);
    }

    // Coupon 501 of 老王火锅 (merchant 31, 800 m away), valid through 2026-12-31.
    static platform::Json couponAnswer(int id = 501) {
        using platform::Json;
        // The id changes only productid; the image and page addresses keep 501. otherproductlist
        // gives one product id as text and the other as a number.
        return {{"result", "1"},
                {"productid", id},
                {"productname", "【老王火锅】满100减20】"},
                {"begindate", "2026-01-01 00:00:00"},
                {"enddate", "2026-12-31 23:59:59"},
                {"detail", "每桌限用一张"},
                {"imageurl", "http://pictures.example/coupon-501.jpg"},
                {"productshow", "http://m.example/youhui/501.html"},
                {"commentcount", 10},
                {"goodcommentcount", 8},
                {"allowordertype", 1},
                {"recentpartner",
                 Json::array({{{"partnerid", 31},
                               {"partnername", "老王火锅(花园路店)"},
                               {"address", "花园路88号"},
                               {"distance", 800},
                               {"phone", "0371-6666 8888"}}})},
                {"otherproductlist", Json::array({{{"productid", "502"}, {"title", "午市套餐八折"}},
                                                  {{"productid", 503}, {"title", "啤酒买一送一"}}})}};
    }
    // Each review gets a nickname built from its id and an overall rating of 4; the text defaults
    // to empty.
    static platform::Json review(int id, const std::string& text = "") {
        return {{"commentid", id}, {"customernickname", "食客" + std::to_string(id)}, {"commenttext", text},
                {"commenttype", 3}, {"overallassess", 4}, {"addtime", "2026-12-01 12:00:00"}};
    }
    // Reviews are numbered 1 to count; zero gives an empty info array, which is the no-review
    // case.
    static platform::Json reviewsAnswer(int count) {
        platform::Json info = platform::Json::array();
        for (int i = 1; i <= count; ++i) info.push_back(review(i));
        return {{"result", "1"}, {"info", info}};
    }
    // A refusal: result "0" with the given notice.
    static platform::Json refused(const std::string& notice) { return {{"result", "0"}, {"notice", notice}}; }
    // An HTTP 500 answer with a plain-text body, for the network-failure path.
    static HarnessAnswer networkFailure() { return HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}; }

    // The index of the last request of the action among all requests, for respond().
    size_t lastIndexOf(const std::string& action) const {
        // Scans backwards; the post-decrement test stops at 0 without wrapping the unsigned index.
        // With no match it records a non-fatal failure and returns 0, the same value as a match at
        // the first request.
        auto all = server.requests();
        for (size_t i = all.size(); i-- > 0;)
            if (all[i].action == action) return i;
        ADD_FAILURE() << "no " << action;
        return 0;
    }

    // The texts of the visible toasts, in the registry's order.
    static std::vector<std::string> toastTexts() {
        std::vector<std::string> texts;
        for (const auto& toast : platform::Toast::visibleToasts()) texts.push_back(toast->text());
        return texts;
    }
    // The alert on top, none when no alert shows.
    static std::shared_ptr<platform::AlertView> shownAlert() {
        // Searches from the back of the shown list, so the most recently shown alert wins.
        auto shown = platform::PopupRegistry::shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (auto alert = std::dynamic_pointer_cast<platform::AlertView>(*it)) return alert;
        return nullptr;
    }
    // The same search for action sheets; returns null when none is showing.
    static std::shared_ptr<platform::ActionSheet> shownSheet() {
        auto shown = platform::PopupRegistry::shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (auto sheet = std::dynamic_pointer_cast<platform::ActionSheet>(*it)) return sheet;
        return nullptr;
    }
};
