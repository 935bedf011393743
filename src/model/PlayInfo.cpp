/*
 * Builds one film showing from an answer object and returns null for a non-object. Every field,
 * including the prices, seat counts and times, is kept as the text readText returns, so callers
 * parse any number they need. No list builder exists here; callers apply playInfoWithDic to each
 * item themselves.
 */
#include "model/PlayInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<PlayInfo> PlayInfo::playInfoWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto play = std::make_shared<PlayInfo>();
    play->allowbook = readText(dic, "allowbook");
    play->cineupdatetime = readText(dic, "cineupdatetime");
    play->endtime = readText(dic, "endtime");
    play->buypoint = readText(dic, "buypoint");
    play->buytelfee = readText(dic, "buytelfee");
    play->hallid = readText(dic, "hallid");
    play->hallname = readText(dic, "hallname");
    // lowestprice, marketprice and price stay text, so numeric comparisons need a parse first.
    play->lowestprice = readText(dic, "lowestprice");
    play->marketprice = readText(dic, "marketprice");
    play->moviedimensional = readText(dic, "moviedimensional");
    play->movieformat = readText(dic, "movieformat");
    play->movielanguage = readText(dic, "movielanguage");
    play->moviename = readText(dic, "moviename");
    play->moviesize = readText(dic, "moviesize");
    play->moviesubtitle = readText(dic, "moviesubtitle");
    play->playid = readText(dic, "playid");
    play->price = readText(dic, "price");
    play->pricetype = readText(dic, "pricetype");
    play->seatavailablenum = readText(dic, "seatavailablenum");
    play->seattotalnum = readText(dic, "seattotalnum");
    play->starttime = readText(dic, "starttime");
    return play;
}

}  // namespace quorvi
