/*
 * Passes the widgets' state to the end animation and puts the shrunken box back on the work panel.
 */
#include "window/end_sequence.h"

namespace window {

bool EndSequence::Tick() {
    PanelBox box{workPanel_.x(), workPanel_.y(), workPanel_.width(), workPanel_.height()};
    // isHidden asks for the widget's own state, so a hidden parent does not count.
    const EndStep step = animation_.Tick(!finalPanel_.isHidden(), box, !endButton_.isHidden());
    if (step == EndStep::Shrink) workPanel_.setGeometry(box.Left, box.Top, box.Width, box.Height);
    return step == EndStep::ShowEndButton;
}

}  // namespace window
