/*
 * Builds the "UploadFile" request body for an avatar and shows a refused upload in an alert.
 */
#include "account/AvatarUpload.h"

#include <memory>
#include <span>
#include <string>

#include "model/ResponseState.h"
#include "platform/ui/AlertView.h"
#include "service/Base64.h"
#include "service/LoginSession.h"

using namespace platform;

namespace quorvi {

Json AvatarUpload::parameters(const std::vector<std::uint8_t>& jpeg) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["fileextension"] = "jpg";
    parameters["filetype"] = "2";
    parameters["thumbinfo"] = "5";
    // The whole JPEG buffer is encoded; if encoding gives nothing, the field is sent as an empty
    // string.
    parameters["files"] =
        base64StringFromData(std::span<const std::uint8_t>(jpeg), static_cast<std::int32_t>(jpeg.size()))
            .value_or("");
    return parameters;
}

void AvatarUpload::showRefusal(const Json& answer) {
    std::string message = ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    // An answer without a message still gets kFailureText. The alert has no delegate.
    if (message.empty()) message = kFailureText;
    std::make_shared<AlertView>("提示", message, std::weak_ptr<AlertViewDelegate>(), "确定")->show();
}

}  // namespace quorvi
