/*
 * Measures one HTTP POST round trip to a local harness server in two ways. One goes through the
 * app's shared HttpClient, with its completion delivered on the main run loop. The other uses one
 * reused libcurl easy handle as a floor. Both send the same URL, headers and form body, and accept
 * only a 200 answer whose body equals kAnswer. Any other result stops that benchmark with an
 * error. The harness is started once, on first use, and shared by both benchmarks; a connect-to
 * setting sends kUrl's host to it instead of resolving the name.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

#include "platform/foundation/RunLoop.h"
#include "platform/net/HttpClient.h"
#include "support/HarnessServer.h"

using namespace platform;

namespace {

const char* const kUrl = "http://base.service.test/services/default.aspx";
const char* const kBody =
    "action=GetCityList&req=%7B%22version%22%3A%221%2E0%2E0%22%7D&apiversion=1%2E0"
    "&reqhash=258725816023e78f81618e8f77c975f7";
const char* const kAnswer = R"({"result":true,"info":[{"CityID":1,"CityName":"x"}]})";

// The function-local statics start the server and register its canned GetCityList answer on the
// first call only, which C++ makes thread-safe; every later call returns the same running server.
HarnessServer& benchServer() {
    static HarnessServer server;
    static bool started = [] {
        server.start();
        server.answer("GetCityList", 200, "application/json", kAnswer);
        return true;
    }();
    (void)started;
    return server;
}

// Post, then pump the main loop until the completion has run: what a screen waits for.
void HttpClientRoundTrip(benchmark::State& state) {
    HarnessServer& server = benchServer();
    HttpClient& client = HttpClient::shared();
    // The client is pointed at the harness before the request is built, so kUrl's host name never
    // has to resolve.
    client.setConnectTo(server.connectTo());
    HttpRequest request;
    request.url = kUrl;
    request.headers = {{"Accept", "application/json"},
                       {"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}};
    request.body = kBody;
    for (auto _ : state) {
        bool done = false;
        bool ok = false;
        client.send(request, [&](const HttpResponse& response) {
            ok = response.transportOk() && response.status == 200 && response.body == kAnswer;
            done = true;
        });
        // The completion only runs while the main loop is pumped, so the loop is pumped until it
        // sets done, with 10.0 as the time limit; on a timeout ok stays false and the benchmark
        // stops with an error.
        RunLoop::main().pumpUntil([&] { return done; }, 10.0);
        if (!ok) {
            state.SkipWithError("round trip failed");
            break;
        }
    }
}

// libcurl write callback: appends each received chunk to the std::string given as WRITEDATA;
// returning the full size * count tells libcurl the whole chunk was taken, and anything less would
// abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The floor: one reused easy handle on this thread, nothing else.
void BareCurlRoundTrip(benchmark::State& state) {
    HarnessServer& server = benchServer();
    CURL* easy = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
    headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
    // An "Expect:" with no value removes the Expect header libcurl may add to POSTs, so no
    // 100-continue wait enters the timing.
    headers = curl_slist_append(headers, "Expect:");
    // With an empty host and port before the two colons, the libcurl connect-to entry applies to
    // every host and port, sending each connection to the harness address.
    curl_slist* connectTo = curl_slist_append(nullptr, ("::" + server.connectTo()).c_str());
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, kUrl);
    // NOSIGNAL keeps libcurl from using signals for its timeouts, which matters when the process
    // runs other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo);
    // libcurl keeps only the pointer given to POSTFIELDS; kBody is a static literal, so it
    // outlives the handle.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        // The one body string is reused, so it is emptied before each transfer or answers would
        // pile up.
        body.clear();
        long status = 0;
        if (curl_easy_perform(easy) != CURLE_OK ||
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200 ||
            body != kAnswer) {
            state.SkipWithError("round trip failed");
            break;
        }
    }
    // The handle is cleaned up first because it still refers to both header lists.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    curl_slist_free_all(connectTo);
}

}  // namespace

// Wall-clock time is used because most of a round trip is spent waiting on sockets and other
// threads, not on this thread's CPU.
BENCHMARK(BareCurlRoundTrip)->UseRealTime();
BENCHMARK(HttpClientRoundTrip)->UseRealTime();
