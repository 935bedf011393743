#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/BaseViewController.h"

namespace quorvi {

class OrderInfo;
class ReserveListInfo;

// The detail of one salon booking. Stand-in: its screen replaces this body.
class ReserveOrderDetailViewController : public BaseViewController {
    PLATFORM_CLASS(ReserveOrderDetailViewController)

  public:
    std::optional<std::string> orderId;
    std::shared_ptr<OrderInfo> orderInfo;
    std::shared_ptr<ReserveListInfo> reserveListInfo;
    std::optional<std::string> ordergroupid;
};

}  // namespace quorvi
