/*
 * Checks that a cinema row's place label is filled from the district list fetched over the
 * network. Codes are matched by integer value, so padded codes collide and the later list entry
 * names them; an unknown code leaves the label empty.
 */
#include "cinema/CinemaTest.h"

#include "cinema/FilmTableViewCell.h"
#include "model/MoviesPartnerList.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/DistrictManager.h"

using namespace quorvi;
using platform::Json;

TEST_F(CinemaTest, TheOlderCinemaRowNamesTheLastDistrictOfItsCode) {
    // "12" and "012" are one code read as integers: the later district names it.
    server.answerJson("GetDistrictList",
                      Json{{"result", "1"},
                           {"notice", ""},
                           {"districtinfo", Json::array({Json{{"code", "12"}, {"name", "金水区"}, {"parentid", "122001"}},
                                                         Json{{"code", "13"}, {"name", "二七区"}, {"parentid", "122001"}},
                                                         Json{{"code", "012"}, {"name", "金水区（新）"}, {"parentid", "122001"}}})},
                           {"bizzoneinfo", Json::array()}});
    start();
    auto manager = app->districtManager();
    ASSERT_TRUE(manager);
    manager->getDistrictListFromNetwork();
    // The list arrives asynchronously, so pumping until all three entries are in ensures
    // configCell looks codes up in the full list.
    ASSERT_TRUE(pumpUntil([&] { return manager->getDistrictList().size() == 3; }));

    struct Case {
        const char* code;
        const char* district;
    };
    // "0012" and "12" both read as 12 and resolve to the third entry, "13" to the second, and "14"
    // matches nothing.
    const Case cases[] = {{"0012", "金水区（新）"}, {"12", "金水区（新）"}, {"13", "二七区"}, {"14", ""}};
    // One cell is loaded and reused for every case, so each configCell must overwrite the label
    // left by the previous one.
    auto cell = platform::LayoutResource::loadFirst<FilmTableViewCell>(FilmTableViewCell::kIdentifier);
    ASSERT_TRUE(cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto cinema = std::make_shared<MoviesPartnerList>();
        cinema->partnername = "绿城国际影城";
        cinema->districtcode = c.code;
        cell->configCell(cinema);
        EXPECT_EQ(cell->placeLabel->text(), c.district);
    }
}
