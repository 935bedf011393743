#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The logged-in customer; the application holds none while nobody is logged in.
class LoginInfo {
  public:
    virtual ~LoginInfo() = default;

    // Nothing when `dic` is no object.
    static std::shared_ptr<LoginInfo> initWithDic(const platform::Json& dic);
    static std::shared_ptr<LoginInfo> loginInfoWithdic(const platform::Json& dic);

    int customerId = 0;
    std::optional<std::string> phonenum;  // set by the login screens, never from an answer
    std::optional<std::string> loginName;
    std::optional<std::string> nickName;
    int gender = 0;
    std::optional<std::string> passWord;
    std::optional<std::string> mobileProvincecode;
    std::optional<std::string> mobileCitycode;
    std::optional<std::string> cityCode;
    std::optional<std::string> provinceCode;
    int customerLevel = 0;
    std::optional<std::string> levelString;
    int honorScore = 0;
    int letterNum = 0;

  protected:
    void fillLoginFields(const platform::Json& dic);
};

}  // namespace quorvi
