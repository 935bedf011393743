#pragma once

#include <cstddef>
#include <string>

#include "platform/kits/ShareKit.h"

namespace quorvi {

// The steps outside the application that wait for the console's answer (the card-payment
// plug-in, a share sheet or post, a photo picker, a text message, the camera), each as a line
// "waiting: …" that says what is open and which command answers it. Main thread only.
class OutsideSteps {
  public:
    // The lines for what waits now, "" when nothing does.
    std::string waiting();
    // "a share post to weibo of \"TEXT\" with the picture \"…\" and the link \"…\"".
    static std::string describePost(const platform::ShareKit::Post& post);

  private:
    // Share sheets shown before the last post was made have been answered by it.
    size_t postsSeen_ = 0;
    size_t sheetsAnswered_ = 0;
};

}  // namespace quorvi
