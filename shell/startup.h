#pragma once

class FrameWindow;

namespace shell
{

// The start-up sequence: refuses a second instance, runs the update reminder, then shows the
// frame maximized.
// Returns the frame, or nullptr when this instance has ended without a window.
FrameWindow *startUp();

} // namespace shell
