#pragma once

#include <cstdint>

namespace window {

// Left, top, width and height of the work panel, in pixels.
struct PanelBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PanelBox&, const PanelBox&) = default;
};

// What the window has to do after a tick of the end animation.
enum class EndStep { None, Shrink, ShowEndButton };

// The end of a game: once the final panel is up, the work panel stands still
// for 19 ticks, then shrinks towards its centre by one pixel per side and
// tick, and when it is flat the end button comes up.
class EndAnimation {
public:
    static constexpr std::int32_t StillTicks = 19;

    // One timer tick. `panel` is the work panel's box and is shrunk in place.
    EndStep Tick(bool finalPanelShown, PanelBox& panel, bool endButtonShown) {
        if (!finalPanelShown) return EndStep::None;
        shrinkCount_ = (shrinkCount_ % 10000) + 1;
        if (shrinkCount_ <= StillTicks) return EndStep::None;
        if (panel.Height > 1) {
            panel.Top += 1;
            panel.Height -= 2;
            panel.Left += 1;
            panel.Width -= 2;
            return EndStep::Shrink;
        }
        return endButtonShown ? EndStep::None : EndStep::ShowEndButton;
    }

    std::int32_t ShrinkCount() const { return shrinkCount_; }

private:
    std::int32_t shrinkCount_ = 0;  // runs only while the final panel is up
};

}  // namespace window
