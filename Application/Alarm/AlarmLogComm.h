#pragma once
// Alarm-log queries and the details of one logged alarm, its personal fields deciphered.
#include "JSONStruct/Alarm/AlarmLogCondition.h"
#include "JSONStruct/Alarm/AlarmLogReplies.h"

namespace svcbridge {

class CGetAlarmLogs {
public:
    static bool request(protocol::AlarmLogResponseDataData& result, const protocol::AlarmLogCondition& condition);
};

class CGetAlarmLogDetails {
public:
    // Reads the details, then deciphers the identity card's "idNum", "name" and "address" (only when
    // the condition names an identity card) and each processing entry's "username" through the
    // framework's decryption service. True only when the details were read and every decryption
    // request succeeded; a failed decryption leaves its texts as they came. `result` is untouched
    // when the details could not be read.
    static bool request(protocol::AlarmLogDetailsData& result, const protocol::AlarmLogDetailQueryCondition& condition);
};

}  // namespace svcbridge
