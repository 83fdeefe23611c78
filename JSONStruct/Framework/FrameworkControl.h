/*
 * Holds each message as a plain struct whose scalar fields have default values, so a fresh object
 * is in a known state before anything is read into it. Base class and closing macro go together:
 * IInboundData with PROTOCOL_INBOUND_RECORD, IReturnData with PROTOCOL_RECORD. A new field also
 * needs an entry in the record's schema. Each result stands before the Data record that holds it
 * by value, because C++ needs the complete type there.
 */
#pragma once
// Server commands, user-interface commands and window queries of the framework, and the host-input
// messages of the same family.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- commands ----

struct AlarmUI : IInboundData {
    bool maximize = false;
    std::string expandMode;
    std::string lockMode;
    PROTOCOL_INBOUND_RECORD(AlarmUI)
};

struct JumpUiTo : IInboundData {
    std::string mainPage;
    std::string subPage;
    std::string plugin;
    std::string param;
    PROTOCOL_INBOUND_RECORD(JumpUiTo)
};

struct Reboot : IInboundData {
    // A fresh record holds 0, so the value alone cannot tell a delay that was never set from a
    // requested delay of zero.
    int delaySecond = 0;
    PROTOCOL_INBOUND_RECORD(Reboot)
};

struct Setserverlang : IInboundData {
    int langType = 0;
    PROTOCOL_INBOUND_RECORD(Setserverlang)
};

struct SkinInfo : IInboundData {
    std::string skinType;
    PROTOCOL_INBOUND_RECORD(SkinInfo)
};

struct FrameworkResize : IInboundData {
    bool resize = false;
    std::string frameID;
    std::string pluginID;
    PROTOCOL_INBOUND_RECORD(FrameworkResize)
};

// ---- window queries ----

struct AppIsMaximize : IInboundData {
    std::string frameID;
    std::string pluginID;
    PROTOCOL_INBOUND_RECORD(AppIsMaximize)
};

struct AppMaximizeResult : IReturnData {
    std::string frameID;
    std::string pluginID;
    bool maximize = false;
    PROTOCOL_RECORD(AppMaximizeResult)
};

struct AppMaximizeResultData : IReturnData {
    // Held by value, so there is no null case to test: before anything is read, the result has
    // empty IDs and maximize is false.
    AppMaximizeResult appMaximizeResult;
    PROTOCOL_RECORD(AppMaximizeResultData)
};

struct AlarmCenertSize : IInboundData {
    std::string frameID;
    std::string pluginID;
    PROTOCOL_INBOUND_RECORD(AlarmCenertSize)
};

struct AlarmCenertSizeResult : IReturnData {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    PROTOCOL_RECORD(AlarmCenertSizeResult)
};

struct AlarmCenertSizeResultData : IReturnData {
    AlarmCenertSizeResult alarmCenertSizeResult;
    PROTOCOL_RECORD(AlarmCenertSizeResultData)
};

// ---- host input ----

struct PckeyboardInput : IInboundData {
    int QEvent = 0;
    bool AutoRepeat = false;
    int pKeyEvent = 0;
    PROTOCOL_INBOUND_RECORD(PckeyboardInput)
};

struct JoystickKeyboardCtrlOutput : IReturnData {
    int OuterDeviceControlWndType = 0;
    int iWindowIndex = 0;
    int OuterDeviceControlType = 0;
    bool bStop = false;
    int iIndex = 0;
    int iSpeed = 0;
    bool bNeedJudge3DPTZAbility = false;
    PROTOCOL_RECORD(JoystickKeyboardCtrlOutput)
};

struct JoystickKeyboardCtrlOutputData : IReturnData {
    // The field has the same name as its type. The protocol:: qualifier finds the type at
    // namespace level; without it the plain name would change its meaning inside the struct, which
    // C++ does not allow. Within this struct the unqualified name means the field.
    protocol::JoystickKeyboardCtrlOutput JoystickKeyboardCtrlOutput;
    PROTOCOL_RECORD(JoystickKeyboardCtrlOutputData)
};

struct ControlWindowIndex : IInboundData {
    int enumWndType = 0;
    int windowIndex = 0;
    PROTOCOL_INBOUND_RECORD(ControlWindowIndex)
};

struct PcPrintScreenInput : IInboundData {
    bool ctrlPrintScreen = false;
    PROTOCOL_INBOUND_RECORD(PcPrintScreenInput)
};

}  // namespace protocol
