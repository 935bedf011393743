#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/foundation/Json.h"

namespace quorvi {

class ServiceCall;

// Which handler answers an action on which service host. Each service area
// adds its own actions (BaseDataService, CustomerService, ...); an action is
// answered only on the host the client's action table sends it to.
class ActionTable {
  public:
    using Handler = std::function<platform::Json(const ServiceCall&)>;

    // Every action the services answer.
    static ActionTable standard();

    void add(std::string_view host, std::string action, Handler handler);
    // None when the host does not answer the action.
    const Handler* find(std::string_view host, const std::string& action) const;

  private:
    std::map<std::pair<std::string, std::string>, Handler, std::less<>> handlers_;
};

}  // namespace quorvi
