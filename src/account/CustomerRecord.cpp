/*
 * Makes an accepted customer-info answer the cached and current login in a fixed order: session
 * check, acceptance check, cache write, parse, then carrying the typed phone and password over
 * from the login being replaced.
 */
#include "account/CustomerRecord.h"

#include "model/ConsumerInfo.h"
#include "model/ResponseState.h"
#include "service/CacheUtil.h"
#include "shell/AppDelegate.h"

using platform::Json;

namespace quorvi {

std::shared_ptr<ConsumerInfo> CustomerRecord::accept(const std::string& customerId, const Json& answer,
                                                     LoginSession::Ticket sentFor) {
    // A late answer must not log a customer back in or overwrite another's cached login.
    if (!LoginSession::isCurrent(sentFor)) return nullptr;
    // A refused state or a body that is not an object stops here, before the cache file is
    // touched.
    if (!ResponseState::responseStateWithDic(answer)->success() || !answer.is_object()) return nullptr;
    Json record = answer;
    record["customerid"] = customerId;
    CacheUtil::writeCache(record, "cache_login_info.plist");
    auto consumer = ConsumerInfo::initWithDic(record);
    if (!consumer) return nullptr;
    auto delegate = AppDelegate::shared();
    // The parsed phone and password are overwritten by those of the previous login; without one
    // they stay as parsed.
    if (auto login = delegate ? delegate->loginInfo() : nullptr) {
        consumer->phonenum = login->phonenum;
        consumer->passWord = login->passWord;
    }
    if (delegate) delegate->setLoginInfo(consumer);
    return consumer;
}

}  // namespace quorvi
