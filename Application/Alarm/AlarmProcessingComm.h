#pragma once
// Processing information of logged alarms and nicknames of QIRA models.
#include "JSONStruct/Alarm/AlarmProcessing.h"

namespace svcbridge {

class CAddAlarmProcessing {
public:
    static bool request(const protocol::ProcessingAlarmData& processing);
};

class CSetQIRAModelNickName {
public:
    // The record is left as it is.
    static bool request(protocol::QIRANickNameInData& nickNames);
};

}  // namespace svcbridge
