/*
 * Wires the loopback HTTP routes to the service code: one POST route answers signed service forms
 * through answer(), GET routes serve review photos, generated PNG pictures, payment pages and
 * cinema seat pages, and a second POST route takes payment forms back. Impl holds the state every
 * route shares: the database, the action table, the HTTP server, the photo cache and the run's
 * card key. It also runs a sweeper thread that deletes uploaded photos no review names and drops
 * them from the cache. start() registers the routes, sweeps once and starts the sweeper, writes
 * the card key and only then listens; stop() ends the sweeper before the listener.
 */
#include "PlatformServer.h"

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ActionTable.h"
#include "LoopbackHttpServer.h"
#include "CinemaService.h"
#include "PaymentService.h"
#include "PhotoCache.h"
#include "PictureMaker.h"
#include "ReviewService.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "ServiceForm.h"
#include "model/RecordReader.h"
#include "platform/foundation/JsonDecoder.h"
#include "service/CardNetworkProof.h"
#include "service/Deployment.h"
#include "service/StringAdditions.h"

namespace quorvi {

using platform::Json;

namespace {

// The media type of every answer the service route sends.
constexpr const char* kJsonType = "application/json; charset=utf-8";

// A function-local static, so log lines from connection threads and the sweeper thread never
// interleave; it is shared by every server in the process.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

struct PlatformServer::Impl {
    // The database is opened from this->options, not from the parameter, because the parameter has
    // already been moved from; this works only because options is declared before database.
    explicit Impl(Options options) : options(std::move(options)), database(this->options.dataFolder) {}

    // With logging off, nothing is written and the mutex is not taken.
    void log(const std::string& line) const {
        if (!options.log) return;
        std::lock_guard lock(logMutex());
        std::cerr << "quorvi-platform: " << line << std::endl;
    }

    // Sweeps at once, then every interval on a thread of its own until stopped.
    void startSweeping() {
        // The first sweep runs on the caller's thread before the lock is taken; the joinable check
        // then keeps a second start from launching a second sweeper.
        sweep();
        std::lock_guard lock(sweepMutex);
        if (sweeper.joinable()) return;
        // Reset so that a start after stopSweeping runs the sweeper again.
        stopping = false;
        sweeper = std::thread([this] {
            std::unique_lock lock(sweepMutex);
            // wait_for returns true only once stopping is set, so each timeout of kSweepInterval
            // means one more sweep; the lock is released while sweeping so stopSweeping is not
            // held up for the whole sweep.
            while (!sweepWake.wait_for(lock, kSweepInterval, [this] { return stopping; })) {
                lock.unlock();
                sweep();
                lock.lock();
            }
        });
    }

    void stopSweeping() {
        // The thread is moved out under the lock but joined outside it: the sweeper needs
        // sweepMutex to see stopping, so joining while holding the lock would deadlock.
        std::thread ending;
        {
            std::lock_guard lock(sweepMutex);
            stopping = true;
            ending = std::move(sweeper);
        }
        sweepWake.notify_all();
        // If the sweeper was never started, or was already stopped, there is nothing to join, so
        // stop can safely run twice.
        if (ending.joinable()) ending.join();
    }

    // Errors are logged rather than thrown, because on the sweeper thread an escaping exception
    // would terminate the process.
    void sweep() {
        try {
            const std::vector<long long> removed = ReviewService::sweepPhotos(database, ServiceClock::seconds());
            // Each removed id is also dropped from the cache, so a deleted photo is not served
            // from memory afterwards.
            for (const long long id : removed) photos.forget(id);
            if (!removed.empty()) log("swept " + std::to_string(removed.size()) + " photos no review named");
        } catch (const std::exception& error) {
            log(std::string("sweep failed: ") + error.what());
        }
    }

    Options options;
    ServiceDatabase database;
    ActionTable actions = ActionTable::standard();
    LoopbackHttpServer http;
    PhotoCache photos{kPhotoCacheBytes};
    int port = 0;
    std::mutex sweepMutex;
    std::condition_variable sweepWake;
    bool stopping = false;
    std::thread sweeper;
    std::string cardKey;  // written before listening, read by the connection threads
};

PlatformServer::PlatformServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Stops the sweeper and the listener, so no thread still uses impl_ after it is destroyed.
PlatformServer::~PlatformServer() {
    stop();
}

int PlatformServer::start() {
    LoopbackHttpServer& http = impl_->http;
    http.Post(std::string(deployment::kServicePath), [this](const httplib::Request& request,
                                                            httplib::Response& response,
                                                            const httplib::ContentReader& reader) {
        // An empty result means the body did not arrive whole, and the handler writes no answer of
        // its own.
        auto received = LoopbackHttpServer::readBody(request, reader);
        if (!received) return;  // the server answers a body that did not arrive whole
        // The service is chosen by the Host header without its port, because the action table is
        // keyed by host.
        const std::string host = hostWithoutPort(request.get_header_value("Host"));
        // Only a form carries a request; anything else reads as no fields.
        const bool isForm =
            mediaTypeOf(request.get_header_value("Content-Type")) == "application/x-www-form-urlencoded";
        const Json reply = answer(host, isForm ? std::move(received->body) : std::string());
        // Compact output; the replace handler substitutes invalid UTF-8 in stored text instead of
        // throwing while the reply is serialised.
        response.set_content(reply.dump(-1, ' ', false, Json::error_handler_t::replace), kJsonType);
    });
    // Review photos customers uploaded, as sent: each answer writes the one kept copy.
    http.Get(std::string(ReviewService::kPhotoPathPrefix) + ".*",
             [this](const httplib::Request& request, httplib::Response& response) {
                 // A path that holds no photo id is answered 404 without touching the cache.
                 const std::optional<long long> id = ReviewService::photoIdOf(request.path);
                 // The cache is given a loader that reads the photo from the database; a null
                 // result means there is no such photo.
                 const PhotoCache::Bytes jpeg =
                     id ? impl_->photos.photo(*id, [this, id] { return ReviewService::photo(impl_->database, *id); })
                        : nullptr;
                 response.status = jpeg ? 200 : 404;
                 if (jpeg) {
                     // The reply is streamed from the cached bytes instead of copied into the
                     // response; min clips the last chunk to the bytes left after offset.
                     response.set_content_provider(
                         jpeg->size(), "image/jpeg",
                         [jpeg](size_t offset, size_t length, httplib::DataSink& sink) {
                             return sink.write(reinterpret_cast<const char*>(jpeg->data()) + offset,
                                               std::min(length, jpeg->size() - offset));
                         });
                 } else {
                     response.set_content("no such picture", "text/plain");
                 }
                 impl_->log("GET " + request.path + " " + std::to_string(response.status));
             });
    http.Get(std::string(PictureMaker::kPathPrefix) + ".*",
             [this](const httplib::Request& request, httplib::Response& response) {
                 // A path that names no picture kind, or an unsafe name, yields no PNG and a 404.
                 auto png = PictureMaker::pngFor(request.path);
                 if (!png) {
                     response.status = 404;
                     response.set_content("no such picture", "text/plain");
                 } else {
                     response.status = 200;
                     response.set_content(std::string(png->begin(), png->end()), "image/png");
                 }
                 impl_->log("GET " + request.path + " " + std::to_string(response.status));
             });
    http.Get(std::string(PaymentService::kPagePath) + ".*",
             [this](const httplib::Request& request, httplib::Response& response) {
                 // The kind is whatever follows kPagePath, so a path of kPagePath followed by
                 // "card" gives kind "card".
                 const std::string kind = request.path.substr(std::string(PaymentService::kPagePath).size());
                 const std::string tradeNo = request.get_param_value("tradeno");
                 // Only the "card" kind is checked against this run's key and the signature
                 // parameter; every other kind is rendered by PaymentService::page.
                 auto [status, html] =
                     kind == "card" ? PaymentService::cardNotice(impl_->database, impl_->cardKey, tradeNo,
                                                                 request.get_param_value(CardNetworkProof::kSignatureField))
                                    : PaymentService::page(impl_->database, kind, tradeNo);
                 response.status = status;
                 response.set_content(html, "text/html; charset=utf-8");
                 impl_->log("GET " + request.path + " " + std::to_string(status));
             });
    // A payment page's form sent back: its fields in the body.
    http.Post(std::string(PaymentService::kPagePath) + ".*",
              [this](const httplib::Request& request, httplib::Response& response) {
                  const std::string kind = request.path.substr(std::string(PaymentService::kPagePath).size());
                  PaymentService::PageFields fields;
                  // Every parameter httplib parsed for the request is copied into the page fields,
                  // including the form fields of the body.
                  for (const auto& [name, value] : request.params) fields.emplace(name, value);
                  auto [status, html] = PaymentService::submit(impl_->database, kind, fields);
                  response.status = status;
                  response.set_content(html, "text/html; charset=utf-8");
                  impl_->log("POST " + request.path + " " + std::to_string(status));
              });
    // The cinemas' seat-order pages.
    http.Get(std::string(CinemaService::kPagePath) + ".*",
             [this](const httplib::Request& request, httplib::Response& response) {
                 auto [status, html] = CinemaService::seatPage(impl_->database, request.get_param_value("play_id"),
                                                               request.get_param_value("playdate"),
                                                               request.get_param_value("seats"));
                 response.status = status;
                 response.set_content(html, "text/html; charset=utf-8");
                 impl_->log("GET " + request.path + " " + std::to_string(status));
             });
    // Sweeping starts before the key is written; if writing the key throws, the destructor's stop
    // still ends the sweeper.
    impl_->startSweeping();
    // A key of this run only, in a file the console (the card network's stand-in) can read and
    // nobody else.
    impl_->cardKey = CardNetworkProof::newKey();
    const std::filesystem::path keyFile = impl_->options.dataFolder / CardNetworkProof::kKeyFileName;
    if (!CardNetworkProof::writeKey(keyFile, impl_->cardKey))
        throw std::runtime_error("cannot write the card network's key to " + keyFile.string());
    // startListening returns the bound port, which is a free one when options.port is 0.
    impl_->port = http.startListening(impl_->options.port);
    return impl_->port;
}

void PlatformServer::stop() {
    // The sweeper is stopped first, then the listener.
    impl_->stopSweeping();
    impl_->http.stopListening();
}

int PlatformServer::port() const {
    return impl_->port;
}

size_t PlatformServer::bodyBytesPeak() const {
    return impl_->http.bodyBytesPeak();
}

Json PlatformServer::answer(const std::string& host, std::string formBody) {
    // A photo's form is megabytes: each copy of it is let go as soon as the next is made. Only
    // the fields read are decoded, so a form of a million empty ones costs its bytes.
    FormFields form = decodedForm(formBody, {"action", "req", "reqhash"});
    // Swapping with an empty string frees the body's memory, which clear() would keep allocated.
    std::string().swap(formBody);
    std::string req = takenFormField(form, "req");
    const std::string action = formField(form, "action");
    // The hash is taken over req and the deployment's salt and compared with the reqhash field.
    const bool signedRight = MD5String({req, deployment::kSigningSalt}).value_or("") == formField(form, "reqhash");
    FormFields().swap(form);
    // Anyone may sign; a req of more members than any request has reads as a malformed one.
    Json parameters = signedRight && !platform::JsonDecoder::holdsMoreThan(req, kMaxRequestMembers)
                          ? platform::JsonDecoder::decode(req).value_or(Json())
                          : Json();
    std::string().swap(req);
    Json answer;
    // Refusals are tried in order: signature first, then the shape of req, then whether the host
    // answers the action.
    if (!signedRight) {
        answer = ServiceAnswer::refused(kBadSignatureNotice);
    } else if (!parameters.is_object()) {
        answer = ServiceAnswer::refused(kBadRequestNotice);
    } else if (const ActionTable::Handler* handler = impl_->actions.find(host, action); !handler) {
        answer = ServiceAnswer::refused(std::string(kUnknownActionNotice) + "：" + action);
    } else {
        try {
            answer = (*handler)(ServiceCall(action, host, std::move(parameters), impl_->database));
        } catch (const std::exception& error) {
            impl_->log(action + " failed: " + error.what());
            answer = ServiceAnswer::refused(kServerErrorNotice);
        }
    }
    // One line per answer: host, action (or "(no action)") and result, plus the notice when the
    // answer is not accepted.
    std::string line = host + " " + (action.empty() ? "(no action)" : action) +
                       " result=" + readText(answer, "result").value_or("");
    if (!ServiceAnswer::isAccepted(answer)) line += " notice=" + readText(answer, "notice").value_or("");
    impl_->log(line);
    return answer;
}

}  // namespace quorvi
