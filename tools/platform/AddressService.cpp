/*
 * Lists, saves and deletes a customer's delivery addresses in customer_address, and moves which
 * one is the default. Both actions first check that the customer exists. addCustomerAddress then
 * branches on "status": -1 deletes, a request without "buyname" only moves the default, and any
 * other request is validated and written by saveAddress. Status 2 marks the default, and each path
 * that writes a 2 first resets the customer's addresses to 1 inside a transaction. Lists come
 * default first and are paged by ServicePage.
 */
#include "AddressService.h"

#include <string>
#include <vector>

#include "ActionTable.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// These are the status values as stored and as sent in "status": 1 is an ordinary address, 2 the
// default, and -1 appears only as a request to delete.
constexpr long long kOrdinary = 1;
constexpr long long kDefault = 2;
constexpr long long kDelete = -1;

constexpr const char* kAddressColumns =
    "addressid, customerid, buyname, buytel, provincecode, citycode, districtcode, sendaddr, zipcode, status";

// The customer must match too, so an address id that belongs to another customer counts as absent.
bool addressExists(ServiceDatabase& database, long long customerId, long long addressId) {
    return database
        .queryRow("SELECT addressid FROM customer_address WHERE addressid = ? AND customerid = ?",
                  {addressId, customerId})
        .has_value();
}

// Every value as the text the client reads.
Json addressItem(const Json& row) {
    // Every item gets the same ten keys, in the client's expected form as text.
    Json item = Json::object();
    for (const char* key : {"addressid", "customerid", "buyname", "buytel", "provincecode", "citycode",
                            "districtcode", "sendaddr", "zipcode", "status"})
        item[key] = columnText(row[key]);
    return item;
}

void clearDefault(ServiceDatabase& database, long long customerId) {
    // Sets every address of the customer to ordinary, the old default included; the caller then
    // writes the one new default.
    database.execute("UPDATE customer_address SET status = ? WHERE customerid = ?", {kOrdinary, customerId});
}

// fields: name, phone, province, city, district, address, zip code, status. A new
// address when addressId is 0. A default clears the old one first; callers run
// this in a transaction.
void saveAddress(ServiceDatabase& database, long long customerId, long long addressId,
                 const std::vector<Json>& fields) {
    // Relies on status being the last of the eight fields; if it equals 2, the old default is
    // cleared before the write.
    if (fields.back() == kDefault) clearDefault(database, customerId);
    if (addressId != 0) {
        // addressId is appended so it binds the WHERE placeholder after the eight SET values. The
        // customer is not in the WHERE because the caller has already checked that the address is
        // theirs.
        std::vector<Json> bindings = fields;
        bindings.push_back(addressId);
        database.execute(
            "UPDATE customer_address SET buyname = ?, buytel = ?, provincecode = ?, citycode = ?, "
            "districtcode = ?, sendaddr = ?, zipcode = ?, status = ? WHERE addressid = ?",
            bindings);
    } else {
        // customerid goes first to match the INSERT's column order, followed by the eight fields.
        std::vector<Json> bindings{customerId};
        bindings.insert(bindings.end(), fields.begin(), fields.end());
        database.execute(
            "INSERT INTO customer_address (customerid, buyname, buytel, provincecode, citycode, districtcode, "
            "sendaddr, zipcode, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            bindings);
    }
}

}  // namespace

void AddressService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "getcustomeraddresslist", &AddressService::getCustomerAddressList);
    table.add(deployment::kCustomerHost, "addcustomeraddress", &AddressService::addCustomerAddress);
}

Json AddressService::getCustomerAddressList(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    std::string sql = std::string("SELECT ") + kAddressColumns + " FROM customer_address WHERE customerid = ?";
    std::vector<Json> bindings{customerId};
    // Only exactly 2 narrows the list; 1, 0 or a missing status lists all addresses.
    if (call.integer("status") == kDefault) {
        sql += " AND status = ?";
        bindings.push_back(kDefault);
    }
    // status DESC puts the default (2) above the ordinary addresses (1), with higher ids first
    // within each.
    sql += " ORDER BY status DESC, addressid DESC";

    return ServicePage::accepted(call, sql, bindings, &addressItem);
}

Json AddressService::addCustomerAddress(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    if (!customerExists(database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    const long long status = call.integer("status");
    const long long addressId = call.integer("addressid");
    // known is false both for id 0 and for an id of another customer, so the later branches treat
    // both as an unknown address.
    const bool known = addressId != 0 && addressExists(database, customerId, addressId);

    if (status == kDelete) {
        if (!known) return ServiceAnswer::refused(kUnknownAddressNotice);
        database.execute("DELETE FROM customer_address WHERE addressid = ? AND customerid = ?",
                         {addressId, customerId});
        return ServiceAnswer::accepted({}, "删除成功");
    }
    // Any other status, 0 included, is refused before anything is written.
    if (status != kOrdinary && status != kDefault) return ServiceAnswer::refused("地址状态有误");

    // The list's "set as default" names the address and nothing else.
    if (call.firstPresent({"buyname"}).empty()) {
        // Setting the default needs status 2 and an existing address; status 1 without a name is
        // refused as an unknown address.
        if (status != kDefault || !known) return ServiceAnswer::refused(kUnknownAddressNotice);
        // One transaction: two requests at once never leave two defaults.
        database.transaction([&] {
            clearDefault(database, customerId);
            database.execute("UPDATE customer_address SET status = ? WHERE addressid = ?", {kDefault, addressId});
        });
        return ServiceAnswer::accepted({}, "设置成功");
    }

    const std::string name = call.text("buyname");
    const std::string phone = call.text("buytel");
    const std::string address = call.text("sendaddr");
    if (name.empty()) return ServiceAnswer::refused("请填写收货人");
    if (phone.empty()) return ServiceAnswer::refused("请填写收货人电话");
    if (address.empty()) return ServiceAnswer::refused("请填写收货地址");
    // An "addressid" that was sent but is not the customer's is refused; without one, known stays
    // false and a new address is inserted.
    if (!call.firstPresent({"addressid"}).empty() && !known) return ServiceAnswer::refused(kUnknownAddressNotice);

    // The order must match saveAddress's bindings: the UPDATE's SET order and the INSERT's column
    // order after customerid, with status last.
    const std::vector<Json> fields{name,
                                   phone,
                                   call.text("provincecode"),
                                   call.text("citycode"),
                                   call.text("districtcode"),
                                   address,
                                   call.text("zipcode"),
                                   status};
    // The transaction keeps the default reset and the write together.
    database.transaction([&] { saveAddress(database, customerId, known ? addressId : 0, fields); });
    return ServiceAnswer::accepted({}, "保存成功");
}

}  // namespace quorvi
