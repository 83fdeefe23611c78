#pragma once
// The dish download to consumption devices: its start, the per-dish status and the set meals named
// for deletion on a device. Reply-shaped records, sent without a root key.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct DishDownloadMode : IReturnData {
    std::string DeviceGuid;
    std::vector<std::string> DishGuid;
    int Del = 0;
    int Mode = 0;
    PROTOCOL_RECORD(DishDownloadMode)
};

struct ModDishStatus : IReturnData {
    std::string DishGuid;
    int Status = 0;
    PROTOCOL_RECORD(ModDishStatus)
};

struct DishDownloadStatus : IReturnData {
    std::string DishGuid;
    std::string DishName;
    std::string GroupGuid;
    std::string DeviceGuid;
    std::string ErrorCode;  // a text, not a number
    int Status = 0;
    int downloadTimeStamp = 0;
    PROTOCOL_RECORD(DishDownloadStatus)
};

// The device key is "DevGuid" here, "DeviceGuid" in the entries.
struct DishDownloadStatusList : IReturnData {
    std::string DevGuid;
    std::vector<protocol::DishDownloadStatus> DishDownloadStatus;
    PROTOCOL_RECORD(DishDownloadStatusList)
};

struct DelDish : IReturnData {
    std::string setMealCode;
    PROTOCOL_RECORD(DelDish)
};

struct DelDishList : IReturnData {
    std::vector<DelDish> setMealList;
    PROTOCOL_RECORD(DelDishList)
};

}  // namespace protocol
