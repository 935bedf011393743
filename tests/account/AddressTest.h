/*
 * A gtest fixture for the address screens on top of LoggedInAccountTest. openList launches the
 * logged-in application if needed, pushes the address list and blocks until its first list request
 * reaches the fake server. openForm opens the add-address form with a mode and an optional
 * existing address. address and page build JSON answers shaped like the platform's address
 * records, so tests can queue list answers.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/LoggedInAccountTest.h"
#include "account/AddAddressViewController.h"
#include "account/AddressListViewController.h"
#include "account/AddressRequests.h"
#include "platform/foundation/Json.h"

// The address screens over the logged-in application.
class AddressTest : public LoggedInAccountTest {
  protected:
    // The request action names that tests filter the fake server's recorded requests by.
    static constexpr const char* kList = quorvi::AddressRequests::kListAction;
    static constexpr const char* kSave = quorvi::AddressRequests::kSaveAction;

    // Pushed on the outer container; its first page has been answered.
    std::shared_ptr<quorvi::AddressListViewController> openList(int fromWhichVC = 0) {
        // Launches only when no application exists yet, so one test can open several screens on
        // the same logged-in app.
        if (!app) launchLoggedIn();
        auto list = std::make_shared<quorvi::AddressListViewController>();
        list->fromWhichVC = fromWhichVC;
        // Counting first makes the wait target only the new request: with 2 list requests already
        // seen, it waits for the 3rd.
        const size_t before = server.requests(kList).size();
        open(list);
        waitForRequests(kList, before + 1);
        return list;
    }

    std::shared_ptr<quorvi::AddAddressViewController> openForm(
        int fromWhich, std::shared_ptr<quorvi::AddressInfo> infos = nullptr) {
        auto form = std::make_shared<quorvi::AddAddressViewController>();
        form->fromWhich = fromWhich;
        form->infos = std::move(infos);
        return open(form);
    }

    // One address as the platform lists it.
    static platform::Json address(int id, int status = 1) {
        const std::string n = std::to_string(id);
        // The phone number pads the id to four digits after the prefix: id 7 gives "13838370007".
        // Longer ids are appended unpadded, since the min keeps the zero count at 0 or more.
        return {{"addressid", n},
                {"customerid", "5021"},
                {"buyname", "收货人" + n},
                {"buytel", "1383837" + std::string(4 - std::min<size_t>(4, n.size()), '0') + n},
                {"provincecode", "122"},
                {"citycode", "122001"},
                {"districtcode", "12200104"},
                {"sendaddr", "河南省郑州市金水区花园路" + n + "号"},
                {"zipcode", "450008"},
                {"status", std::to_string(status)}};
    }

    // An accepted page of addresses numbered from `first`.
    static platform::Json page(int first, int count, bool hasMore) {
        // Ids run from first to first+count-1, each with the default status 1. A count of 0 yields
        // an empty info array.
        platform::Json items = platform::Json::array();
        for (int i = 0; i < count; ++i) items.push_back(address(first + i));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", items}};
    }
};
