#pragma once

#include <memory>

#include "platform/kits/MapCalloutView.h"

namespace quorvi {

class TTBubbleView;

// A callout that holds a bubble without showing it. The map screens wrap their bubbles in the
// map kit's own callout instead; nothing makes one of these.
class MyPaopaoView : public platform::MapCalloutView {
  public:
    explicit MyPaopaoView(const platform::Rect& frame);

    std::shared_ptr<TTBubbleView> bubble;
};

}  // namespace quorvi
