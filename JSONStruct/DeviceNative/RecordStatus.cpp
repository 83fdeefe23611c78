#include "JSONStruct/DeviceNative/RecordStatus.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(RecordStatusData) {
    return {
        key("recordStatus", &Self::recordStatus),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

}  // namespace protocol
