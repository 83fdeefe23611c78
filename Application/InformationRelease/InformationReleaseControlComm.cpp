// Control of a publish server by device commands: reboot, factory defaults, parameter documents and the
// search of the server's own log.
#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/InformationRelease/InformationReleaseComm.h"
#include "JSONStruct/DeviceNative/DeviceSecurityTime.h"

namespace svcbridge {
namespace {

const int kReboot = 2221;
const int kRestoreDefaults = 2222;
const int kGetSecurity = 2219;
const int kGetTime = 2220;
const int kSetFirst = 4139;
const int kSetSecond = 4140;
const int kLogSearch = 9234;

// An empty device GUID is refused before anything is sent. Otherwise the command goes out without
// a document, and the result is whatever acknowledge() makes of the reply, so reboot and factory
// defaults differ only in the command number.
bool bareCommand(const std::string& deviceGuid, int command) {
    if (deviceGuid.empty()) return false;
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command)).acknowledge();
}

// Reads the server's document into a fresh record and hands it over only when it was read.
template <class T>
bool readDocument(const std::string& deviceGuid, int command, T& out) {
    T fresh;
    if (!DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command)).fetch(fresh)) return false;
    out = fresh;
    return true;
}

}  // namespace

using C = CInformationReleaseDeviceComm;

bool C::rebootDevice(const std::string& deviceGuid) { return bareCommand(deviceGuid, kReboot); }

bool C::restoreDevice2Default(const std::string& deviceGuid) { return bareCommand(deviceGuid, kRestoreDefaults); }

bool C::setDeviceParams(const std::string& deviceGuid, int command, const protocol::IInboundData* record) {
    if (deviceGuid.empty()) return false;
    // Only 4139 and 4140 get through. Another number, such as 2221 for a reboot, returns false
    // unsent, so this method cannot be used to issue the other commands here.
    if (command != kSetFirst && command != kSetSecond) return false;
    // A null record is allowed and gives an empty document; the pointer is dereferenced only after
    // the test.
    const std::string document = record != nullptr ? StructToJSONString(*record) : std::string();
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(command, std::string(), document)).send();
}

bool C::getDeviceParams(const std::string& deviceGuid, int command, protocol::IInboundData* record, int) {
    if (record == nullptr || deviceGuid.empty()) return false;
    if (command == kGetSecurity) {
        // The cast gives null when the record is of another type, and the && below then stops
        // before a request is made. A mismatch therefore costs no exchange and leaves the record
        // as it was.
        auto* security = dynamic_cast<protocol::DeviceSecurityConfig*>(record);
        return security != nullptr && readDocument(deviceGuid, command, *security);
    }
    if (command == kGetTime) {
        auto* time = dynamic_cast<protocol::DeviceTimeConfig*>(record);
        return time != nullptr && readDocument(deviceGuid, command, *time);
    }
    return false;
}

std::string C::findDeviceLogs(const protocol::DeviceLogQueryCondition& condition, const std::string& taskGuid,
                              const std::string& deviceGuid, std::vector<protocol::DeviceLogQueryResult>& results,
                              bool& finished) {
    protocol::BatchPassThroughReq request;
    request.guid = taskGuid;
    request.command = kLogSearch;
    request.condBuffer = StructToJSONString(condition);
    protocol::BatchPassThroughRspData data;
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    if (!BatchPassThrough(deviceGuid, PathForm::Public, request).fetchReply(data, &code)) return std::string();
    const protocol::BatchPassThroughRsp& reply = data.batchPassThroughRsp;
    // Set as soon as the reply has been read, so it is valid even when the error number below
    // turns the result into an empty string. After a failed exchange it keeps the caller's value.
    finished = reply.isFinish;
    // Each result is one entry in an envelope of its own; results that do not parse are skipped.
    for (const protocol::BatchReturnData& result : reply.batchReturnDataList) {
        protocol::DeviceLogQueryResultData entry;
        // Entries are added behind those already in the vector. A caller that polls with the same
        // vector collects the batches one after another, and has to clear it before an unrelated
        // search.
        if (ParseReturnData(entry, result.outBuffer)) results.push_back(entry.deviceLogQueryResult);
    }
    // The error number is tested after the entries were collected, so an empty GUID can come back
    // together with new entries in `results`.
    if (!errorNumberIsZero(true, code)) return std::string();
    return reply.guid;
}

}  // namespace svcbridge
