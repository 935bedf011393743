#include "model/MyPreferInfo.h"

#include <ctime>

#include "model/CommentCategory.h"

namespace quorvi {

using platform::Json;

namespace {

// Reads the digits at `pos` up to the next separator (or the end); false when there are none.
bool readNumber(std::string_view text, size_t& pos, char separator, int& out) {
    const size_t start = pos;
    long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (value < 100000) value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == start) return false;
    if (separator != '\0') {
        if (pos >= text.size() || text[pos] != separator) return false;
        ++pos;
    }
    out = static_cast<int>(value);
    return true;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

std::optional<MyPreferInfo::Date> readDate(const Json& dic, std::string_view key) {
    const Json* value = valueForKeyNotNull(dic, key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return MyPreferInfo::dateOfText(value->get_ref<const std::string&>());
}

}  // namespace

std::optional<MyPreferInfo::Date> MyPreferInfo::dateOfText(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readNumber(text, pos, '-', year) || !readNumber(text, pos, '-', month) ||
        !readNumber(text, pos, ' ', day) || !readNumber(text, pos, ':', hour) ||
        !readNumber(text, pos, ':', minute) || !readNumber(text, pos, '\0', second) || pos != text.size()) {
        return std::nullopt;
    }
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && !(local.tm_year == 69 && local.tm_mon == 11)) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

std::shared_ptr<MyPreferInfo> MyPreferInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<MyPreferInfo>();
    info->productId = readInt(dic, "productid");
    info->productName = readText(dic, "productname");
    info->productType = readInt(dic, "producttype");
    info->couponType = readInt(dic, "coupontype");
    info->couponValue = readFloat(dic, "couponvalue");
    info->couponStatus = readInt(dic, "couponstatus");
    info->couponCode = readText(dic, "couponcode");
    info->couponId = readInt(dic, "couponid");
    info->orderId = readInt(dic, "orderid");

    info->beginDate = readDate(dic, "begindate");
    info->endDate = readDate(dic, "enddate");
    info->usedDate = readDate(dic, "latestusetime");

    info->usedCount = readInt(dic, "usedcount");
    info->couponBalance = readInt(dic, "couponbalance");
    info->latestPartnerId = readInt(dic, "latestpartnerid");
    info->latestPartnerName = readText(dic, "latestpartnername");
    info->commented = readInt(dic, "commentstatus");
    info->isOnlinePay = readBool(dic, "isonlinpay");
    info->iconUrl = readText(dic, "iconurl");
    info->category = readInt(dic, "category");
    info->subCategory = readInt(dic, "subcategory");

    info->summary = readText(dic, "allowdes");

    info->commentTypeList =
        buildRecordList<CommentCategory>(dic, "score_name", &CommentCategory::initWithDic);

    info->transId = readInt(dic, "transid");
    info->latestUseDate = readText(dic, "latestusetime");
    info->payPrice = readFloat(dic, "payprice");
    return info;
}

RecordList<MyPreferInfo> MyPreferInfo::preferListWithDic(const Json& dic) {
    return buildRecordList<MyPreferInfo>(dic, "info", &MyPreferInfo::initWithDic);
}

}  // namespace quorvi
