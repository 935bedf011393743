#include "account/ProfileSave.h"

#include <memory>
#include <string>
#include <utility>

#include "model/LoginInfo.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "service/APIClient.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"

using namespace platform;

namespace quorvi {

// A record without a name or codes sends empty texts rather than nulls the service cannot read.
Json ProfileSave::parameters(const LoginInfo& login) {
    Json parameters = Json::object();
    parameters["customerid"] = std::to_string(login.customerId);
    parameters["password"] = login.passWord.value_or("");
    parameters["nickname"] = login.nickName.value_or("");
    parameters["sex"] = login.gender;
    parameters["provincecode"] = login.provinceCode.value_or("");
    parameters["citycode"] = login.cityCode.value_or("");
    parameters["description"] = " ";
    return parameters;
}

void ProfileSave::save(BaseViewController& editor, const Json& changes, std::function<void(LoginInfo&)> apply,
                       std::function<void()> done) {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    if (!login) return;
    Json parameters = ProfileSave::parameters(*login);
    for (const auto& [key, value] : changes.items()) parameters[key] = value;

    editor.showLoadingViewWithMessage(std::string("上传中..."));
    auto self = editor.sharedAs<BaseViewController>();
    APIClient::sharedClient().postAction(
        "UpdateCustomerInfo", parameters,
        [self, apply = std::move(apply), done = std::move(done)](const APIOperation&,
                                                                  const std::optional<Json>& answer) {
            self->hideLoadingView();
            const Json body = answer.value_or(Json());
            auto state = ResponseState::responseStateWithDic(body);
            if (!state->success()) {
                auto alert = std::make_shared<AlertView>(std::nullopt, state->responseMessage,
                                                         std::weak_ptr<AlertViewDelegate>(), "确定");
                alert->show();
                return;
            }
            self->showToast("资料上传成功！", 2.0f);
            // The record of the moment the answer came, which a reload may have replaced.
            if (auto current = AppDelegate::shared() ? AppDelegate::shared()->loginInfo() : nullptr)
                apply(*current);
            done();
        },
        [self](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            self->showToast("网络不给力！", 2.0f);
            QLOG("Response error is %s", error.description.c_str());
        });
}

}  // namespace quorvi
