/*
 * Builds the callout with no content view, setting only its frame.
 */
#include "aroundme/MyPaopaoView.h"

#include "aroundme/TTBubbleView.h"

using namespace platform;

namespace quorvi {

MyPaopaoView::MyPaopaoView(const Rect& frame) : MapCalloutView(nullptr) {
    setFrame(frame);
}

}  // namespace quorvi
