#pragma once

#include <QWidget>

#include "window/end_animation.h"

namespace window {

// The end of a game on the screen: once the final panel is up, ticks of the
// end animation shrink the work panel away, and then the end button is due.
class EndSequence {
public:
    EndSequence(QWidget& workPanel, const QWidget& finalPanel, const QWidget& endButton)
        : workPanel_(workPanel), finalPanel_(finalPanel), endButton_(endButton) {}

    // One timer tick; true when the end button is to come up now.
    bool Tick();

private:
    QWidget& workPanel_;
    const QWidget& finalPanel_;
    const QWidget& endButton_;
    EndAnimation animation_;
};

}  // namespace window
