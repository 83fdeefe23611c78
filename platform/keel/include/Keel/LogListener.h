#pragma once
// How a host sees the log lines of the library: a listener receives each line's level and text as it
// is written, on the thread that writes it. The lines also go to the log backend (logger
// "ServiceBridge"); listening does not depend on the backend's configuration.
#include <functional>
#include <string>

namespace Keel {

enum class LogLevel { Error, Info };

using LogListener = std::function<void(LogLevel level, const std::string& text)>;

// Adds a listener; returns the id that removes it. A listener must not throw; it may add or remove
// listeners (the change applies from the next line on).
int addLogListener(LogListener listener);
// Removes the listener with this id; unknown ids are ignored.
void removeLogListener(int id);

}  // namespace Keel
