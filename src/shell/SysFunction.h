#pragma once

#include <string>

namespace quorvi {

class SysFunction {
  public:
    // A one-button "确定" alert with an empty title and no delegate.
    static void AlertWithMessage(const std::string& message);
};

}  // namespace quorvi
