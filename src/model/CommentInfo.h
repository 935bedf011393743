#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One review of a merchant, a product or a stylist.
class CommentInfo {
  public:
    static std::shared_ptr<CommentInfo> commentInfoWithDic(const platform::Json& dic);
    // Reviews with id 0 are left out.
    static RecordList<CommentInfo> commentListWithdic(const platform::Json& answer);

    int commentId = 0;
    std::optional<std::string> msisdn;
    std::optional<std::string> nickName;
    std::optional<std::string> content;
    std::optional<std::string> addtime;
    std::optional<std::string> partnerName;
    std::optional<std::string> productName;
    float averageprice = 0;
    std::optional<std::string> praiserate;  // share of good reviews, "78%", or "--"
    int pagetotal = 0;
    std::optional<std::string> photoId;
    std::optional<std::string> customerId;  // as the answer gives it
    std::optional<std::string> imageurl;
    int commentNumber = 0;
    int goodCommentNumber = 0;
    int commentType = 0;
    int overallScore = 0;
    int overallassess = 0;
    platform::Json commentphotolistArray;  // the photo entries as sent
};

}  // namespace quorvi
