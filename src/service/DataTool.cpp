/*
 * Keeps two settings in the standard user defaults under the keys "showNewFeature" and "userName",
 * and also writes a "soundOn" integer. Each setter writes its value and then synchronizes, so the
 * value is flushed to storage at once. sharedDataTool and alloc both return one function-local
 * static instance, which is built on the first call.
 */
#include "service/DataTool.h"

#include "platform/foundation/UserDefaults.h"

namespace quorvi {

namespace {

}  // namespace

std::shared_ptr<DataTool> DataTool::sharedDataTool() {
    return alloc();
}

std::shared_ptr<DataTool> DataTool::alloc() {
    // The static is built once, on the first call; it is not torn down before the program exits. A
    // later alloc returns the same pointer instead of failing.
    static const std::shared_ptr<DataTool> instance(new DataTool());
    return instance;
}

long long DataTool::showNewFeature() const {
    return platform::UserDefaults::standardUserDefaults().integerForKey("showNewFeature");
}

void DataTool::setShowNewFeature(long long value) {
    platform::UserDefaults::standardUserDefaults().setInteger(value, "showNewFeature");
    platform::UserDefaults::standardUserDefaults().synchronize();
}

std::string DataTool::userName() const {
    // Only a missing key gives "admin"; a stored empty string comes back as it is.
    return platform::UserDefaults::standardUserDefaults().stringForKey("userName").value_or("admin");
}

void DataTool::setUserName(const std::optional<std::string>& userName) {
    // An absent optional leaves the stored name alone, but an empty string is stored.
    if (!userName) return;
    platform::UserDefaults::standardUserDefaults().setString(*userName, "userName");
    platform::UserDefaults::standardUserDefaults().synchronize();
}

void DataTool::updataSaveDataWithSound(long long soundOn) {
    platform::UserDefaults::standardUserDefaults().setInteger(soundOn, "soundOn");
    platform::UserDefaults::standardUserDefaults().synchronize();
}

void DataTool::initData() {
    platform::UserDefaults::standardUserDefaults().synchronize();
}

}  // namespace quorvi
