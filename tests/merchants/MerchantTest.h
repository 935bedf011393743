#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "model/SortInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/APIClient.h"
#include "service/Area.h"
#include "service/CategoryManager.h"
#include "service/DistrictManager.h"
#include "service/LoginSession.h"
#include "service/ServiceSingletons.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"
#include "support/ServerTest.h"

// The application delegate with the chosen area and the district and category trees loaded
// from the harness, and a window whose navigation container is the delegate's: screens are
// pushed on it and a finger plays them through the driver.
class MerchantTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        platform::Device::current().setIdentifier(std::string("device-1"));
        server.answerJson("GetDistrictList", districtAnswer());
        server.answerJson("GetCategoryList", categoryAnswer());
        delegate = std::make_shared<quorvi::AppDelegate>();
        delegate->setArea(quorvi::Area::areaInfo());
        delegate->setDistrictManager(quorvi::DistrictManager::districtManager());
        delegate->setCategoryManager(quorvi::CategoryManager::categoryManager());
        platform::Application::sharedApplication().setDelegate(delegate);
        ASSERT_TRUE(pumpUntil([&] {
            return delegate->districtManager()->districtArray() &&
                   delegate->categoryManager()->categoryArray();
        }));
        window = std::make_shared<platform::Window>();
        navigation =
            std::make_shared<platform::NavigationController>(std::make_shared<quorvi::BaseViewController>());
        navigation->setNavigationBarHidden(true);
        delegate->setNavigationController(navigation);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::UiDriver>(window);
    }
    void TearDown() override {
        driver.reset();
        ServerTest::TearDown();
        quorvi::LoginSession::setLoginInfo(nullptr);
        quorvi::TTLocationService::resetSharedService();
        quorvi::ServiceSingletons::reset();
    }

    // Pushes the screen, not animated, so its view loads and it appears.
    void show(const std::shared_ptr<platform::ViewController>& screen) {
        navigation->pushViewController(screen, false);
        pump();
    }

    // The parameters of the last request of the action, without the client's "version".
    platform::Json lastParameters(const std::string& action) {
        auto request = server.lastRequest(action);
        EXPECT_TRUE(request && request->reqJson) << action;
        if (!request || !request->reqJson) return platform::Json::object();
        platform::Json parameters = *request->reqJson;
        parameters.erase("version");
        return parameters;
    }
    size_t requestCount(const std::string& action) const { return server.requests(action).size(); }

    // ServerTest::settle under the name these tests know.
    void settleAnswers() { settle(); }

    // Districts 金水区 (zones 花园路, 经三路) and 二七区 (zone 德化街) and 中原区 without zones.
    static platform::Json districtAnswer() {
        using platform::Json;
        Json list = Json::array({{{"code", "410105"}, {"name", "金水区"}, {"parentid", "122001"}},
                                 {{"code", "410103"}, {"name", "二七区"}, {"parentid", "122001"}},
                                 {{"code", "410102"}, {"name", "中原区"}, {"parentid", "122001"}}});
        Json zones = Json::array({
            {{"code", "9001"}, {"name", "花园路"}, {"parentid", "410105"}},
            {{"code", "9002"}, {"name", "经三路"}, {"parentid", "410105"}},
            {{"code", "9101"}, {"name", "德化街"}, {"parentid", "410103"}},
        });
        return {{"result", "1"}, {"districtinfo", list}, {"bizzoneinfo", zones}};
    }
    // 美食 (火锅, 烧烤), 休闲娱乐 and 美容美发 (美发) as top categories.
    static platform::Json categoryAnswer() {
        using platform::Json;
        return {{"result", "1"},
                {"info", Json::array({
                             {{"id", "1"}, {"name", "美食"}, {"parentid", "0"}},
                             {{"id", "2"}, {"name", "休闲娱乐"}, {"parentid", "0"}},
                             {{"id", "3"}, {"name", "美容美发"}, {"parentid", "0"}},
                             {{"id", "101"}, {"name", "火锅"}, {"parentid", "1"}},
                             {{"id", "102"}, {"name", "烧烤"}, {"parentid", "1"}},
                             {{"id", "140"}, {"name", "美发"}, {"parentid", "3"}},
                         })}};
    }
    // One merchant as the lists receive it.
    static platform::Json partner(int id, const std::string& name, int subcategory = 101) {
        return {{"partnerid", std::to_string(id)},
                {"partnername", name},
                {"address", "金水路" + std::to_string(id) + "号"},
                {"distance", 800},
                {"subcategory", std::to_string(subcategory)},
                {"couponid", 0},
                {"grouppurchase", "0"},
                {"PartnerScore", {{"avgprice", 45.5}, {"commentnum", 10}, {"goodcommentnum", 80}}}};
    }
    // An accepted page of merchants numbered from `first`.
    static platform::Json page(int first, int count, bool hasMore) {
        platform::Json info = platform::Json::array();
        for (int i = 0; i < count; ++i)
            info.push_back(partner(first + i, "商户" + std::to_string(first + i)));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }

    std::shared_ptr<quorvi::AppDelegate> delegate;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::NavigationController> navigation;
    std::unique_ptr<platform::UiDriver> driver;
};
