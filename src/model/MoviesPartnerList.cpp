/*
 * Reads the cinemas of a cinema list. Each "info" element becomes a record whose text keys are
 * copied null-safely, while the score object is kept whole so the screens can read its counts.
 */
#include "model/MoviesPartnerList.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<MoviesPartnerList> MoviesPartnerList::moviesPartnerWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto cinema = std::make_shared<MoviesPartnerList>();
    // Read raw because it is an object. Fields not read below, such as phone, iconurl or the
    // coordinates, stay empty in records built here.
    cinema->PartnerScore = readPlain(dic, "PartnerScore");
    cinema->partnername = readText(dic, "partnername");
    cinema->distance = readText(dic, "distance");
    cinema->partnerid = readText(dic, "partnerid");
    cinema->grouppurchase = readText(dic, "grouppurchase");
    cinema->grouppurchaseid = readText(dic, "grouppurchaseid");
    // Read null-safely like every other key, so a JSON null never reaches a text field.
    cinema->address = readText(dic, "address");
    cinema->districtcode = readText(dic, "districtcode");
    cinema->pointbuy = readText(dic, "pointbuy");
    cinema->seatselect = readText(dic, "seatselect");
    cinema->minpointvalue = readText(dic, "minpointvalue");
    cinema->minproductprice = readText(dic, "minproductprice");
    return cinema;
}

RecordList<MoviesPartnerList> MoviesPartnerList::moviesPartnerListWithDic(const Json& dic) {
    return buildRecordList<MoviesPartnerList>(dic, "info", &MoviesPartnerList::moviesPartnerWithDic);
}

}  // namespace quorvi
