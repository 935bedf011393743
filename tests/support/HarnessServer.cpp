/*
 * A loopback HTTP server for tests. It logs each request as a HarnessRequest and answers from
 * per-action scripts, a default answer, or an answer given later for a held action. Server threads
 * call Impl::handle, which records the request and picks its answer under one mutex. It then posts
 * an empty task to wake main-loop waits. A held request blocks on a condition variable until
 * respond() fills its slot or stop() sets stopping. Queries copy the log under the mutex, and the
 * wait methods pump the main run loop until a check over the log holds. port and the URLs mean
 * something only after start.
 */
#include "support/HarnessServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nettle/md5.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "LoopbackHttpServer.h"
#include "ServiceForm.h"
#include "platform/foundation/RunLoop.h"

namespace {

// Marks an answer that must go out without a Content-Type header.
const char* const kNoContentType = "X-Harness-No-Content-Type";

// Lower-case hex of the MD5 digest, high nibble first: byte 0xa5 becomes "a5".
std::string md5Hex(const std::string& text) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, MD5_DIGEST_SIZE, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : digest) {
        out.push_back(hex[byte >> 4]);
        out.push_back(hex[byte & 15]);
    }
    return out;
}

// Form fields come from multipart parts or from a decoded urlencoded body. Other body types leave
// the form empty, so action, req, apiversion and reqhash read as empty.
HarnessRequest recordOf(const httplib::Request& request, std::string body, quorvi::FormFields parts,
                        const std::optional<std::string>& salt) {
    HarnessRequest record;
    record.method = request.method;
    record.path = request.path;
    for (const auto& [name, value] : request.headers) {
        // The server library files the peer's addresses among the headers.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        record.headers.emplace_back(name, value);
    }
    record.serviceHost = quorvi::hostWithoutPort(request.get_header_value("Host"));
    record.body = std::move(body);
    if (request.is_multipart_form_data()) {
        record.form = std::move(parts);
    } else if (quorvi::mediaTypeOf(request.get_header_value("Content-Type")) ==
               "application/x-www-form-urlencoded") {
        record.form = quorvi::decodedForm(record.body);
    }
    record.action = record.field("action").value_or("");
    record.req = record.field("req").value_or("");
    record.apiversion = record.field("apiversion").value_or("");
    record.reqhash = record.field("reqhash").value_or("");
    if (!record.req.empty()) {
        // With exceptions off, a parse failure yields a discarded value, and reqJson is then left
        // empty.
        auto parsed = platform::Json::parse(record.req, nullptr, false);
        if (!parsed.is_discarded()) record.reqJson = std::move(parsed);
    }
    // Set only when a salt was given; true when the lower-case hex MD5 of req followed by the salt
    // equals reqhash.
    if (salt) record.reqhashValid = md5Hex(record.req + *salt) == record.reqhash;
    return record;
}

// Answer headers go on before the body, so the content calls below may set Content-Type over them.
void apply(const HarnessAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    // Announces the full length but stops writing at the cut. With a 10-byte body and cutAfter 4,
    // 10 is announced, the first call writes 4 bytes and the next call (offset 4) returns false.
    if (answer.cutAfter) {
        // Shared so the provider, which runs after this function returns, still has the body.
        auto body = std::make_shared<std::string>(answer.body);
        // A cut past the end is clamped to the body size, so the whole body is sent.
        size_t cut = std::min(*answer.cutAfter, body->size());
        response.set_content_provider(body->size(), answer.contentType,
                                      [body, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                                          if (offset >= cut) return false;  // drops the connection
                                          sink.write(body->data() + offset, std::min(length, cut - offset));
                                          return true;
                                      });
    } else if (!answer.contentType.empty()) {
        response.set_content(answer.body, answer.contentType);
    } else {
        // Sets the body without a type and adds the marker, so the answer handler removes the
        // Content-Type the library would add.
        response.body = answer.body;
        response.set_header(kNoContentType, "1");
    }
}

HarnessAnswer plainAnswer(int status, const std::string& body) {
    HarnessAnswer answer;
    answer.status = status;
    answer.contentType = "text/plain";
    answer.body = body;
    return answer;
}

}  // namespace

struct HarnessServer::Impl {
    // used marks the last queued answer once it has served, so a newer answer can replace it.
    struct Scripted {
        HarnessAnswer answer;
        bool used = false;
    };

    void handle(const httplib::Request& request, std::string body, quorvi::FormFields parts,
                httplib::Response& response) {
        HarnessAnswer answer;
        size_t index = 0;
        bool isHeld = false;
        {
            // Recording and numbering happen under one lock, so each index equals the request's
            // position in the log.
            std::lock_guard lock(mutex);
            HarnessRequest record = recordOf(request, std::move(body), std::move(parts), salt);
            index = record.index = log.size();
            isHeld = record.held = holding.count(record.action) > 0;
            if (isHeld) {
                // An empty slot that respond() fills; its presence is what respond checks.
                held.emplace(index, std::nullopt);
            } else {
                answer = nextAnswer(record.action);
            }
            log.push_back(std::move(record));
        }
        // Wakes the main thread whatever it waits for: the arrival of this request, maybe.
        platform::RunLoop::main().post([] {});
        // Waits under a fresh lock, since the first was released before posting to the main loop.
        // Stopping without an answer gives a 503.
        if (isHeld) {
            std::unique_lock lock(mutex);
            answered.wait(lock, [&] { return stopping || held.at(index).has_value(); });
            answer = held.at(index) ? std::move(*held.at(index)) : plainAnswer(503, "server stopped");
            // Removing the slot makes a later respond() for this index report a failure.
            held.erase(index);
        }
        apply(answer, response);
    }

    // Called with the mutex held. Answers pop in order while more than one is queued; the last
    // stays and answers every later request of its action.
    HarnessAnswer nextAnswer(const std::string& action) {
        auto found = scripts.find(action);
        if (found == scripts.end() || found->second.empty()) return defaultAnswer;
        auto& queue = found->second;
        if (queue.size() > 1) {
            HarnessAnswer answer = std::move(queue.front().answer);
            queue.pop_front();
            return answer;
        }
        queue.front().used = true;
        return queue.front().answer;
    }

    // With A queued and already served, adding B drops A so B answers next. If A has not served
    // yet, B waits behind it.
    void addAnswer(const std::string& action, HarnessAnswer answer) {
        std::lock_guard lock(mutex);
        auto& queue = scripts[action];
        // An answer that has served already gives way to a newer one.
        if (queue.size() == 1 && queue.front().used) queue.pop_front();
        queue.push_back({std::move(answer), false});
    }

    quorvi::LoopbackHttpServer server;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable answered;
    // Every request in arrival order; a request's index is its position here.
    std::vector<HarnessRequest> log;
    // Request index to answer slot, present only while a held request is being served.
    std::map<size_t, std::optional<HarnessAnswer>> held;
    std::map<std::string, std::deque<Scripted>> scripts;
    // Actions whose requests are held instead of answered from scripts.
    std::set<std::string> holding;
    // Used for any action with nothing scripted.
    HarnessAnswer defaultAnswer = plainAnswer(404, "no answer scripted");
    std::optional<std::string> salt;
    bool stopping = false;
};

HarnessServer::HarnessServer() : impl_(std::make_unique<Impl>()) {}

HarnessServer::~HarnessServer() {
    // Stopping wakes held handlers, so they answer 503 instead of waiting forever.
    stop();
}

void HarnessServer::start() {
    quorvi::LoopbackHttpServer& server = impl_->server;
    // For methods whose body the request already carries.
    auto withoutBody = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->handle(request, request.body, {}, response);
    };
    auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
        // Reads the body and any multipart parts; when nothing comes back the server has already
        // answered, so the request is neither logged nor handled.
        auto received = quorvi::LoopbackHttpServer::readBody(request, reader);
        if (!received) return;  // answered by the server
        impl_->handle(request, std::move(received->body), std::move(received->parts), response);
    };
    // Every path and method goes through handle.
    server.Get(".*", withoutBody);
    server.Options(".*", withoutBody);
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Patch(".*", withBody);
    server.Delete(".*", withBody);
    // The library gives a body without a type "text/plain"; an answer scripted
    // without one must arrive without one.
    server.setAnswerHandler([](const httplib::Request&, httplib::Response& response) {
        if (response.has_header(kNoContentType)) {
            response.headers.erase("Content-Type");
            response.headers.erase(kNoContentType);
        }
    });
    // The port comes from listening, so port(), connectTo() and baseUrl() mean something only
    // after start().
    impl_->port = server.startListening();
}

void HarnessServer::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the lock before notifying, so each waiting handler's check sees it.
        impl_->stopping = true;
    }
    impl_->answered.notify_all();
    impl_->server.stopListening();
}

int HarnessServer::port() const {
    return impl_->port;
}

std::string HarnessServer::connectTo() const {
    return "127.0.0.1:" + std::to_string(impl_->port);
}

std::string HarnessServer::baseUrl() const {
    return "http://" + connectTo();
}

// Applies to requests recorded from now on; earlier records keep reqhashValid as it was.
void HarnessServer::setSigningSalt(std::string salt) {
    std::lock_guard lock(impl_->mutex);
    impl_->salt = std::move(salt);
}

void HarnessServer::answer(const std::string& action, int status, const std::string& contentType,
                           const std::string& body) {
    HarnessAnswer scripted;
    scripted.status = status;
    scripted.contentType = contentType;
    scripted.body = body;
    impl_->addAnswer(action, std::move(scripted));
}

void HarnessServer::answer(const std::string& action, HarnessAnswer answer) {
    impl_->addAnswer(action, std::move(answer));
}

void HarnessServer::answerJson(const std::string& action, const platform::Json& value) {
    impl_->addAnswer(action, HarnessAnswer::json(value));
}

void HarnessServer::answerDefault(HarnessAnswer answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->defaultAnswer = std::move(answer);
}

void HarnessServer::hold(const std::string& action) {
    std::lock_guard lock(impl_->mutex);
    impl_->holding.insert(action);
}

void HarnessServer::stopHolding(const std::string& action) {
    std::lock_guard lock(impl_->mutex);
    impl_->holding.erase(action);
}

void HarnessServer::respond(size_t index, int status, const std::string& contentType,
                            const std::string& body) {
    HarnessAnswer answer;
    answer.status = status;
    answer.contentType = contentType;
    answer.body = body;
    respond(index, std::move(answer));
}

// Only a held request whose slot is still empty can be answered; anything else fails the test and
// changes nothing.
void HarnessServer::respond(size_t index, HarnessAnswer answer) {
    {
        std::lock_guard lock(impl_->mutex);
        auto found = impl_->held.find(index);
        if (found == impl_->held.end() || found->second.has_value()) {
            ADD_FAILURE() << "request " << index << " is not waiting for an answer";
            return;
        }
        found->second = std::move(answer);
    }
    // All held handlers share one condition variable, so every one wakes and checks its own slot.
    impl_->answered.notify_all();
}

void HarnessServer::respondJson(size_t index, const platform::Json& value) {
    respond(index, HarnessAnswer::json(value));
}

// Returns a copy, so the caller may read it while the server keeps logging.
std::vector<HarnessRequest> HarnessServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

std::vector<HarnessRequest> HarnessServer::requests(const std::string& action) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<HarnessRequest> matching;
    for (const auto& request : impl_->log) {
        if (request.action == action) matching.push_back(request);
    }
    return matching;
}

std::optional<HarnessRequest> HarnessServer::lastRequest(const std::string& action) const {
    std::lock_guard lock(impl_->mutex);
    for (auto it = impl_->log.rbegin(); it != impl_->log.rend(); ++it) {
        if (it->action == action) return *it;
    }
    return std::nullopt;
}

std::optional<size_t> HarnessServer::lastIndexOf(const std::string& action) const {
    std::lock_guard lock(impl_->mutex);
    // Counts down from the size, so an empty log skips the loop without wrapping.
    for (size_t i = impl_->log.size(); i-- > 0;) {
        if (impl_->log[i].action == action) return i;
    }
    return std::nullopt;
}

size_t HarnessServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log.size();
}

std::vector<HarnessRequest> HarnessServer::requestsWhere(const RequestMatch& match) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<HarnessRequest> matching;
    for (const auto& request : impl_->log) {
        if (match(request)) matching.push_back(request);
    }
    return matching;
}

std::optional<HarnessRequest> HarnessServer::findRequest(const RequestMatch& match) const {
    std::lock_guard lock(impl_->mutex);
    for (const auto& request : impl_->log) {
        if (match(request)) return request;
    }
    return std::nullopt;
}

// Counts slots still empty; a filled slot whose handler has not yet taken it is no longer waiting.
size_t HarnessServer::heldCount() const {
    std::lock_guard lock(impl_->mutex);
    size_t waiting = 0;
    for (const auto& [index, answer] : impl_->held) {
        if (!answer) ++waiting;
    }
    return waiting;
}

bool HarnessServer::waitForRequests(size_t n, double realTimeoutSeconds) {
    // Returns what pumpUntil returns once the log holds at least n requests or the timeout passes.
    return platform::RunLoop::main().pumpUntil([this, n] { return requestCount() >= n; }, realTimeoutSeconds);
}

bool HarnessServer::waitForRequest(const std::string& action, size_t n, double realTimeoutSeconds) {
    // action is captured by reference, which holds because pumpUntil runs within this call.
    return platform::RunLoop::main().pumpUntil([this, &action, n] { return requests(action).size() >= n; },
                                               realTimeoutSeconds);
}

// Returns the earliest logged match, or nothing if none has arrived before the timeout.
std::optional<HarnessRequest> HarnessServer::waitForRequest(const RequestMatch& match, double realTimeoutSeconds) {
    std::optional<HarnessRequest> found;
    platform::RunLoop::main().pumpUntil(
        [&] {
            found = findRequest(match);
            return found.has_value();
        },
        realTimeoutSeconds);
    return found;
}
