#pragma once
// The device query and the device lists that answer it.
#include "JSONStruct/DeviceManagement/Device.h"

namespace protocol {

struct DeviceQueryCondition : IInboundData {
    int queryType = 0;
    std::vector<int> deviceCategoryFilterList;
    std::vector<std::string> deviceFieldFilterList;    // device keys the reply is to carry
    std::vector<std::string> resourceFieldFilterList;  // resource keys the reply is to carry
    PROTOCOL_INBOUND_RECORD(DeviceQueryCondition)
};

struct DeviceResponseListData : IReturnData {
    std::vector<DeviceResponse> deviceResponseList;
    PROTOCOL_RECORD(DeviceResponseListData)
};

struct DeviceResponseData : IReturnData {
    DeviceResponse deviceResponse;
    PROTOCOL_RECORD(DeviceResponseData)
};

}  // namespace protocol
