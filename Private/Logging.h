#pragma once
// Error and information records of the library, written through the base library's log.
#include "Keel/Log.h"
#include "Keel/StringUtil.h"

#define SB_LOG_ERROR(...) \
    ::Keel::CSingleton<::Keel::details::CLog>::Instance().Error("", ::Keel::StringUtil::FormatString(__VA_ARGS__), KEEL_LOCATION)
#define SB_LOG_INFO(...) \
    ::Keel::CSingleton<::Keel::details::CLog>::Instance().Info("", ::Keel::StringUtil::FormatString(__VA_ARGS__), KEEL_LOCATION)
