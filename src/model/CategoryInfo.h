#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// A merchant and product category; top categories carry their sub-categories.
class CategoryInfo {
  public:
    // A category without sub-categories, with the icon of its name.
    static std::shared_ptr<CategoryInfo> categoryInfoWithDic(const platform::Json& dic);
    // The two-level tree: top categories (parent "0") in answer order.
    static RecordList<CategoryInfo> categoryListWithDic(const platform::Json& answer);

    std::optional<std::string> categoryId;
    std::optional<std::string> name;
    int orderNumber = 0;
    std::optional<std::string> parentId;
    RecordList<CategoryInfo> categoryArray;
    std::optional<std::string> iconName;
};

}  // namespace quorvi
