#include "window/end_sequence.h"

namespace window {

EndStep EndSequence::Tick(bool finalPanelShown, bool endButtonShown) {
    PanelBox box{workPanel_.x(), workPanel_.y(), workPanel_.width(), workPanel_.height()};
    const EndStep step = animation_.Tick(finalPanelShown, box, endButtonShown);
    if (step == EndStep::Shrink) workPanel_.setGeometry(box.Left, box.Top, box.Width, box.Height);
    return step;
}

}  // namespace window
