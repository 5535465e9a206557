#pragma once

class QWidget;

namespace scrivix {

// The zoom of an input screen: every control's font and every fixed size
// (field widths, help buttons, label columns) scale by the factor from what
// the screen file says, and the layouts follow. Each control is given its
// font itself: the application style sheet keeps a font set on the panel
// from reaching the controls.
class ScreenZoom
{
public:
    // Takes the panel back to the plain size before a new screen is loaded
    // into it, so that the new controls start at their designed sizes.
    static void reset(QWidget* panel);
    // Scales the panel and everything in it; controls added since the last
    // call (a help callout) are taken in too.
    static void apply(QWidget* panel, double factor);
};

} // namespace scrivix
