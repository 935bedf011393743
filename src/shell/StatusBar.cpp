/*
 * Moves bar backgrounds, bar items and content 20 points down on system versions 7 and 8, where
 * the status bar overlaps the screen. Each helper returns at once on other versions, so callers
 * need no version test of their own.
 */
#include "shell/StatusBar.h"

#include "model/RecordReader.h"
#include "platform/foundation/Device.h"
#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

bool drawsUnderStatusBar() {
    const int major = intValueOfText(Device::current().systemVersion());
    return major >= 7 && major <= 8;
}

void fitBelowStatusBar(View* navBgView, View* content, bool shortenContent) {
    if (!drawsUnderStatusBar()) return;
    if (navBgView) {
        Rect frame = navBgView->frame();
        frame.size.height = 64;
        navBgView->setFrame(frame);
    }
    if (content) {
        Rect frame = content->frame();
        frame.origin.y += 20;
        if (shortenContent) frame.size.height -= 20;
        content->setFrame(frame);
    }
}

void lowerBarContents(View* navBgView) {
    if (!drawsUnderStatusBar() || !navBgView) return;
    for (const auto& subview : navBgView->subviews()) {
        Rect frame = subview->frame();
        frame.origin.y += 20;
        subview->setFrame(frame);
    }
}

void fitBarBelowStatusBar(View* navBgView) {
    // Passing no content changes only the bar; lowerBarContents then checks the version a second
    // time.
    fitBelowStatusBar(navBgView, nullptr, false);
    lowerBarContents(navBgView);
}

}  // namespace quorvi
