/*
 * Copies one payment answer object into a result, one reader call per key, and returns null when
 * the answer is not an object.
 */
#include "model/PayOrderResult.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<PayOrderResult> PayOrderResult::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto result = std::make_shared<PayOrderResult>();
    result->formInfo = readText(dic, "forminfo");
    result->tradeNo = readText(dic, "tradeno");
    // totalFee is a float. PayMoney::fenOf turns such an amount into whole fen for comparisons and
    // sums.
    result->totalFee = readFloat(dic, "totalfee");
    result->service = readText(dic, "service");
    result->sign = readText(dic, "sign");
    result->signType = readText(dic, "signtype");
    result->notifyUrl = readText(dic, "notifyurl");
    result->returnUrl = readText(dic, "returnurl");
    result->sellerMail = readText(dic, "selleremail");
    result->subject = readText(dic, "subject");
    result->partner = readText(dic, "partner");
    return result;
}

}  // namespace quorvi
