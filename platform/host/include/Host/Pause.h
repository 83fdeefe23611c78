#pragma once
// Stand-in for the operating system's pause of the calling thread.
namespace Host {

// Blocks the calling thread for about `milliseconds`.
void Sleep(unsigned long milliseconds);

// Replaces what Sleep does (tests count pauses instead of waiting); null restores the real pause.
// Returns the previous replacement (null when none was set).
using SleepFunction = void (*)(unsigned long milliseconds);
SleepFunction SetSleepFunction(SleepFunction replacement);

}  // namespace Host
