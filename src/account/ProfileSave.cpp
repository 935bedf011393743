/*
 * Sends the whole customer profile as "UpdateCustomerInfo" on behalf of an editor screen.
 * parameters fills every field from the current login record, and save lays the editor's changed
 * keys over them, so a caller passes only what it changed. After an accepted answer the callback
 * reads the login record again and lets the caller apply the change locally, then calls done.
 */
#include "account/ProfileSave.h"

#include <memory>
#include <string>
#include <utility>

#include "model/LoginInfo.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

// A record without a name or codes sends empty texts rather than nulls the service cannot read.
Json ProfileSave::parameters(const LoginInfo& login) {
    Json parameters = Json::object();
    // The customer id goes as a decimal string.
    parameters["customerid"] = std::to_string(login.customerId);
    parameters["password"] = login.passWord.value_or("");
    parameters["nickname"] = login.nickName.value_or("");
    parameters["sex"] = login.gender;
    parameters["provincecode"] = login.provinceCode.value_or("");
    parameters["citycode"] = login.cityCode.value_or("");
    // The description is sent as a single space, not as an empty text.
    parameters["description"] = " ";
    return parameters;
}

void ProfileSave::save(BaseViewController& editor, const Json& changes, std::function<void(LoginInfo&)> apply,
                       std::function<void()> done) {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    // Without an app delegate or a login record nothing is sent, and neither apply nor done runs.
    if (!login) return;
    Json parameters = ProfileSave::parameters(*login);
    // Keys in changes overwrite the defaults one by one: {"nickname": "A"} replaces only the
    // nickname, and a key not in the defaults is added.
    for (const auto& [key, value] : changes.items()) parameters[key] = value;

    // The callback holds the editor by shared pointer, keeping it alive until the answer arrives.
    ScreenRequest::send(editor, "UpdateCustomerInfo", parameters,
                        {.overlayText = "上传中...",
                         .rule = AnswerRule::ResponseState,
                         .refusal = ScreenRequest::RefusalNotice::Alert,
                         .failure = ScreenRequest::FailureNotice::Toast,
                         .failureText = "网络不给力！"},
                        [self = editor.sharedAs<BaseViewController>(), apply = std::move(apply),
                         done = std::move(done)](const Json&) {
                            self->showToast("资料上传成功！", 2.0f);
                            // The record of the moment the answer came, which a reload may have replaced.
                            if (auto current = AppDelegate::shared() ? AppDelegate::shared()->loginInfo() : nullptr)
                                apply(*current);
                            // done runs even when no login record was found to apply the change
                            // to.
                            done();
                        });
}

}  // namespace quorvi
