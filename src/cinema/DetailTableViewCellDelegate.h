#pragma once

namespace quorvi {

// The movie screen hears the synopsis' more button, with the synopsis' measured height.
class DetailTableViewCellDelegate {
  public:
    virtual ~DetailTableViewCellDelegate() = default;
    virtual void expandDetailTableViewCell(float height) = 0;
};

}  // namespace quorvi
