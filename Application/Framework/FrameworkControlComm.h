/*
 * Declares one stateless class per framework request, each with a static request() that needs no
 * object. Those taking just an input record, or nothing, are commands whose bool is the whole
 * answer; the two with a result parameter are queries that fill it.
 */
#pragma once
// Server commands, user-interface commands and window queries of the framework service.
#include "JSONStruct/Framework/FrameworkControl.h"

namespace svcbridge {

class CAlarmCenterAlarmUI {
public:
    static bool request(const protocol::AlarmUI& settings);
};

class CJumpUiToComm {
public:
    static bool request(const protocol::JumpUiTo& target);
};

class CFrameworkServerReboot {
public:
    static bool request(const protocol::Reboot& reboot);
};

class CFrameworkServerClose {
public:
    // Takes no argument, so nothing can qualify or delay the closing.
    static bool request();
};

class CSetServerLang {
public:
    static bool request(const protocol::Setserverlang& language);
};

class CFrameworkServerSkinInfo {
public:
    static bool request(const protocol::SkinInfo& skin);
};

class CFrameworkResize {
public:
    static bool request(const protocol::FrameworkResize& resize);
};

class CAppMaximize {
public:
    // The record to fill comes first and the query second, as in the class below.
    static bool request(protocol::AppMaximizeResultData& result, const protocol::AppIsMaximize& query);
};

class CAlarmCenertSize {
public:
    static bool request(protocol::AlarmCenertSizeResultData& result, const protocol::AlarmCenertSize& query);
};

}  // namespace svcbridge
