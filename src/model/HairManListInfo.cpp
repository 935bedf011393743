/*
 * Turns a stylist object into a record whose fields all keep their defaults; the second factory
 * only forwards to the first.
 */
#include "model/HairManListInfo.h"

namespace quorvi {

std::shared_ptr<HairManListInfo> HairManListInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    return std::make_shared<HairManListInfo>();
}

std::shared_ptr<HairManListInfo> HairManListInfo::hairManListInfoWithDic(const platform::Json& dic) {
    return initWithDic(dic);
}

}  // namespace quorvi
