#pragma once

#include <functional>
#include <vector>

#include "platform/foundation/Json.h"

// Every list and detail builder of the records, with what its result must hold
// whatever the answer. Shared by the malformed-answer tests and the fuzzer, so a
// new builder is listed once and meets both.
namespace quorvi {

// Reports one expectation about a result; gives `ok` back so that a check can
// stop before it reads what is not there.
using RecordExpect = std::function<bool(bool ok, const char* what)>;

struct RecordBuilder {
    const char* name;
    const char* fixture;  // a well-formed answer naming every key the builder reads; nullptr when none
    std::function<void(const platform::Json& answer, const RecordExpect& expect)> build;
};

const std::vector<RecordBuilder>& recordBuilders();

}  // namespace quorvi
