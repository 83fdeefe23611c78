/*
 * Writes a record to log4cxx first and then hands it to the registered listeners, on the writing
 * thread. Error and Info both end in write, and the host's listeners are wrapped so that they get
 * level and text without the location. The listener map and the id counter are shared by the whole
 * process under one mutex.
 */
#include "Keel/Log.h"

#include <map>
#include <mutex>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>

namespace Keel {
namespace details {
namespace {
std::mutex g_listenerMutex;
// Built on first use, so a listener can be added while other files' globals are still being
// initialised.
std::map<int, CLog::Listener>& listeners() {
    static std::map<int, CLog::Listener> map;
    return map;
}
int g_nextListenerId = 1;

log4cxx::LoggerPtr logger() {
    static log4cxx::LoggerPtr instance = log4cxx::Logger::getLogger("ServiceBridge");
    return instance;
}
}  // namespace

CLog::CLog() {
    // A host that configured log4cxx keeps its set-up; otherwise records go to the console.
    if (log4cxx::Logger::getRootLogger()->getAllAppenders().empty()) {
        log4cxx::BasicConfigurator::configure();
    }
}

void CLog::Error(const std::string& category, const std::string& message, const log4cxx::spi::LocationInfo& location) {
    write(LogLevel::Error, category, message, location);
}

void CLog::Info(const std::string& category, const std::string& message, const log4cxx::spi::LocationInfo& location) {
    write(LogLevel::Info, category, message, location);
}

int CLog::addListener(Listener listener) {
    std::lock_guard<std::mutex> lock(g_listenerMutex);
    int id = g_nextListenerId++;
    listeners()[id] = std::move(listener);
    return id;
}

void CLog::removeListener(int id) {
    std::lock_guard<std::mutex> lock(g_listenerMutex);
    listeners().erase(id);
}

void CLog::write(LogLevel level, const std::string& category, const std::string& message,
                 const log4cxx::spi::LocationInfo& location) {
    log4cxx::LoggerPtr target = category.empty() ? logger() : log4cxx::Logger::getLogger(category);
    if (level == LogLevel::Error) {
        target->error(message, location);
    } else {
        target->info(message, location);
    }
    // Listeners run on a copy, outside the lock: the mutex is not recursive, so a listener that
    // adds or removes one would otherwise deadlock. A removed listener can still be called by a
    // write that took its copy earlier.
    std::map<int, Listener> copy;
    {
        std::lock_guard<std::mutex> lock(g_listenerMutex);
        copy = listeners();
    }
    for (auto& entry : copy) entry.second(level, message, location);
}

}  // namespace details

int addLogListener(LogListener listener) {
    // Ids start at 1, so this 0 matches no entry and removing it does nothing.
    if (!listener) return 0;
    return CSingleton<details::CLog>::Instance().addListener(
        [listener = std::move(listener)](LogLevel level, const std::string& text, const log4cxx::spi::LocationInfo&) {
            listener(level, text);
        });
}

void removeLogListener(int id) { CSingleton<details::CLog>::Instance().removeListener(id); }

}  // namespace Keel
