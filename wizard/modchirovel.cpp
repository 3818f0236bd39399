#include "modchirovel.h"

namespace modChirovel
{

QString UserName;
std::array<QString, kCaptionCount> ChoiceCaption;
std::array<QString, kAnalysisCount> ChoiceAnalysis;

} // namespace modChirovel
