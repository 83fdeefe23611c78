#pragma once
// Error and information records of the library, written through the base library's log.
#include <cstddef>
#include <string>

#include "Keel/Log.h"
#include "Keel/StringUtil.h"

#define SB_LOG_ERROR(...) \
    ::Keel::CSingleton<::Keel::details::CLog>::Instance().Error("", ::Keel::StringUtil::FormatString(__VA_ARGS__), KEEL_LOCATION)
#define SB_LOG_INFO(...) \
    ::Keel::CSingleton<::Keel::details::CLog>::Instance().Info("", ::Keel::StringUtil::FormatString(__VA_ARGS__), KEEL_LOCATION)

namespace svcbridge {

// Longest part of an outside text that a log line shows.
constexpr std::size_t kLoggedTextLimit = 256;

// A text that a reply or a device supplied, made fit for one log line: a backslash is doubled, CR, LF
// and tab become \r, \n and \t, every other control byte \xNN; beyond kLoggedTextLimit bytes the text
// is cut and its full length noted ("... (N bytes)").
std::string loggedText(const std::string& text);

}  // namespace svcbridge
