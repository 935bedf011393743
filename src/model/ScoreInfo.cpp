/*
 * Builds the points history from an answer: the entries under "info" each become one record, with
 * every field kept as text.
 */
#include "model/ScoreInfo.h"

namespace quorvi {

RecordList<ScoreInfo> ScoreInfo::scoreListWithDic(const platform::Json& answer) {
    return buildRecordList<ScoreInfo>(answer, "info", [](const platform::Json& item) {
        // This lambda does not check that the entry is an object.
        auto score = std::make_shared<ScoreInfo>();
        score->integralamount = readText(item, "integralamount");
        score->balance = readText(item, "balance");
        // Kept as sent, so amounts and dates are not parsed.
        score->addtime = readText(item, "addtime");
        score->description = readText(item, "description");
        score->imageUrl = readText(item, "imageurl");
        score->orderid = readText(item, "orderid");
        score->productid = readText(item, "productid");
        score->productname = readText(item, "productname");
        return score;
    });
}

}  // namespace quorvi
