#pragma once

#include <functional>

#include "platform/foundation/Json.h"

namespace quorvi {

class BaseViewController;
class LoginInfo;

// "UpdateCustomerInfo" as the name, sex and region editors send it: the whole profile of the
// login record with the editor's change laid over it. The editor shows "上传中..." meanwhile;
// on acceptance the toast "资料上传成功！", `apply` on the login record, then `done`; a refusal
// shows the notice, a network failure "网络不给力！", and the editor stays.
class ProfileSave {
  public:
    static platform::Json parameters(const LoginInfo& login);
    static void save(BaseViewController& editor, const platform::Json& changes,
                     std::function<void(LoginInfo&)> apply, std::function<void()> done);
};

}  // namespace quorvi
