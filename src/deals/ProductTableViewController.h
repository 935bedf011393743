#pragma once

#include <memory>

#include "model/CategoryInfo.h"
#include "shell/BaseViewController.h"

namespace quorvi {

// The deals of one category. An index of -1 makes the preset record the choice.
// Stand-in: the product list replaces this header with its own.
class ProductTableViewController : public BaseViewController {
    PLATFORM_CLASS(ProductTableViewController)

  public:
    std::shared_ptr<CategoryInfo> category;
    std::shared_ptr<CategoryInfo> subCategory;
    int categorySelectIndex = 0;
    int subCategorySelectIndex = 0;
    int districtSelectIndex = 0;
    int bizzoneSelectIndex = 0;
};

}  // namespace quorvi
