#pragma once

#include <string>

#include "shell/BaseViewController.h"

namespace quorvi {

// The share screen of one offer; its screen replaces this stand-in, keeping what openers set.
class ShareViewController : public BaseViewController {
    PLATFORM_CLASS(ShareViewController)

  public:
    int shareType = 0;  // 1 Sina, 2 Tencent, 3 WeChat
    int flag = 0;       // 3: the name followed by the link
    std::string shareName;
    std::string contentUrl;
    std::string imageUrl;
};

}  // namespace quorvi
