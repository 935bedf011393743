#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quorvi {

// The item table of a More-tab style screen, built on first read.
class PreferenceModel {
  public:
    using Item = std::array<std::string, 2>;  // icon file name, title
    using Section = std::vector<Item>;
    using Table = std::vector<Section>;

    static const char* const kCustomerServicePhone;

    // The same table on every read until `setMoreInfo` replaces or clears it.
    std::shared_ptr<Table> moreInfo();
    void setMoreInfo(std::shared_ptr<Table> moreInfo);

  private:
    std::shared_ptr<Table> _moreInfo;
};

}  // namespace quorvi
