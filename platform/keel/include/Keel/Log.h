#pragma once
// Process-wide log of the in-house base library (stand-in); writes through log4cxx.
#include <functional>
#include <string>

#include <log4cxx/spi/location/locationinfo.h>

#include "Keel/LogListener.h"

namespace Keel {

template <class T>
class CSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

namespace details {

using LogLevel = ::Keel::LogLevel;

class CLog {
public:
    CLog();
    void Error(const std::string& category, const std::string& message, const log4cxx::spi::LocationInfo& location);
    void Info(const std::string& category, const std::string& message, const log4cxx::spi::LocationInfo& location);

    // Observer of every record written, with its source location (the library's own tests). Hosts use
    // Keel::addLogListener (Keel/LogListener.h), whose listeners take the level and the text.
    using Listener = std::function<void(LogLevel, const std::string& message, const log4cxx::spi::LocationInfo&)>;
    // Returns an id for removeListener.
    int addListener(Listener listener);
    void removeListener(int id);

private:
    void write(LogLevel level, const std::string& category, const std::string& message,
               const log4cxx::spi::LocationInfo& location);
};

}  // namespace details
}  // namespace Keel

// Location record of the logging statement: source file, full function signature, line.
#define KEEL_LOCATION ::log4cxx::spi::LocationInfo(__FILE__, ::log4cxx::spi::LocationInfo::calcShortFileName(__FILE__), __PRETTY_FUNCTION__, __LINE__)
