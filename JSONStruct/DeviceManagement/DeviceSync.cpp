/*
 * Maps three exchanges to JSON: event synchronisation, the check for an existing device, and the
 * import of an uploaded file. Synchronisation sends a list of device records and gets back an
 * overall state with one entry per device. Replies with an outer key have a wrapper record that
 * holds the actual result.
 */
#include "JSONStruct/DeviceManagement/DeviceSync.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(SyncDevice, "syncDevice") { return {key("guid", &Self::guid)}; }

PROTOCOL_INBOUND_SCHEMA(SynchronousReq, "synchronousReq") {
    return {
        key("msgGuid", &Self::msgGuid),
        key("type", &Self::type),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("serialNo", &Self::serialNo),
        key("syncDeviceList", &Self::syncDeviceList),
        key("eventType", &Self::eventType),
    };
}

// Names its device by "deviceGuid", whereas the request's list entries use "guid"; matching
// results to requested devices means comparing these two.
PROTOCOL_REPLY_SCHEMA(DeviceSync) {
    return {
        key("state", &Self::state),
        key("deviceGuid", &Self::deviceGuid),
        key("error", &Self::error),
    };
}

// The message identifier is "strMsgGuid" here but "msgGuid" in the request, so the two tables
// cannot share that entry. syncState stands for the whole run, and each list entry has its own
// state and error.
PROTOCOL_REPLY_SCHEMA(SynchronousRet) {
    return {
        key("strMsgGuid", &Self::strMsgGuid),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("syncState", &Self::syncState),
        key("deviceSyncList", &Self::deviceSyncList),
    };
}

PROTOCOL_REPLY_SCHEMA(SynchronousRetData) { return {key("synchronousRet", &Self::synchronousRet)}; }

PROTOCOL_INBOUND_SCHEMA(DeviceExisted, "deviceExisted") {
    return {
        key("ipAddress", &Self::ipAddress),
        key("loginPort", &Self::loginPort),
        key("username", &Self::username),
        key("password", &Self::password),
    };
}

// loginID starts at -1 and logined at false, so a reply without these keys reads as not logged in.
PROTOCOL_REPLY_SCHEMA(DeviceExistedResult) {
    return {
        key("guid", &Self::guid),
        key("logined", &Self::logined),
        key("loginID", &Self::loginID),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceExistedResultData) { return {key("deviceExistedResult", &Self::deviceExistedResult)}; }

PROTOCOL_INBOUND_SCHEMA(ImportFiles, "importFiles") {
    return {
        key("uploadFileGuid", &Self::uploadFileGuid),
        key("password", &Self::password),
        key("deviceGuid", &Self::deviceGuid),
    };
}

}  // namespace protocol
