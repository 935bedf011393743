/*
 * Runs HTTP transfers for HttpClient on one worker thread that drives a curl multi handle. send()
 * and get() wrap a request in a Transfer. enqueue() copies the current limits and connect-to
 * address into it under the mutex, queues it on `pending` and wakes the worker. run() swaps that
 * queue out, configures a pooled easy handle for each transfer, lets curl move data and hands
 * finished handles to finish(). The static callbacks fill the response and enforce the size, idle
 * and deadline bounds, recording a stopReason before they abort. deliver() posts each completion
 * to RunLoop::main() and lowers `outstanding`, which waitUntilIdle() waits on through the `idle`
 * condition variable.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/foundation/RunLoop.h"

namespace platform {

namespace {

constexpr long kConnectTimeoutSeconds = 30;
// These texts become response.error, and finish() prefers them to curl's own message; kTooLarge is
// also compared by pointer to decide whether the partial body is dropped.
constexpr const char* kIdle = "The request timed out: no bytes moved within the idle time-out";
constexpr const char* kDeadline = "The request timed out: it was still open at its overall deadline";
constexpr const char* kTooLarge = "The answer is larger than the size bound";
// Easy handles kept for reuse after a transfer ends; once 16 are held, recycle() destroys further
// ones instead.
constexpr size_t kMaxIdleHandles = 16;

// Strips spaces and tabs at the front, and also CR and LF at the back, because header lines reach
// onHeader with their line ending; an all-blank input becomes empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowerCased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Takes the first Content-Type header, keeps what comes before any ';' parameters, then trims and
// lower-cases it: "Text/HTML; charset=utf-8" gives "text/html", and a value that is blank before
// the ';' gives none.
std::optional<std::string> mediaType(const HttpResponse& response) {
    auto value = response.header("Content-Type");
    if (!value) return std::nullopt;
    std::string_view text = *value;
    text = trim(text.substr(0, text.find(';')));
    if (text.empty()) return std::nullopt;
    return lowerCased(text);
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

struct HttpClient::Impl {
    // Its address is handed to curl as callback data, so it lives behind a unique_ptr and must not
    // move or die while its handle is still in the multi handle.
    struct Transfer {
        HttpRequest request;
        Completion completion;
        HttpResponse response;
        // A host:port copied at enqueue time; empty means connect to the URL's own host.
        std::string connectTo;
        // curl uses these lists for as long as the handle runs, and the destructor frees them, so
        // a Transfer must outlive curl's use of its handle.
        curl_slist* headerList = nullptr;
        curl_slist* connectToList = nullptr;
        // curl writes its detailed failure message here; finish() uses it when it is non-empty and
        // no stopReason was set.
        char errorBuffer[CURL_ERROR_SIZE] = {};

        std::chrono::milliseconds idleTimeout = kDefaultIdleTimeout;
        std::chrono::milliseconds deadline = kDefaultDeadline;
        size_t maxBodySize = kDefaultMaxBodySize;
        std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
        // Starts at -1 so the first progress call, even at 0 bytes, counts as activity: 0 differs
        // from -1, so bytesMoved becomes 0 and lastActivity is reset.
        curl_off_t bytesMoved = -1;  // down and up, at the last progress call
        std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
        const char* stopReason = nullptr;  // why we aborted it, when we did

        ~Transfer() {
            curl_slist_free_all(headerList);
            curl_slist_free_all(connectToList);
        }
    };

    // The worker starts only after the multi handle exists, because run() uses that handle at
    // once.
    Impl() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        worker = std::thread([this] { run(); });
    }

    // Setting stopping under the lock and waking curl_multi_poll makes the worker leave its loop
    // at the next check and run abortAll(); the multi handle can be cleaned up only after join().
    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        worker.join();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // Once stopping is set the transfer is dropped and its completion never runs. Otherwise the
    // setConnectTo() value wins, and failing that QUORVI_CONNECT_TO is read from the environment
    // on every call. The settings are copied here, so later setters affect only later sends.
    void enqueue(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            if (connectToOverride) {
                transfer->connectTo = *connectToOverride;
            } else if (const char* env = std::getenv("QUORVI_CONNECT_TO")) {
                transfer->connectTo = env;
            }
            transfer->idleTimeout = idleTimeout;
            transfer->deadline = deadline;
            transfer->maxBodySize = maxBodySize;
            // Both clocks start at enqueue, so time spent waiting in the queue counts toward the
            // deadline and the idle time-out.
            transfer->lastActivity = std::chrono::steady_clock::now();
            transfer->started = transfer->lastActivity;
            pending.push_back(std::move(transfer));
            ++outstanding;
        }
        // Wakes the worker out of curl_multi_poll, so the new transfer starts without waiting out
        // the one-second poll timeout.
        curl_multi_wakeup(multi);
    }

    // Worker thread from here on.

    void run() {
        // Each pass takes all pending transfers, starts them, lets curl move data and collects
        // finished ones. It then sleeps in curl_multi_poll for up to 1000 ms, or until there is
        // data, a call to enqueue() or the destructor wakes it. The ceiling keeps perform, and so
        // the progress checks, running at least once a second.
        std::deque<std::unique_ptr<Transfer>> batch;
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                // The swap empties `pending` in one step, so the lock is held only briefly and
                // transfers are started outside it.
                batch.swap(pending);
            }
            for (auto& transfer : batch) start(std::move(transfer));
            batch.clear();

            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            // Only CURLMSG_DONE messages carry a finished transfer; finish() gets its handle and
            // curl's result code.
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Reached only on shutdown; it frees everything still in flight or queued without running
        // its completion.
        abortAll();
    }

    // Pairs the transfer with a pooled or new easy handle and records it in inFlight, where
    // finish() looks it up by handle. A failure before that point delivers the transfer at once
    // with an error and returns the handle to the pool, so the completion still runs and
    // `outstanding` still drops.
    void start(std::unique_ptr<Transfer> transfer) {
        CURL* easy = takeHandle();
        if (!easy) {
            transfer->response.error = "could not create a transfer";
            deliver(std::move(transfer));
            return;
        }
        if (const char* problem = configure(easy, *transfer)) {
            transfer->response.error = problem;
            recycle(easy);
            deliver(std::move(transfer));
            return;
        }
        CURLMcode code = curl_multi_add_handle(multi, easy);
        if (code != CURLM_OK) {
            transfer->response.error = curl_multi_strerror(code);
            recycle(easy);
            deliver(std::move(transfer));
            return;
        }
        inFlight.emplace(easy, std::move(transfer));
    }

    // Null when set up, else why not.
    const char* configure(CURL* easy, Transfer& transfer) {
        const HttpRequest& request = transfer.request;
        if (curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) != CURLE_OK) return "bad URL";
        // Keeps curl from using signals for its timeouts, which matters because it runs off the
        // main thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        // Only the web: a "file:" or other address must not read local files.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        // Progress callbacks are off by default; turning them on is what lets onProgress enforce
        // the idle time-out and the deadline.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
        // A declared length over the bound fails before any of the body comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBodySize));

        bool hasExpect = false;
        // A header with an empty name, a colon in its name, or a line break is skipped silently;
        // the request still goes out.
        for (const auto& [name, value] : request.headers) {
            // A line break would smuggle extra headers or a second request.
            if (name.empty() || name.find(':') != std::string::npos || hasLineBreak(name) ||
                hasLineBreak(value)) {
                continue;
            }
            // Compared without regard to case; a caller's own Expect header then stops the blank
            // one below from being added.
            if (lowerCased(name) == "expect") hasExpect = true;
            // curl drops "Name:" with no value; "Name;" sends it empty.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
        }
        // A 100-continue round trip only slows large bodies down.
        if (!hasExpect) transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);

        if (!transfer.connectTo.empty()) {
            transfer.connectToList = curl_slist_append(nullptr, ("::" + transfer.connectTo).c_str());
            curl_easy_setopt(easy, CURLOPT_CONNECT_TO, transfer.connectToList);
        }

        // GET and HEAD send no body. POST and every other method send request.body, with a custom
        // verb written as given on the request line.
        if (request.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            if (request.method != "POST") {
                // An empty method, or one containing a line break, fails the request instead of
                // being sent.
                if (request.method.empty() || hasLineBreak(request.method)) return "bad method";
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            }
            // The size is set explicitly, so a body containing zero bytes goes out whole; curl
            // reads it from request.body without a copy, which stays alive inside the Transfer.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        return nullptr;
    }

    // The bound is checked against the running total: with maxBodySize 100 and 90 bytes held, a
    // 20-byte chunk stops the transfer. Returning 0 instead of the chunk size is taken by curl as
    // a write error, and stopReason tells finish() what to report.
    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        if (transfer->response.body.size() + size * count > transfer->maxBodySize) {
            transfer->stopReason = kTooLarge;
            return 0;  // aborts the transfer with a write error
        }
        try {
            transfer->response.body.append(data, size * count);
        } catch (const std::bad_alloc&) {
            return 0;  // aborts the transfer with a write error
        }
        return size * count;
    }

    // Runs about once a second while a transfer is open, moving or not.
    static int onProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded) {
        (void)downloadTotal;
        (void)uploadTotal;
        // The deadline is checked first, so a transfer that is still moving is stopped at it. Any
        // change in the combined byte count counts as activity. With a 60 s idle time-out and the
        // last change at 10 s, a call at 69 s returns 0 and one at 70 s aborts.
        auto* transfer = static_cast<Transfer*>(user);
        const auto now = std::chrono::steady_clock::now();
        if (now - transfer->started >= transfer->deadline) {
            transfer->stopReason = kDeadline;
            return 1;
        }
        if (downloaded + uploaded != transfer->bytesMoved) {
            transfer->bytesMoved = downloaded + uploaded;
            transfer->lastActivity = now;
            return 0;
        }
        if (now - transfer->lastActivity < transfer->idleTimeout) return 0;
        transfer->stopReason = kIdle;
        return 1;  // aborts the transfer
    }

    // Called once per line, including the status line, with its line ending. A status line
    // restarts the list, so only the final response's headers remain. A line starting with a space
    // or tab extends the previous value. Lines without a colon, such as the blank end line, are
    // ignored.
    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        std::string_view line(data, size * count);
        auto& headers = transfer->response.headers;
        if (line.starts_with("HTTP/")) {
            headers.clear();  // a new response (after 100 Continue, say)
        } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            if (!headers.empty()) {
                auto more = trim(line);
                if (!more.empty()) headers.back().second.append(" ").append(more);
            }
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                 std::string(trim(line.substr(colon + 1))));
        }
        return size * count;
    }

    // A handle not in inFlight is ignored. The handle leaves the multi handle before its info is
    // read and it is recycled.
    void finish(CURL* easy, CURLcode result) {
        auto found = inFlight.find(easy);
        if (found == inFlight.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        inFlight.erase(found);
        curl_multi_remove_handle(multi, easy);

        HttpResponse& response = transfer->response;
        // Status stays 0 when no response line arrived.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.contentType = mediaType(response);
        // A declared length over the bound fails inside curl with CURLE_FILESIZE_EXCEEDED and
        // never reaches onBody; this gives that path the same message and body clearing.
        if (result == CURLE_FILESIZE_EXCEEDED) transfer->stopReason = kTooLarge;
        if (result != CURLE_OK) {
            // Preference order: our own stop reason, then curl's detailed buffer, then the generic
            // text for the result code.
            response.error = transfer->stopReason        ? transfer->stopReason
                             : transfer->errorBuffer[0] ? transfer->errorBuffer
                                                        : curl_easy_strerror(result);
        }
        // What arrived of an answer cut off for its size is of no use to anyone.
        if (transfer->stopReason == kTooLarge) std::string().swap(response.body);
        recycle(easy);
        deliver(std::move(transfer));
    }

    // The completion and the response move into the posted task, so the Transfer can be freed here
    // on the worker. `outstanding` drops only after posting, so when waitUntilIdle() returns true
    // every completion has been posted, though not necessarily run.
    void deliver(std::unique_ptr<Transfer> transfer) {
        if (transfer->completion) {
            RunLoop::main().post([completion = std::move(transfer->completion),
                                  response = std::move(transfer->response)] { completion(response); });
        }
        transfer.reset();
        {
            std::lock_guard lock(mutex);
            --outstanding;
        }
        idle.notify_all();
    }

    // In-flight and queued transfers are destroyed without deliver(), so none of their completions
    // run. `outstanding` is zeroed and waiters are woken so that waitUntilIdle() does not block on
    // them.
    void abortAll() {
        for (auto& [easy, transfer] : inFlight) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        inFlight.clear();
        for (CURL* easy : idleHandles) curl_easy_cleanup(easy);
        idleHandles.clear();
        {
            std::lock_guard lock(mutex);
            pending.clear();
            outstanding = 0;
        }
        idle.notify_all();
    }

    // Reuses the most recently recycled handle; a null from curl_easy_init is reported by start().
    CURL* takeHandle() {
        if (idleHandles.empty()) return curl_easy_init();
        CURL* easy = idleHandles.back();
        idleHandles.pop_back();
        return easy;
    }

    // curl_easy_reset clears every option set for the finished transfer, including the callback
    // pointers to it.
    void recycle(CURL* easy) {
        if (idleHandles.size() < kMaxIdleHandles) {
            curl_easy_reset(easy);
            idleHandles.push_back(easy);
        } else {
            curl_easy_cleanup(easy);
        }
    }

    // Guards pending, outstanding, stopping and the four settings; inFlight and idleHandles are
    // touched only on the worker thread and take no lock.
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::unique_ptr<Transfer>> pending;
    size_t outstanding = 0;  // queued or in flight, completion not yet posted
    bool stopping = false;
    std::optional<std::string> connectToOverride;
    std::chrono::milliseconds idleTimeout = kDefaultIdleTimeout;
    std::chrono::milliseconds deadline = kDefaultDeadline;
    size_t maxBodySize = kDefaultMaxBodySize;

    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> inFlight;  // worker only
    std::vector<CURL*> idleHandles;                                 // worker only
    std::thread worker;
};

// A function-local static, made on first use and destroyed at program exit, which aborts whatever
// it still has in flight.
HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // Made first, so the main loop outlives a client made at static scope.
    RunLoop::main();
    impl_ = std::make_unique<Impl>();
}

HttpClient::~HttpClient() = default;

// Only builds the Transfer, whose settings are attached in enqueue(); the completion runs later on
// the main run loop and never inside send().
void HttpClient::send(HttpRequest request, Completion completion) {
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    impl_->enqueue(std::move(transfer));
}

void HttpClient::get(std::string url, Completion completion) {
    HttpRequest request;
    request.method = "GET";
    request.url = std::move(url);
    send(std::move(request), std::move(completion));
}

// Applies to transfers sent afterwards; nullopt goes back to reading the environment variable.
void HttpClient::setConnectTo(std::optional<std::string> hostPort) {
    std::lock_guard lock(impl_->mutex);
    impl_->connectToOverride = std::move(hostPort);
}

void HttpClient::setIdleTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(impl_->mutex);
    impl_->idleTimeout = timeout;
}

void HttpClient::setDeadline(std::chrono::milliseconds deadline) {
    std::lock_guard lock(impl_->mutex);
    impl_->deadline = deadline;
}

void HttpClient::setMaxBodySize(size_t bytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->maxBodySize = bytes;
}

// The predicate covers spurious wakes; it holds once `outstanding` is 0, which deliver() and
// abortAll() signal through `idle`.
bool HttpClient::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl_->mutex);
    return impl_->idle.wait_for(lock, timeout, [this] { return impl_->outstanding == 0; });
}

size_t HttpClient::outstandingTransfers() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->outstanding;
}

}  // namespace platform
