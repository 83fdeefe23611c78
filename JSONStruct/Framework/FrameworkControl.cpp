/*
 * Maps the framework's commands, window queries and host-input messages between JSON keys and
 * record fields. Each schema returns a list that pairs a key text with a member pointer, so a
 * field needs an entry here to take part in the JSON. Inbound schemas also give the record a name
 * text. Reply schemas have none, and the outer key of an answer comes from a separate record that
 * nests the result.
 */
#include "JSONStruct/Framework/FrameworkControl.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// ---- commands ----

PROTOCOL_INBOUND_SCHEMA(AlarmUI, "alarmUI") {
    // maximize is a bool while expandMode and lockMode are strings, so the three fields cannot be
    // handled alike.
    return {
        key("maximize", &Self::maximize),
        key("expandMode", &Self::expandMode),
        key("lockMode", &Self::lockMode),
    };
}

PROTOCOL_INBOUND_SCHEMA(JumpUiTo, "jumpUiTo") {
    return {
        key("mainPage", &Self::mainPage),
        key("subPage", &Self::subPage),
        key("plugin", &Self::plugin),
        key("param", &Self::param),
    };
}

PROTOCOL_INBOUND_SCHEMA(Reboot, "reboot") { return {key("delaySecond", &Self::delaySecond)}; }

PROTOCOL_INBOUND_SCHEMA(Setserverlang, "setserverlang") { return {key("langType", &Self::langType)}; }

PROTOCOL_INBOUND_SCHEMA(SkinInfo, "skinInfo") { return {key("skinType", &Self::skinType)}; }

PROTOCOL_INBOUND_SCHEMA(FrameworkResize, "frameworkResize") {
    return {
        key("resize", &Self::resize),
        key("frameID", &Self::frameID),
        key("pluginID", &Self::pluginID),
    };
}

// ---- window queries ----

PROTOCOL_INBOUND_SCHEMA(AppIsMaximize, "appIsMaximize") {
    return {
        key("frameID", &Self::frameID),
        key("pluginID", &Self::pluginID),
    };
}

PROTOCOL_REPLY_SCHEMA(AppMaximizeResult) {
    // Repeats the two ID keys of AppIsMaximize, so an answer can be matched to the pair that was
    // asked about.
    return {
        key("frameID", &Self::frameID),
        key("pluginID", &Self::pluginID),
        key("maximize", &Self::maximize),
    };
}

// Adds the outer level of the answer, as in {"appMaximizeResult": {"frameID": "f1", "pluginID":
// "p1", "maximize": true}}.
PROTOCOL_REPLY_SCHEMA(AppMaximizeResultData) { return {key("appMaximizeResult", &Self::appMaximizeResult)}; }

PROTOCOL_INBOUND_SCHEMA(AlarmCenertSize, "alarmCenertSize") {
    return {
        key("frameID", &Self::frameID),
        key("pluginID", &Self::pluginID),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmCenertSizeResult) {
    // Unlike the maximize answer, this one has no frameID or pluginID, so it does not itself show
    // which query it belongs to.
    return {
        key("x", &Self::x),
        key("y", &Self::y),
        key("width", &Self::width),
        key("height", &Self::height),
    };
}

PROTOCOL_REPLY_SCHEMA(AlarmCenertSizeResultData) {
    return {key("alarmCenertSizeResult", &Self::alarmCenertSizeResult)};
}

// ---- host input ----

PROTOCOL_INBOUND_SCHEMA(PckeyboardInput, "pckeyboardInput") {
    return {
        key("QEvent", &Self::QEvent),
        key("AutoRepeat", &Self::AutoRepeat),
        key("pKeyEvent", &Self::pKeyEvent),
    };
}

PROTOCOL_REPLY_SCHEMA(JoystickKeyboardCtrlOutput) {
    // JSON names are case-sensitive and these keep their mixed case: iWindowIndex here and
    // windowIndex in ControlWindowIndex are different keys.
    return {
        key("OuterDeviceControlWndType", &Self::OuterDeviceControlWndType),
        key("iWindowIndex", &Self::iWindowIndex),
        key("OuterDeviceControlType", &Self::OuterDeviceControlType),
        key("bStop", &Self::bStop),
        key("iIndex", &Self::iIndex),
        key("iSpeed", &Self::iSpeed),
        key("bNeedJudge3DPTZAbility", &Self::bNeedJudge3DPTZAbility),
    };
}

PROTOCOL_REPLY_SCHEMA(JoystickKeyboardCtrlOutputData) {
    return {key("JoystickKeyboardCtrlOutput", &Self::JoystickKeyboardCtrlOutput)};
}

PROTOCOL_INBOUND_SCHEMA(ControlWindowIndex, "controlWindowIndex") {
    return {
        key("enumWndType", &Self::enumWndType),
        key("windowIndex", &Self::windowIndex),
    };
}

PROTOCOL_INBOUND_SCHEMA(PcPrintScreenInput, "pcPrintScreenInput") {
    return {key("ctrlPrintScreen", &Self::ctrlPrintScreen)};
}

}  // namespace protocol
