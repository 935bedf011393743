/*
 * Builds reviews from answer items and derives the good-review share text from the review and
 * good-review counts. The list builder drops items whose comment id is 0.
 */
#include "model/CommentInfo.h"

#include <cstdio>

namespace quorvi {

namespace {

// Gives "--" when there are no reviews or the good count is negative. Otherwise it prints the
// whole percentage: for example, 7 good of 9 is 77.78, printed "78%".
std::string goodShare(int commentNumber, int goodCommentNumber) {
    if (commentNumber <= 0 || goodCommentNumber < 0) return "--";
    const float share =
        static_cast<float>(static_cast<int64_t>(goodCommentNumber) * 100) / static_cast<float>(commentNumber);
    char text[64];
    // printf rounds an exact half to the even whole number, as the rows show it.
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(share));
    return text;
}

}  // namespace

std::shared_ptr<CommentInfo> CommentInfo::commentInfoWithDic(const platform::Json& dic) {
    auto info = std::make_shared<CommentInfo>();
    info->commentId = readInt(dic, "commentid");
    info->msisdn = readText(dic, "msisdn");
    info->nickName = readText(dic, "customernickname");
    info->content = readText(dic, "commenttext");
    info->addtime = readText(dic, "addtime");
    info->pagetotal = readInt(dic, "pagetotal");
    info->averageprice = readFloat(dic, "avgprice");
    info->photoId = readText(dic, "Photoid");
    info->customerId = readText(dic, "customerid");
    info->imageurl = readText(dic, "imageurl");
    info->commentNumber = readInt(dic, "commentnum");
    info->goodCommentNumber = readInt(dic, "goodcommentnum");
    info->commentType = readInt(dic, "commenttype");
    info->partnerName = readText(dic, "partnername");
    info->productName = readText(dic, "productname");
    info->overallScore = readInt(dic, "overallscore");
    // Must come after both count reads, since the text is derived from them.
    info->praiserate = goodShare(info->commentNumber, info->goodCommentNumber);
    info->overallassess = readInt(dic, "overallassess");
    // The photo list is kept as raw JSON, not built into typed entries.
    info->commentphotolistArray = readPlain(dic, "commentphotolist");
    return info;
}

RecordList<CommentInfo> CommentInfo::commentListWithdic(const platform::Json& answer) {
    return buildRecordList<CommentInfo>(answer, "info",
                                        [](const platform::Json& item) -> std::shared_ptr<CommentInfo> {
                                            auto info = commentInfoWithDic(item);
                                            // Returning null leaves this review out of the list.
                                            return info->commentId != 0 ? info : nullptr;
                                        });
}

}  // namespace quorvi
