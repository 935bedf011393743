#include "model/WealthInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

std::shared_ptr<WealthInfo> WealthInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<WealthInfo>();
    // The services send coin counts as decimals; a fraction is dropped.
    info->goldCount = readTruncatedFloat(dic, "amountgold");
    info->silverCount = readTruncatedFloat(dic, "amountsilver");
    info->copperCount = readTruncatedFloat(dic, "amountcopper");
    return info;
}

}  // namespace quorvi
