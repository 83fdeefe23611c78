/*
 * Gives the JSON keys for dish download requests, per-dish download states and dish deletions. All
 * of these records use the reply form of the schema, which takes no document name.
 */
#include "JSONStruct/Consumption/DishDownload.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(DishDownloadMode) {
    return {
        key("DeviceGuid", &Self::DeviceGuid),
        key("DishGuid", &Self::DishGuid),
        key("Mode", &Self::Mode),
        key("Del", &Self::Del),
    };
}

PROTOCOL_REPLY_SCHEMA(ModDishStatus) { return {key("DishGuid", &Self::DishGuid), key("Status", &Self::Status)}; }

// The key "downloadTimeStamp" starts in lower case, unlike the others here; keep it so when
// editing the table.
PROTOCOL_REPLY_SCHEMA(DishDownloadStatus) {
    return {
        key("GroupGuid", &Self::GroupGuid),
        key("DishGuid", &Self::DishGuid),
        key("DishName", &Self::DishName),
        key("DeviceGuid", &Self::DeviceGuid),
        key("ErrorCode", &Self::ErrorCode),
        key("Status", &Self::Status),
        key("downloadTimeStamp", &Self::downloadTimeStamp),
    };
}

// The device key is "DevGuid" at this level but "DeviceGuid" in DishDownloadStatus, so the two
// literals are not interchangeable.
PROTOCOL_REPLY_SCHEMA(DishDownloadStatusList) {
    return {key("DevGuid", &Self::DevGuid), key("DishDownloadStatus", &Self::DishDownloadStatus)};
}

PROTOCOL_REPLY_SCHEMA(DelDish) { return {key("setMealCode", &Self::setMealCode)}; }

PROTOCOL_REPLY_SCHEMA(DelDishList) { return {key("setMealList", &Self::setMealList)}; }

}  // namespace protocol
