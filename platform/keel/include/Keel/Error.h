#pragma once
// Per-thread last error of the in-house base library (stand-in).
#include <string>

namespace Keel {
namespace Error {

struct ErrorCode {
    int first = 0;
    int second = 0;
    ErrorCode() = default;
    ErrorCode(int f, int s) : first(f), second(s) {}
    bool operator==(const ErrorCode& o) const { return first == o.first && second == o.second; }
    bool operator!=(const ErrorCode& o) const { return !(*this == o); }
};

// The calling thread's last error; {0, 0} on a thread that never set one.
ErrorCode GetLastError();
void SetLastError(const ErrorCode& code);
// Sets the code {first, second} together with a message text.
void SetLastErrorJson(const std::string& text, int first, int second);
// The text stored by the last SetLastErrorJson of this thread (empty after SetLastError).
std::string GetLastErrorText();

}  // namespace Error
}  // namespace Keel
