#pragma once

#include <memory>
#include <string>

#include "merchants/MerchantTest.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/PopupRegistry.h"
#include "service/LoginSession.h"

// The merchant screens' world (delegate, window, navigation container, harness) with a customer
// logged in, for the review screens; a review, a page of reviews and an upload answer as the
// platform sends them.
class ReviewTest : public MerchantTest {
  protected:
    void SetUp() override {
        MerchantTest::SetUp();
        delegate->setWindow(window);
    }

    void logIn() {
        auto login = std::make_shared<quorvi::LoginInfo>();
        login->customerId = 10001;
        login->customerLevel = 2;
        login->loginName = "lily";
        login->nickName = "莉莉";
        delegate->setLoginInfo(login);
        quorvi::LoginSession::setLoginInfo(login);
    }

    bool shows(const std::string& part) const { return driver->screenText().find(part) != std::string::npos; }

    // Waits until the nth request of the action has arrived and its answer has been taken in.
    void waitFor(const std::string& action, size_t n = 1) {
        ASSERT_TRUE(pumpUntil([&] { return requestCount(action) >= n; })) << action;
        settleAnswers();
    }

    static platform::Json review(int id, const std::string& text = "", int photos = 0) {
        platform::Json list = platform::Json::array();
        for (int i = 0; i < photos; ++i)
            list.push_back({{"photoid", std::to_string(id * 10 + i)},
                            {"photourl", "http://img.quorvi.test/pictures/deal/" + std::to_string(id * 10 + i) + ".png"}});
        return {{"commentid", id},
                {"customernickname", "食客" + std::to_string(id)},
                {"partnername", "商户" + std::to_string(id)},
                {"commenttext", text.empty() ? "点评" + std::to_string(id) : text},
                {"addtime", "2026-12-01 12:30:00"},
                {"overallscore", 1},
                {"commentphotolist", list}};
    }
    static platform::Json reviewPage(int first, int count, bool hasMore) {
        platform::Json info = platform::Json::array();
        for (int i = 0; i < count; ++i) info.push_back(review(first + i));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
    static platform::Json uploaded(int photoId) {
        return {{"result", "1"},
                {"photoid", std::to_string(photoId)},
                {"photourl", "http://img.quorvi.test/reviewphotos/" + std::to_string(photoId) + ".jpg"}};
    }
};
