/*
 * Runs each test in a fresh temporary home folder with TZ set to Asia/Shanghai and the platform
 * singletons reset. SetUp and TearDown bracket that state, and TearDown restores TZ and deletes
 * the folder. The helpers forward to the main run loop.
 */
#include "support/QuorviTest.h"

#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/foundation/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/Kits.h"
#include "platform/ui/Application.h"
#include "platform/ui/WebView.h"

using namespace platform;

namespace {

// Called from both SetUp and TearDown, so work or state left by one test does not reach the next.
void resetPlatform() {
    RunLoop::main().reset();
    RunLoop::main().useVirtualClock();
    NotificationCenter::defaultCenter().reset();
    UserDefaults::resetStandardUserDefaults();
    Device::current().reset();
    Application::sharedApplication().reset();
    Kits::resetAll();
    WebView::resetPageProvider();
}

}  // namespace

void QuorviTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvi-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place. When it fails, the assert leaves home_ empty
    // and TearDown skips the removal.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "cannot make a temporary home";
    home_ = pattern;
    Paths::setHome(home_);

    // When TZ was unset, savedTZ_ stays empty and TearDown unsets TZ again. tzset makes the C
    // library read the new value.
    if (const char* tz = std::getenv("TZ")) savedTZ_ = tz;
    ::setenv("TZ", "Asia/Shanghai", 1);
    ::tzset();

    resetPlatform();
}

void QuorviTest::TearDown() {
    // This drops the test's queued work and shared objects before their home folder is removed.
    resetPlatform();
    Paths::setHome("");
    if (savedTZ_) {
        ::setenv("TZ", savedTZ_->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    if (!home_.empty()) {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::filesystem::remove_all(home_, error);
    }
}

void QuorviTest::advance(double seconds) {
    RunLoop::main().advance(seconds);
}

void QuorviTest::pump() {
    RunLoop::main().pump();
}

bool QuorviTest::pumpUntil(const std::function<bool()>& condition, double realTimeoutSeconds) {
    return RunLoop::main().pumpUntil(condition, realTimeoutSeconds);
}

void QuorviTest::restartDefaults() {
    UserDefaults::resetStandardUserDefaults();
}
