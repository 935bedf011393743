#include "ActionTable.h"

#include "AccountService.h"
#include "AddressService.h"
#include "BaseDataService.h"
#include "BehaviourService.h"
#include "CustomerService.h"
#include "HomeService.h"
#include "PartnerService.h"
#include "ProductService.h"

namespace quorvi {

ActionTable ActionTable::standard() {
    ActionTable table;
    BaseDataService::addActions(table);
    CustomerService::addActions(table);
    PartnerService::addActions(table);
    BehaviourService::addActions(table);
    HomeService::addActions(table);
    AccountService::addActions(table);
    AddressService::addActions(table);
    ProductService::addActions(table);
    return table;
}

void ActionTable::add(std::string_view host, std::string action, Handler handler) {
    handlers_[{std::string(host), std::move(action)}] = std::move(handler);
}

const ActionTable::Handler* ActionTable::find(std::string_view host, const std::string& action) const {
    auto found = handlers_.find(std::make_pair(std::string(host), action));
    return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace quorvi
