#pragma once

#include <memory>
#include <optional>

#include "model/RecordText.h"
#include "shell/Route.h"

namespace quorvi {

class CreateCommentViewControllerDelegate;
class MyPreferInfo;

// The review of a used item; `delegate` is told when it went through.
struct CreatCommentRoute {
    int productId = 0;
    int partnerId = 0;
    int category = 0;
    int subCategory = 0;
    std::optional<Date> usedTime;
    std::weak_ptr<CreateCommentViewControllerDelegate> delegate;
    std::shared_ptr<MyPreferInfo> detailInfo;
};

}  // namespace quorvi
