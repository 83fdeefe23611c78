#pragma once
// Documents that ask a device to clear parts of its configuration: each flag that is true names
// a part to clear.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Korva_ClearPlansFlags : IInboundData {
    bool doorStatusWeekPlan = false;
    bool cardReaderWeekPlan = false;
    bool userRightWeekPlan = false;
    bool doorStatusHolidayPlan = false;
    bool cardReaderHolidayPlan = false;
    bool userRightHolidayPlan = false;
    bool doorStatusHolidayGroup = false;
    bool cardReaderHolidayGroup = false;
    bool userRightHolidayGroup = false;
    bool doorStatusTemplate = false;
    bool cardReaderTemplate = false;
    bool userRightTemplate = false;
    PROTOCOL_INBOUND_RECORD(Korva_ClearPlansFlags)
};

struct Korva_ClearPlansCfg : IInboundData {
    Korva_ClearPlansFlags ClearFlags;
    PROTOCOL_INBOUND_RECORD(Korva_ClearPlansCfg)
};

// Flags written only when true.
struct Korva_ClearFlags : IInboundData {
    bool groupCfg = false;
    bool antiSneak = false;
    bool eventCardLinkage = false;
    PROTOCOL_INBOUND_RECORD(Korva_ClearFlags)
};

struct Korva_ClearGroupCfg : IInboundData {
    Korva_ClearFlags ClearFlags;
    PROTOCOL_INBOUND_RECORD(Korva_ClearGroupCfg)
};

struct Korva_ClearAntiSneakCfg : IInboundData {
    Korva_ClearFlags ClearFlags;
    PROTOCOL_INBOUND_RECORD(Korva_ClearAntiSneakCfg)
};

struct Korva_ClearEventCardLinkageCfg : IInboundData {
    Korva_ClearFlags ClearFlags;
    PROTOCOL_INBOUND_RECORD(Korva_ClearEventCardLinkageCfg)
};

}  // namespace protocol
