#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/foundation/Json.h"

namespace quorvi {

class ServiceDatabase;

// One signed request that passed the checks, as a handler sees it.
class ServiceCall {
  public:
    ServiceCall(std::string action, std::string host, platform::Json req, ServiceDatabase& database)
        : action(std::move(action)), host(std::move(host)), req(std::move(req)), database(database) {}

    const std::string action;
    const std::string host;    // the service addressed
    const platform::Json req;  // the parameters, an object
    ServiceDatabase& database;

    // Parameters arrive as texts as a rule, but some callers send numbers or
    // booleans for the same key: these read either.
    // A text as sent, a number as its decimal text; empty when missing.
    std::string text(std::string_view key) const;
    // A text sent as text, without a copy (a photo's Base64 is megabytes); empty otherwise.
    std::string_view textAsSent(std::string_view key) const;
    // text() without the spaces and tabs at its ends, as the client trims what it checks.
    std::string trimmedText(std::string_view key) const;
    // The leading integer of a text or a number; fallback when there is none.
    long long integer(std::string_view key, long long fallback = 0) const;
    // The leading decimal number of a text or a number; fallback when there is none.
    double number(std::string_view key, double fallback = 0) const;
    // The first key present of the given spellings ("pageindex", "pageIndex").
    std::string firstPresent(std::initializer_list<std::string_view> keys) const;
};

}  // namespace quorvi
