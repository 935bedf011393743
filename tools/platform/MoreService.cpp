/*
 * Registers four actions on an ActionTable, each taking a ServiceCall and answering through
 * ServiceAnswer or ServicePage. getApp lists the platform_app rows for one device type. The three
 * message actions work on the letter table keyed by customerid and msgtype, and each first refuses
 * a customer that does not exist. A message sent through sendMessage is stored under its sender's
 * customerid and msgtype, so getMessageList for that customer and kind returns it. manageMessage
 * deletes only a row that both ids match.
 */
#include "MoreService.h"

#include <string>
#include <vector>

#include "ActionTable.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Utf16.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// The only optype manageMessage accepts; every other value is refused before the database is
// touched.
constexpr long long kDeleteMessage = 2;
// A message the customer wrote shows in the list's second row layout.
constexpr long long kOwnMessage = 2;

// Turns one letter row into a list item, each column as text through columnText; the column
// messagetype leaves under the key messageType.
Json moreMessageItem(const Json& row) {
    return Json{{"msgid", columnText(row["msgid"])},
                {"title", columnText(row["title"])},
                {"content", columnText(row["content"])},
                {"nickname", columnText(row["nickname"])},
                {"iconurl", columnText(row["iconurl"])},
                {"messageType", columnText(row["messagetype"])},
                {"isread", columnText(row["isread"])},
                {"status", columnText(row["status"])},
                {"addtime", columnText(row["addtime"])}};
}

// The kinds are compared as exact text, so a value such as "08" or an empty msgtype is refused.
bool moreKnownKind(const std::string& msgtype) {
    return msgtype == "0" || msgtype == "1" || msgtype == "8";
}

}  // namespace

// getApp is served on the customer host and the three message actions on the letter host.
void MoreService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "GetApp", &MoreService::getApp);
    table.add(deployment::kLetterHost, "CoGetMessageList", &MoreService::getMessageList);
    table.add(deployment::kLetterHost, "CoManageMessage", &MoreService::manageMessage);
    table.add(deployment::kLetterHost, "CoSendMessage", &MoreService::sendMessage);
}

Json MoreService::getApp(const ServiceCall& call) {
    Json info = Json::array();
    // An unknown or absent devicetype matches no rows and is still accepted, with an empty info
    // array.
    for (const Json& row : call.database.query(
             "SELECT appid, appname, appurl, iconurl FROM platform_app WHERE devicetype = ? ORDER BY appid",
             {call.text("devicetype")}))
        info.push_back(Json{{"appid", columnText(row["appid"])},
                            {"appname", columnText(row["appname"])},
                            {"appurl", columnText(row["appurl"])},
                            {"iconurl", columnText(row["iconurl"])}});
    return ServiceAnswer::accepted(Json{{"info", info}});
}

Json MoreService::getMessageList(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    // The customer is checked before the kind, so an unknown customer gets this notice even when
    // msgtype is also wrong.
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    const std::string msgtype = call.text("msgtype");
    if (!moreKnownKind(msgtype)) return ServiceAnswer::refused("消息类型有误");
    // Newest first by msgid; ServicePage runs the query for the requested page and maps each row
    // through moreMessageItem.
    return ServicePage::accepted(call,
                                 "SELECT msgid, title, content, nickname, iconurl, messagetype, isread, status, "
                                 "addtime FROM letter WHERE customerid = ? AND msgtype = ? ORDER BY msgid DESC",
                                 {customerId, msgtype}, &moreMessageItem);
}

Json MoreService::manageMessage(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    if (call.integer("optype") != kDeleteMessage) return ServiceAnswer::refused("操作类型有误");
    const long long messageId = call.integer("messageid");
    bool found = false;
    // The lookup and the delete share one transaction, and both match customerid as well as msgid,
    // so another customer's message is answered as unknown and is never deleted.
    call.database.transaction([&] {
        found = call.database.queryRow("SELECT msgid FROM letter WHERE msgid = ? AND customerid = ?",
                                       {messageId, customerId})
                    .has_value();
        if (found)
            call.database.execute("DELETE FROM letter WHERE msgid = ? AND customerid = ?", {messageId, customerId});
    });
    if (!found) return ServiceAnswer::refused(kUnknownMessageNotice);
    return ServiceAnswer::accepted({}, "删除成功");
}

// The message joins its sender's list of its kind, as the customer's own.
Json MoreService::sendMessage(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    const std::string msgtype = call.text("msgtype");
    if (!moreKnownKind(msgtype)) return ServiceAnswer::refused("消息类型有误");
    // touser must be an array of exactly one object; a missing key becomes a null Json and is
    // refused here.
    const Json touser = call.req.contains("touser") ? call.req["touser"] : Json();
    if (!touser.is_array() || touser.size() != 1 || !touser[0].is_object())
        return ServiceAnswer::refused("收信人有误");
    // A string field is taken as it is and a number through dump, so a touserId of 42 is stored as
    // "42"; a missing or other field becomes empty text.
    auto field = [&](const char* key) {
        const Json& value = touser[0].contains(key) ? touser[0][key] : Json();
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
    };
    const std::string nickname = call.text("customernickname");
    const std::string content = call.text("content");
    // A tip-off is listed under its merchant, the first of its three parts.
    std::string title = call.text("title");
    // With no '&' in content, find returns npos and the whole content becomes the title;
    // "Shop&a&b" gives "Shop".
    if (msgtype == "8" && title.empty()) title = content.substr(0, content.find('&'));
    // A message of megabytes would make its customer's page too large to load ever again.
    using platform::Utf16;
    // Lengths are counted in UTF-16 units, after the tip-off title is derived, so a title cut from
    // long content is checked too.
    if (Utf16::length(content) > kMaxTextLength || Utf16::length(title) > kMaxTextLength ||
        Utf16::length(nickname) > kMaxNameLength || Utf16::length(field("touserId")) > kMaxNameLength ||
        Utf16::length(field("tonickname")) > kMaxNameLength)
        return ServiceAnswer::refused(kTooLongNotice);
    call.database.transaction([&] {
        // A sent message is stored as read, with an empty icon and kOwnMessage as its layout; an
        // empty sender nickname is replaced by a fixed default name.
        call.database.execute(
            "INSERT INTO letter (customerid, msgtype, title, content, nickname, iconurl, messagetype, isread, "
            "status, touserid, tonickname, addtime) VALUES (?, ?, ?, ?, ?, '', ?, 1, 0, ?, ?, ?)",
            {customerId, msgtype, title, content, nickname.empty() ? "我" : nickname,
             kOwnMessage, field("touserId"), field("tonickname"), ServiceClock::nowText()});
    });
    return ServiceAnswer::accepted({}, "发送成功");
}

}  // namespace quorvi
