#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvi {

class BaseViewController;
class CategoryInfo;

// The category tree a list asks for itself with "GetCategoryList", beside CategoryManager: no
// overlay and no notice, a refusal or a failure is only logged. An accepted answer holding a
// list renews the manager's cache files as the manager writes them (it posts nothing) and gives
// the tree with "全部分类" (id "0") first; an accepted answer without a list gives none.
class CategoryListRequest {
  public:
    static constexpr const char* kAction = "GetCategoryList";

    using Tree = std::optional<std::vector<std::shared_ptr<CategoryInfo>>>;
    static void send(BaseViewController& screen, std::function<void(Tree tree)> done);

    // The second column a list shows before any category was chosen: one entry, id "0", no name.
    static std::vector<std::shared_ptr<CategoryInfo>> blankSecondColumn();
};

}  // namespace quorvi
