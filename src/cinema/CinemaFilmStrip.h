#pragma once

namespace quorvi {

class CinemaViewController;
class SelectGroupTableViewCell;

// The movie row of the cinema page: the strip of the films' posters, a poster tapped choosing its
// film, and the today and tomorrow tabs.
class CinemaFilmStrip {
  public:
    // Built afresh from the screen's films each time the row is asked for.
    static void fill(CinemaViewController& screen, SelectGroupTableViewCell& cell);
};

}  // namespace quorvi
