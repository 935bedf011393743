#include "service/DataTool.h"

#include "platform/foundation/UserDefaults.h"

namespace quorvi {

namespace {

platform::UserDefaults& defaults() {
    return platform::UserDefaults::standardUserDefaults();
}

}  // namespace

std::shared_ptr<DataTool> DataTool::sharedDataTool() {
    return alloc();
}

std::shared_ptr<DataTool> DataTool::alloc() {
    static const std::shared_ptr<DataTool> instance(new DataTool());
    return instance;
}

long long DataTool::showNewFeature() const {
    return defaults().integerForKey("showNewFeature");
}

void DataTool::setShowNewFeature(long long value) {
    defaults().setInteger(value, "showNewFeature");
    defaults().synchronize();
}

std::string DataTool::userName() const {
    return defaults().stringForKey("userName").value_or("admin");
}

void DataTool::setUserName(const std::optional<std::string>& userName) {
    if (!userName) return;
    defaults().setString(*userName, "userName");
    defaults().synchronize();
}

void DataTool::updataSaveDataWithSound(long long soundOn) {
    defaults().setInteger(soundOn, "soundOn");
    defaults().synchronize();
}

void DataTool::initData() {
    defaults().synchronize();
}

}  // namespace quorvi
