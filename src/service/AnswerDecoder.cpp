/*
 * Checks an HTTP response in a fixed order (transport, status, content type, then body) and
 * returns either the decoded JSON or an APIError that carries the response's status.
 * answerFromResponse runs the first three checks and hands the body to answerFromBody, which
 * callers can also use on raw bytes alone.
 */
#include "service/AnswerDecoder.h"

#include <string>
#include <string_view>

#include "platform/foundation/JsonDecoder.h"

namespace quorvi {

namespace {

using platform::Json;

constexpr std::string_view kAcceptableStatus = "200-299";
constexpr std::string_view kAcceptableContentTypes[] = {"application/json", "text/json", "text/javascript",
                                                        "text/html"};

// Builds "(application/json, text/json, text/javascript, text/html)"; a size above 1 means an
// entry already follows the opening parenthesis, so a separator is needed.
std::string acceptableContentTypesText() {
    std::string text = "(";
    for (const auto type : kAcceptableContentTypes) {
        if (text.size() > 1) text += ", ";
        text += type;
    }
    return text + ")";
}

}  // namespace

std::variant<Json, APIError> AnswerDecoder::answerFromResponse(const platform::HttpResponse& response) {
    // Transport comes first, so a failed exchange reports its own error text and status rather
    // than a status complaint.
    if (!response.transportOk()) {
        return APIError{APIError::Code::Transport, response.error, response.status};
    }
    if (response.status < 200 || response.status > 299) {
        return APIError{APIError::Code::UnacceptableStatus,
                        "Expected status code in (" + std::string(kAcceptableStatus) + "), got " +
                            std::to_string(response.status),
                        response.status};
    }
    // A missing content type is named "application/octet-stream", which matches no accepted type,
    // so the error text still shows a value.
    const std::string contentType = response.contentType.value_or("application/octet-stream");
    bool acceptable = false;
    // The comparison is exact: the value must equal one of the four texts character for character.
    for (const auto type : kAcceptableContentTypes) acceptable = acceptable || contentType == type;
    if (!acceptable) {
        return APIError{APIError::Code::UnacceptableContentType,
                        "Expected content type " + acceptableContentTypesText() + ", got " + contentType,
                        response.status};
    }
    return answerFromBody(response.body, response.status);
}

std::variant<Json, APIError> AnswerDecoder::answerFromBody(const std::string& body, long status) {
    // An empty body is refused before the decoder runs, and its error text is fixed.
    if (body.empty()) return APIError{APIError::Code::Decoding, "The answer is empty", status};
    std::string why;
    std::optional<Json> value = platform::JsonDecoder::decode(body, &why);
    if (!value) return APIError{APIError::Code::Decoding, why, status};
    // Scalars such as 42 or "ok" decode but are refused here.
    if (!value->is_object() && !value->is_array()) {
        return APIError{APIError::Code::Decoding, "JSON text did not start with an object or a list", status};
    }
    return std::move(*value);
}

}  // namespace quorvi
