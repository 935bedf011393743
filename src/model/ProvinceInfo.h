#pragma once

#include <optional>
#include <string>

namespace quorvi {

// A province of the local province and city database.
class ProvinceInfo {
  public:
    // The code zero-filled to 5 characters ("" when there is none); the filled
    // code is kept, since the database stores codes as numbers.
    std::string provinceCode();
    void setProvinceCode(std::optional<std::string> code) { provinceCode_ = std::move(code); }

    std::optional<std::string> provinceFullPinyin;
    std::optional<std::string> provinceName;

  private:
    std::optional<std::string> provinceCode_;
};

}  // namespace quorvi
