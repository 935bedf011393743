/*
 * Builds one film's details from the "info" object nested in an answer. Each text key is copied,
 * and the stills are kept as the JSON that was sent.
 */
#include "model/MovieDetailInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<MovieDetailInfo> MovieDetailInfo::movieDetailInfoWithDic(const Json& dic) {
    const Json* found = valueForKeyNotNull(dic, "info");
    if (found == nullptr || !found->is_object()) return nullptr;
    const Json& info = *found;
    auto detail = std::make_shared<MovieDetailInfo>();
    detail->area = readText(info, "area");
    detail->detailcontent = readText(info, "detailcontent");
    // No stills is an empty list, not nothing.
    detail->carousel = Json::array();
    // Any non-null value replaces the empty list, even one that is not an array, so readers should
    // check its type; only a null or absent reading keeps the empty list.
    if (Json carousel = readPlain(info, "carousel"); !carousel.is_null())
        detail->carousel = std::move(carousel);
    detail->dimensional = readText(info, "dimensional");
    detail->director = readText(info, "director");
    detail->movienum = readText(info, "movienum");
    detail->moviesid = readText(info, "moviesid");
    detail->moviesname = readText(info, "moviesname");
    detail->moviestype = readText(info, "moviestype");
    detail->performdate = readText(info, "performdate");
    detail->timelength = readText(info, "timelength");
    return detail;
}

}  // namespace quorvi
