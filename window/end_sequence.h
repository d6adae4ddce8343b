#pragma once

#include <QWidget>

#include "window/end_animation.h"

namespace window {

// The end of a game on the screen: ticks of the end animation shrink the work
// panel away once the final panel is up.
class EndSequence {
public:
    explicit EndSequence(QWidget& workPanel) : workPanel_(workPanel) {}

    // One timer tick; what is left for the window to do.
    EndStep Tick(bool finalPanelShown, bool endButtonShown);

private:
    QWidget& workPanel_;
    EndAnimation animation_;
};

}  // namespace window
