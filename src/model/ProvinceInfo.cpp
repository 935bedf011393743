/*
 * Returns the province code passed through zeroFilled with width 5 and stores that result back. An
 * absent or empty code gives "".
 */
#include "model/ProvinceInfo.h"

#include "model/RecordText.h"

namespace quorvi {

std::string ProvinceInfo::provinceCode() {
    if (!provinceCode_ || provinceCode_->empty()) return "";
    provinceCode_ = zeroFilled(*provinceCode_, 5);
    return *provinceCode_;
}

}  // namespace quorvi
