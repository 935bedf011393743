#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

// One delivery address of the user.
class AddressInfo {
  public:
    static std::shared_ptr<AddressInfo> initWithDic(const platform::Json& dic);
    // The addresses under "info"; an empty list when it holds none.
    static std::vector<std::shared_ptr<AddressInfo>> addressInfoArray(const platform::Json& dic);

    std::optional<std::string> addressid;
    std::optional<std::string> consigneeName;  // "buyname"
    std::optional<std::string> telNum;         // "buytel"
    std::optional<std::string> customerid;
    std::optional<std::string> cityCode;
    std::optional<std::string> districtcode;
    std::optional<std::string> provincecode;
    int status = 0;                            // 2 marks the default address; the editor deletes with "-1"
    std::optional<std::string> addressDetail;  // "sendaddr"
    std::optional<std::string> zipcode;
    platform::Json raw;  // the plain values as the platform sent them: orders send them unchanged
};

}  // namespace quorvi
