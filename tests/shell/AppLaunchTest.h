/*
 * Gives launch tests a fresh AppDelegate, installed as the shared application's delegate and
 * launched with the given options against the harness server. Helpers write what a successful
 * login stores and read back, from captured log lines, the actions the app posted. The log capture
 * starts in SetUp after the base. TearDown releases the app, then the capture, then the base, the
 * reverse of creation.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/SavedPassword.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Application.h"
#include "service/APIClient.h"
#include "service/CacheUtil.h"
#include "service/SharedServicesTest.h"
#include "shell/AppDelegate.h"
#include "support/ServerTest.h"

// The application started the way the system starts it, against the harness server, with
// fresh service singletons. Lines logged while it runs are captured.
class AppLaunchTest : public SharedServices<ServerTest> {
  protected:
    void SetUp() override {
        SharedServices<ServerTest>::SetUp();
        log = std::make_unique<platform::Log::Capture>();
    }
    void TearDown() override {
        app.reset();
        log.reset();
        SharedServices<ServerTest>::TearDown();
    }

    // didFinishLaunching, then the application becomes active.
    std::shared_ptr<quorvi::AppDelegate> launch(const platform::Json& options = platform::Json()) {
        // Replaced on each call. The fixture holds it so TearDown can release it before the
        // services are reset.
        app = std::make_shared<quorvi::AppDelegate>();
        platform::Application::sharedApplication().setDelegate(app);
        platform::Application::sharedApplication().launch(options);
        return app;
    }

    // What the login screen leaves behind after a successful login.
    static void storeLogin(const platform::Json& answer, const std::optional<std::string>& phone,
                           const std::optional<std::string>& password) {
        quorvi::CacheUtil::writeCache(answer, "cache_login_info.plist");
        auto& defaults = platform::UserDefaults::standardUserDefaults();
        if (phone) defaults.setString(*phone, "last_username");
        // Any earlier saved password is forgotten first, so a missing password leaves none stored.
        quorvi::SavedPassword::forget();
        if (password) quorvi::SavedPassword::store(*password);
        // Writes the defaults out, since what survives a restart is what is on disk.
        defaults.synchronize();
    }

    static platform::Json loginAnswer() {
        return platform::Json::parse(R"({"result":"1","notice":"","customerid":"5021","loginname":"lily",
            "nickname":"莉莉","sex":"1","password":"","customerlevel":"2","honorscore":"10","letternum":"0",
            "provincecode":"122","citycode":"122001","mobileprovincecode":"122","mobilecitycode":"122001"})");
    }


    // The actions posted so far, in the order the application posted them.
    std::vector<std::string> postedActions() const {
        std::vector<std::string> actions;
        const std::string marker = "params:{action = ";
        for (const std::string& line : log->lines()) {
            // A line counts only if it holds the marker. The action runs from just after the
            // marker to the next semicolon, or to the end of the line if there is none; for
            // example "params:{action = login; …" gives login.
            auto at = line.find(marker);
            if (at == std::string::npos) continue;
            at += marker.size();
            actions.push_back(line.substr(at, line.find(';', at) - at));
        }
        return actions;
    }

    std::unique_ptr<platform::Log::Capture> log;
    std::shared_ptr<quorvi::AppDelegate> app;
};
