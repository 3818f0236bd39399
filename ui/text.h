#pragma once

#include <QString>

namespace ui
{

// Removes leading and trailing spaces only, as the program trims what is typed into its text
// boxes; spaces inside, tabs and line breaks belong to the value.
QString trimSpaces(const QString &text);

} // namespace ui
