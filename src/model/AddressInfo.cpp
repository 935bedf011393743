/*
 * Reads the user's delivery addresses. initWithDic maps the platform's field names onto
 * AddressInfo and keeps a copy of the plain values in raw. addressInfoArray applies initWithDic to
 * each item under "info".
 */
#include "model/AddressInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<AddressInfo> AddressInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto address = std::make_shared<AddressInfo>();
    address->addressid = readText(dic, "addressid");
    address->customerid = readText(dic, "customerid");
    address->telNum = readText(dic, "buytel");
    address->consigneeName = readText(dic, "buyname");
    address->zipcode = readText(dic, "zipcode");
    address->addressDetail = readText(dic, "sendaddr");
    address->status = readInt(dic, "status");
    address->provincecode = readText(dic, "provincecode");
    address->cityCode = readText(dic, "citycode");
    address->districtcode = readText(dic, "districtcode");
    // The plain values as sent; lists and records are not address fields (and may nest deep).
    address->raw = Json::object();
    // Keys keep the names as sent, not the member names, so "buyname" stays "buyname" in raw. A
    // key that is absent or holds a list or record is left out.
    for (const char* key : {"addressid", "customerid", "buytel", "buyname", "zipcode", "sendaddr", "status",
                            "provincecode", "citycode", "districtcode"}) {
        auto found = dic.find(key);
        if (found != dic.end() && found->is_primitive()) address->raw[key] = *found;
    }
    return address;
}

std::vector<std::shared_ptr<AddressInfo>> AddressInfo::addressInfoArray(const Json& dic) {
    // When buildRecordList gives nothing, the result is an empty list, the same as an answer with
    // no addresses.
    return buildRecordList<AddressInfo>(dic, "info", &AddressInfo::initWithDic)
        .value_or(std::vector<std::shared_ptr<AddressInfo>>{});
}

}  // namespace quorvi
