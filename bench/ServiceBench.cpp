/*
 * Two microbenchmarks of the service client that touch no network. One builds and signs a request
 * from a fixed set of twenty parameters. The other decodes a canned 100-row partner list answer
 * and reports its throughput in bytes.
 */
#include <benchmark/benchmark.h>

#include "platform/foundation/Json.h"
#include "platform/net/HttpResponse.h"
#include "service/APIClient.h"

using platform::Json;
using quorvi::APIClient;

namespace {

// A typical screen request: 20 text members, some Chinese, "version" among them.
Json typicalParameters() {
    // The parameters are built once, outside the timed loop, so only request building and signing
    // are measured.
    Json parameters = Json::object();
    parameters["customerId"] = "1048576";
    parameters["cityCode"] = "410100";
    parameters["provinceCode"] = "410000";
    parameters["districtCode"] = "";
    parameters["categoryId"] = "0";
    parameters["subCategoryId"] = "0";
    parameters["keyword"] = "火锅 自助";
    parameters["address"] = "郑州市金水区花园路 88 号";
    parameters["sort"] = "1";
    parameters["pageIndex"] = "1";
    parameters["pageSize"] = "20";
    parameters["latitude"] = "34.757975";
    parameters["longitude"] = "113.665412";
    parameters["imei"] = "3f2a9c1d0b8e7f6a5d4c3b2a1f0e9d8c7b6a5f4e";
    parameters["phone"] = "13812345678";
    parameters["loginName"] = "张三";
    parameters["channel"] = "203";
    parameters["remark"] = "请尽快送达，谢谢！";
    parameters["token"] = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
    parameters["version"] = "1.0";
    return parameters;
}

// DoNotOptimize keeps the built request from being dropped as unused, so the signing work really
// runs on every iteration.
void BM_BuildAndSignRequest(benchmark::State& state) {
    APIClient& client = APIClient::sharedClient();
    const Json parameters = typicalParameters();
    for (auto _ : state) {
        auto request = client.requestWithAction("GetPartnerList", parameters);
        benchmark::DoNotOptimize(request);
    }
}
BENCHMARK(BM_BuildAndSignRequest);

// The rows vary by index (ids, names, coordinates, distance, picture URL) so that no two are the
// same, much as a real page of results would be.
platform::HttpResponse listAnswer(int rows) {
    Json list = Json::array();
    for (int i = 0; i < rows; ++i) {
        list.push_back({{"PartnerId", std::to_string(100000 + i)},
                        {"PartnerName", "老街火锅（花园路店）" + std::to_string(i)},
                        {"Address", "郑州市金水区花园路与农业路交叉口向北 200 米"},
                        {"Phone", "0371-65551234"},
                        {"Latitude", 34.757975 + i * 1e-4},
                        {"Longitude", 113.665412 - i * 1e-4},
                        {"Distance", 120 + i},
                        {"Score", 4.5},
                        {"Price", "58.00"},
                        {"PicUrl", "http://img.quorvi.test/partner/" + std::to_string(i) + ".jpg"},
                        {"IsFavorite", false}});
    }
    platform::HttpResponse response;
    response.status = 200;
    response.contentType = "application/json";
    // The answer is serialised once here; decoding then parses the same body on every iteration.
    response.body = Json{{"result", "1"}, {"notice", ""}, {"info", std::move(list)}}.dump();
    return response;
}

void BM_DecodeHundredRowList(benchmark::State& state) {
    const platform::HttpResponse response = listAnswer(100);
    for (auto _ : state) {
        auto outcome = APIClient::answerFromResponse(response);
        benchmark::DoNotOptimize(outcome);
    }
    // Iterations times body size makes the report show decoding speed in bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(response.body.size()));
}
BENCHMARK(BM_DecodeHundredRowList);

}  // namespace
