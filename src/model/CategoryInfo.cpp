/*
 * Turns the category answer into a two-level tree. Each item becomes a CategoryInfo whose icon is
 * looked up from its name. Items whose parent is "0" form the top list in answer order. The rest
 * are grouped by parent id and attached to the top category with the matching id.
 */
#include "model/CategoryInfo.h"

#include <map>
#include <utility>
#include <vector>

namespace quorvi {

namespace {

// Maps a fixed set of category names to icon resource names by exact text match. Any other name,
// or no name, gets no icon.
std::optional<std::string> iconForName(const std::optional<std::string>& name) {
    static const std::pair<const char*, const char*> icons[] = {
        {"餐饮美食", "ic_category_food"},        {"休闲娱乐", "ic_category_enterainment"},
        {"美容美发", "ic_category_health_hair"}, {"生活服务", "ic_category_live"},
        {"旅游", "ic_category_travel"},          {"购物", "ic_category_shop"},
    };
    if (!name) return std::nullopt;
    for (const auto& [categoryName, icon] : icons) {
        if (*name == categoryName) return icon;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<CategoryInfo> CategoryInfo::categoryInfoWithDic(const platform::Json& dic) {
    auto category = std::make_shared<CategoryInfo>();
    category->categoryId = readText(dic, "id");
    category->name = readText(dic, "name");
    category->orderNumber = readInt(dic, "ordernum");
    category->parentId = readText(dic, "parentid");
    category->iconName = iconForName(category->name);
    return category;
}

RecordList<CategoryInfo> CategoryInfo::categoryListWithDic(const platform::Json& answer) {
    std::vector<std::shared_ptr<CategoryInfo>> subCategories;
    RecordList<CategoryInfo> tops = buildRecordList<CategoryInfo>(
        answer, "info", [&subCategories](const platform::Json& item) -> std::shared_ptr<CategoryInfo> {
            auto category = categoryInfoWithDic(item);
            // An item without a parent id fits neither level and is dropped.
            if (!category->parentId) return nullptr;
            if (*category->parentId == "0") return category;
            // Sub-categories are set aside instead of returned, so the built list holds only top
            // categories.
            subCategories.push_back(std::move(category));
            return nullptr;
        });
    // When the list cannot be built, the collected sub-categories are discarded with it.
    if (!tops) return tops;

    std::map<std::string, std::vector<std::shared_ptr<CategoryInfo>>> groups;
    // Every kept sub-category has a parent id, so the dereference holds. push_back keeps each
    // group in answer order.
    for (auto& sub : subCategories) groups[*sub->parentId].push_back(std::move(sub));
    for (const auto& top : *tops) {
        // A top category without an id cannot match a group and keeps its default categoryArray.
        if (!top->categoryId) continue;
        const auto group = groups.find(*top->categoryId);
        // A parent id that names no top category leaves its group unattached.
        if (group != groups.end()) top->categoryArray = group->second;
    }
    return tops;
}

}  // namespace quorvi
