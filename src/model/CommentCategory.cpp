/*
 * Reads one review category's id and score field from an answer item, returning nothing for a
 * non-object. scoreName stays unset.
 */
#include "model/CommentCategory.h"

#include "model/RecordReader.h"

namespace quorvi {

std::shared_ptr<CommentCategory> CommentCategory::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto category = std::make_shared<CommentCategory>();
    category->categoryId = readInt(dic, "CategoryId");
    // The services spell the key so.
    category->scoreField = readText(dic, "ScoreFiled");
    return category;
}

}  // namespace quorvi
