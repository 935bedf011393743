#pragma once

#include <memory>

#include "platform/foundation/Json.h"

namespace quorvi {

// The contents of the category screen, held without keeping them alive.
class CategoryModel {
  public:
    std::weak_ptr<platform::Json> contents;
};

}  // namespace quorvi
