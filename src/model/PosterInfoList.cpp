/*
 * Builds film records from answer objects, with every field kept as text, and returns null for a
 * non-object. posterArrayListWithDic runs the same builder over each element of the answer's
 * "info" list through buildRecordList.
 */
#include "model/PosterInfoList.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<PosterInfoList> PosterInfoList::posterInfoWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto poster = std::make_shared<PosterInfoList>();
    poster->area = readText(dic, "area");
    poster->content = readText(dic, "content");
    poster->dimensional = readText(dic, "dimensional");
    poster->director = readText(dic, "director");
    poster->grademark = readText(dic, "grademark");
    poster->movienum = readText(dic, "movienum");
    poster->movieseffect = readText(dic, "movieseffect");
    // moviesid and movienum are separate keys, each kept as its own text field.
    poster->moviesid = readText(dic, "moviesid");
    poster->moviesimg = readText(dic, "moviesimg");
    poster->moviesname = readText(dic, "moviesname");
    poster->moviestype = readText(dic, "moviestype");
    poster->performdate = readText(dic, "performdate");
    poster->timelength = readText(dic, "timelength");
    poster->cinemaexist = readText(dic, "cinemaexist");
    return poster;
}

RecordList<PosterInfoList> PosterInfoList::posterArrayListWithDic(const Json& dic) {
    return buildRecordList<PosterInfoList>(dic, "info", &PosterInfoList::posterInfoWithDic);
}

}  // namespace quorvi
