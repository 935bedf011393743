#include "model/WelcomeInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

std::shared_ptr<WelcomeInfo> WelcomeInfo::welcomeInfoWithDic(const platform::Json& dic) {
    auto info = std::make_shared<WelcomeInfo>();
    info->imageUrl = readText(dic, "imageurl");
    return info;
}

}  // namespace quorvi
