/*
 * Pauses the calling thread, or calls the installed replacement instead of waiting.
 */
#include "Host/Pause.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Host {

namespace {
std::atomic<SleepFunction> g_replacement{nullptr};
}

void Sleep(unsigned long milliseconds) {
    // Loaded once, so a concurrent swap to null cannot fall between the test and the call.
    if (SleepFunction replacement = g_replacement.load()) {
        replacement(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

SleepFunction SetSleepFunction(SleepFunction replacement) { return g_replacement.exchange(replacement); }

}  // namespace Host
