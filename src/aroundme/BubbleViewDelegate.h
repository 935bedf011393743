#pragma once

namespace quorvi {

class TTBubbleView;

// The owner of a pin's bubble; an operation the owner does not replace does nothing, as a
// message the owner does not answer is not sent.
class BubbleViewDelegate {
  public:
    virtual ~BubbleViewDelegate() = default;
    // A touch on the bubble itself (not on its rows) ended.
    virtual void bubbleClicked(TTBubbleView& /*bubble*/) {}
    // The merchant row (kind 0: either row; kind 1: the header).
    virtual void enterPartner(TTBubbleView& /*bubble*/) {}
    // An offer row of kind 1; the index is the offer's in the product's list.
    virtual void enterProduct(TTBubbleView& /*bubble*/, int /*index*/) {}
};

}  // namespace quorvi
