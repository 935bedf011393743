// The screens of this folder that other subsystems open, registered for their routes.

#include "cinema/CinemaViewController.h"
#include "cinema/MovieDetailViewController.h"
#include "shell/routes/CinemaRoute.h"
#include "shell/routes/MovieDetailRoute.h"

namespace quorvi {

namespace {

const Route<CinemaRoute>::Registration cinemaRoute{
    [](const CinemaRoute& d) -> Route<CinemaRoute>::Screen {
        auto s = std::make_shared<CinemaViewController>();
        s->partnerInfo = d.partnerInfo;
        return s;
    },
    isScreen<CinemaViewController>};

const Route<MovieDetailRoute>::Registration movieDetailRoute{
    [](const MovieDetailRoute& d) -> Route<MovieDetailRoute>::Screen {
        auto s = std::make_shared<MovieDetailViewController>();
        s->info = d.info;
        return s;
    },
    isScreen<MovieDetailViewController>};

}  // namespace

}  // namespace quorvi
