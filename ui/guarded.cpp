#include "ui/guarded.h"

namespace ui
{

// Info messages are off by default; warnings and above are never written to it.
Q_LOGGING_CATEGORY(lcSkipped, "chirovel.skipped", QtWarningMsg)

} // namespace ui
