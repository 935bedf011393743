/*
 * Keeps the handler for each pair of service host and action name, and looks handlers up by that
 * pair. standard() has every service area register its actions in a fixed order. Because add
 * stores under operator[], a later registration for the same host and action replaces the earlier
 * handler, which is why that order matters.
 */
#include "ActionTable.h"

#include "AccountService.h"
#include "AddressService.h"
#include "AroundMeService.h"
#include "BaseDataService.h"
#include "BehaviourService.h"
#include "CinemaService.h"
#include "CouponService.h"
#include "CustomerService.h"
#include "FavoriteService.h"
#include "HomeService.h"
#include "MoreService.h"
#include "PartnerDetailService.h"
#include "OrderService.h"
#include "PartnerService.h"
#include "PaymentService.h"
#include "ReservationService.h"
#include "ReviewService.h"
#include "SalonService.h"
#include "ProductService.h"
#include "VoucherService.h"
#include "WealthService.h"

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
    PartnerDetailService::addActions(table);
    FavoriteService::addActions(table);
    OrderService::addActions(table);
    PaymentService::addActions(table);
    ReviewService::addActions(table);
    ProductService::addActions(table);
    VoucherService::addActions(table);
    ReservationService::addActions(table);
    SalonService::addActions(table);
    CinemaService::addActions(table);
    AroundMeService::addActions(table);
    WealthService::addActions(table);
    MoreService::addActions(table);
    // Last: it passes deals and other lists on to the handlers registered before it.
    CouponService::addActions(table);
    return table;
}

void ActionTable::add(std::string_view host, std::string action, Handler handler) {
    // The host is copied into a std::string key, so the same action name on two hosts makes two
    // separate entries.
    handlers_[{std::string(host), std::move(action)}] = std::move(handler);
}

const ActionTable::Handler* ActionTable::find(std::string_view host, const std::string& action) const {
    // The returned pointer points into the map and stays valid until that entry is removed or the
    // table is destroyed; add only ever assigns, never erases.
    auto found = handlers_.find(std::make_pair(std::string(host), action));
    return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace quorvi
