#pragma once

namespace quorvi {

// An order id with its product id.
class SimpleOrder {
  public:
    int orderId = 0;
    int productId = 0;
};

}  // namespace quorvi
