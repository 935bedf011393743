#pragma once

namespace quorvi {

// Drops every shared object of the service layer that keeps state (area,
// database, context, managers, current login), as a restart does; the next
// use builds each afresh. For tests and the console.
class ServiceSingletons {
  public:
    static void reset();
};

}  // namespace quorvi
