#pragma once

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <latch>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/JsonDecoder.h"
#include "service/Deployment.h"
#include "service/LocalCalendar.h"
#include "service/StringAdditions.h"

namespace quorvi {

// Signed service requests sent straight over loopback from any thread, each on its own
// connection: many customers at once, as the stand-in platform meets them.
class PlatformWire {
  public:
    explicit PlatformWire(int port) : port_(port) {}

    // The decoded answer, or null when the transfer failed.
    platform::Json post(std::string_view host, const std::string& action, const platform::Json& req) const {
        return postForm(host, form(action, req));
    }

    // The signed form body of an action, to send many times without copying it.
    static std::string form(const std::string& action, const platform::Json& req) {
        const std::string text = req.dump();
        const std::string hash = MD5String({text, deployment::kSigningSalt}).value_or("");
        return "action=" + escaped(action) + "&req=" + escaped(text) + "&reqhash=" + hash;
    }

    // The decoded answer to a form sent as it is, or null when the transfer failed.
    platform::Json postForm(std::string_view host, const std::string& body) const {
        auto [status, answer] = exchange(host, body);
        return status == 200 ? std::move(answer) : nullptr;
    }

    // The status (0 when the transfer failed) and the decoded answer to a form sent as it is.
    std::pair<int, platform::Json> exchange(std::string_view host, const std::string& body) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(std::chrono::seconds(10));
        client.set_read_timeout(std::chrono::seconds(60));
        client.set_write_timeout(std::chrono::seconds(60));
        httplib::Headers headers{{"Host", std::string(host)}};
        auto result = client.Post(
            std::string(deployment::kServicePath), headers, body.size(),
            [&body](size_t offset, size_t length, httplib::DataSink& sink) {
                return sink.write(body.data() + offset, std::min(length, body.size() - offset));
            },
            "application/x-www-form-urlencoded");
        if (!result) return {0, nullptr};
        return {result->status, platform::JsonDecoder::decode(result->body).value_or(platform::Json())};
    }

    // The status of a GET on the mobile site (the payment pages); 0 when the transfer failed.
    int get(const std::string& pathAndQuery) const { return fetch(pathAndQuery).first; }

    // The status and the body of a GET; 0 when the transfer failed.
    std::pair<int, std::string> fetch(const std::string& pathAndQuery) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(std::chrono::seconds(10));
        client.set_read_timeout(std::chrono::seconds(20));
        auto result = client.Get(pathAndQuery, httplib::Headers{{"Host", "m.quorvi.test"}});
        if (!result) return {0, ""};
        return {result->status, result->body};
    }

    static bool accepted(const platform::Json& answer) {
        if (!answer.is_object() || !answer.contains("result")) return false;
        const platform::Json& result = answer["result"];
        return result == platform::Json("1") || result == platform::Json(1);
    }

    // Runs work(i) for i in [0, count) on count threads released together; returns when all end.
    static void together(int count, const std::function<void(int)>& work) {
        std::latch start(count);
        std::vector<std::thread> threads;
        threads.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                work(i);
            });
        for (std::thread& thread : threads) thread.join();
    }

    // count customers of their own, each with that many wealth coins (yuan) and points; their ids.
    static std::vector<long long> addCustomers(ServiceDatabase& database, int count, double wealth,
                                               long long points = 0) {
        std::vector<long long> ids;
        for (int i = 0; i < count; ++i) {
            const auto row = database.queryRow(
                "INSERT INTO customer (msisdn, password_md5, loginname, nickname, sex, customerlevel, honorscore, "
                "letternum, provincecode, citycode, mobileprovincecode, mobilecitycode, integral, wealth, "
                "carriermobile) VALUES (printf('1390000%04d', (SELECT COUNT(*) FROM customer)), '', 'probe', "
                "'probe', 1, 0, 0, 0, '122', '122001', '122', '122001', ?, ?, 1) RETURNING customerid",
                {points, wealth});
            ids.push_back((*row)["customerid"].get<long long>());
        }
        return ids;
    }

    // The n-th (from 0) of the salon slots from tomorrow on, four days of 28 half hours from 9:00,
    // China time, as a booking sends it: times the stand-in books at whatever hour a test runs.
    static constexpr int kBookableSlots = 4 * 28;
    static std::string bookableSlot(int n) {
        const LocalCalendar::Fields day = LocalCalendar::fields(LocalCalendar::addDays(ServiceClock::now(), 1 + n / 28));
        const int minutes = 9 * 60 + n % 28 * 30;
        return std::to_string(day.year) + "-" + std::to_string(day.month) + "-" + std::to_string(day.day) + " " +
               std::to_string(minutes / 60) + (minutes % 60 == 0 ? ":00" : ":30");
    }

  private:
    static std::string escaped(std::string_view text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 15]);
            }
        }
        return out;
    }

    int port_;
};

}  // namespace quorvi
