#pragma once

namespace quorvi {

class ActionTable;

// The stand-in's actions of the More tab (app and version info, feedback, invitations, letters and conversations, tip-offs).
class MoreService {
  public:
    static void addActions(ActionTable& table);
};

}  // namespace quorvi
