/*
 * Keeps the last error code and its text per thread; both setters write both values.
 */
#include "Keel/Error.h"

namespace Keel {
namespace Error {
namespace {
thread_local ErrorCode t_lastError;
thread_local std::string t_lastErrorText;
}  // namespace

ErrorCode GetLastError() { return t_lastError; }

void SetLastError(const ErrorCode& code) {
    t_lastError = code;
    // Otherwise the text of an earlier error would appear beside the new code.
    t_lastErrorText.clear();
}

void SetLastErrorJson(const std::string& text, int first, int second) {
    t_lastError = ErrorCode(first, second);
    t_lastErrorText = text;
}

std::string GetLastErrorText() { return t_lastErrorText; }

}  // namespace Error
}  // namespace Keel
