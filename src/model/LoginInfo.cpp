/*
 * Builds the logged-in customer from a login answer. initWithDic turns away non-objects, then
 * fillLoginFields copies the keys and derives a display name for the level. The filler is
 * protected, so a derived class can run it on its own record.
 */
#include "model/LoginInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

namespace {

// After 1 the levels go up by powers of two, so 1, 2, 4 and 8 map to Level1 to Level4. 0 has its
// own label, and any other value, such as 3 or 16, gives nothing.
std::optional<std::string> levelName(int level) {
    switch (level) {
        case 0:
            return "无限制";
        case 1:
            return "Level1";
        case 2:
            return "Level2";
        case 4:
            return "Level3";
        case 8:
            return "Level4";
        default:
            return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<LoginInfo> LoginInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<LoginInfo>();
    info->fillLoginFields(dic);
    return info;
}

std::shared_ptr<LoginInfo> LoginInfo::loginInfoWithdic(const platform::Json& dic) {
    return initWithDic(dic);
}

void LoginInfo::fillLoginFields(const platform::Json& dic) {
    customerId = readInt(dic, "customerid");
    loginName = readText(dic, "loginname");
    nickName = readText(dic, "nickname");
    gender = readInt(dic, "sex");
    passWord = readText(dic, "password");
    mobileProvincecode = readText(dic, "mobileprovincecode");
    mobileCitycode = readText(dic, "mobilecitycode");
    customerLevel = readInt(dic, "customerlevel");
    honorScore = readInt(dic, "honorscore");
    letterNum = readInt(dic, "letternum");
    provinceCode = readText(dic, "provincecode");
    cityCode = readText(dic, "citycode");
    // Must come after the customerLevel read above, since the label is derived from that field.
    levelString = levelName(customerLevel);
}

}  // namespace quorvi
