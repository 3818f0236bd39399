#pragma once

namespace shell
{

// Closes every window that is still open, each the normal way, then ends the process.
void endProgram();

// True once endProgram has begun; windows closed by it skip what a user's close would do.
bool isEnding();

} // namespace shell
