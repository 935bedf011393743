#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/Console.h"
#include "platform/ui/NavigationController.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/AppLaunchTest.h"

// The console in-process, on the virtual clock, against the harness server.
class ConsoleTest : public AppLaunchTest {
  protected:
    void SetUp() override {
        AppLaunchTest::SetUp();
        quorvi::TTLocationService::resetSharedService();
        console = std::make_unique<quorvi::Console>(out);
        console->launch();
    }
    void TearDown() override {
        console.reset();
        quorvi::TTLocationService::resetSharedService();
        AppLaunchTest::TearDown();
    }

    // What the console printed while it ran the script; `status` gets its exit status.
    std::string run(const std::string& script) {
        std::istringstream in(script);
        status = console->runScript(in);
        return out.str();
    }
    // What the console printed for this script alone.
    std::string ran(const std::string& script) {
        const size_t before = out.str().size();
        return run(script).substr(before);
    }

    // A screen pushed over the tabs once start-up is over, settled.
    template <class Screen>
    std::shared_ptr<Screen> pushedOverTabs() {
        ran("wait 3.5\n");
        auto screen = std::make_shared<Screen>();
        quorvi::AppDelegate::outerContainer()->pushViewController(screen, false);
        ran("wait 0.5\n");
        return screen;
    }

    // The part of the output after the line.
    static std::string after(const std::string& output, const std::string& line) {
        auto at = output.find(line + "\n");
        return at == std::string::npos ? "" : output.substr(at + line.size() + 1);
    }
    // The part of the output after the line, up to the next command.
    static std::string answerTo(const std::string& output, const std::string& line) {
        const std::string rest = after(output, line);
        return rest.substr(0, rest.find("\n> ") == std::string::npos ? rest.size() : rest.find("\n> ") + 1);
    }

    std::ostringstream out;
    std::unique_ptr<quorvi::Console> console;
    int status = -1;
};
