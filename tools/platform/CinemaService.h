#pragma once

namespace quorvi {

class ActionTable;

// The stand-in's actions of cinema (movies, cinemas, showtimes, seat locks and the seat-order page).
class CinemaService {
  public:
    static void addActions(ActionTable& table);
};

}  // namespace quorvi
