/*
 * Builds a film's showings per cinema. The list builder runs moviePlaysInfoWithDic on each "info"
 * element, and that in turn reads the element's "today" and "tomorrow" arrays into PlayInfo
 * records. The two day readers share one path and differ only in the key.
 */
#include "model/MoviePlaysListInfo.h"

#include "model/PlayInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<MoviePlaysListInfo> MoviePlaysListInfo::moviePlaysInfoWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto plays = std::make_shared<MoviePlaysListInfo>();
    plays->cinemaid = readText(dic, "cinemaid");
    plays->iconimg = readText(dic, "iconimg");
    plays->moviename = readText(dic, "moviename");
    plays->movienum = readText(dic, "movienum");
    plays->pid = readText(dic, "pid");
    plays->productid = readText(dic, "productid");
    // A missing day is an empty list, so readers never meet nothing here.
    plays->today = todayPlayInfoWithDic(dic).value_or(std::vector<std::shared_ptr<PlayInfo>>{});
    plays->tomorrow = tomorrowPlayInfoWithDic(dic).value_or(std::vector<std::shared_ptr<PlayInfo>>{});
    return plays;
}

RecordList<MoviePlaysListInfo> MoviePlaysListInfo::moviePlaysListWithDic(const Json& dic) {
    return buildRecordList<MoviePlaysListInfo>(dic, "info", &MoviePlaysListInfo::moviePlaysInfoWithDic);
}

// Takes one cinema element, not the whole answer; given the answer, it would look for "today" at
// the wrong level and find nothing.
RecordList<PlayInfo> MoviePlaysListInfo::todayPlayInfoWithDic(const Json& dic) {
    return buildRecordList<PlayInfo>(dic, "today", &PlayInfo::playInfoWithDic);
}

RecordList<PlayInfo> MoviePlaysListInfo::tomorrowPlayInfoWithDic(const Json& dic) {
    return buildRecordList<PlayInfo>(dic, "tomorrow", &PlayInfo::playInfoWithDic);
}

}  // namespace quorvi
