// Device tasks on a publish server through the batch pass-through: starting a file transfer, an upgrade
// or a progress report, polling a task's progress and cancelling it. The library keeps no task state.
#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"
#include "Application/InformationRelease/InformationReleaseComm.h"

namespace svcbridge {
namespace {

// Used by uploadFile alone; the other exchanges here run with kDefaultTimeout.
const int kUploadTimeout = 20000;
const int kDefaultTimeout = 15000;
const int kUpgradeCommand = 9202;
const int kInsertPlayProgress = 9231;
const int kScheduleReleaseProgress = 9232;
const int kUpgradeProgress = 9233;
const Keel::Error::ErrorCode kUnknownCommand(26, 17);

// Builds the request that starts a task. The guid is left unset, as the reply is what brings one.
// The condition is JSON text in each caller, yet only deviceUpgrade labels it "json"; the others
// send it as "raw", so the label cannot be derived from the content.
protocol::BatchPassThroughReq taskRequest(int command, const std::string& condition,
                                          const char* encoding = "raw") {
    protocol::BatchPassThroughReq request;
    request.command = command;
    request.condBuffer = condition;
    request.condBufferEncoding = encoding;
    return request;
}

// The exchange: true when the transport succeeded and the reply parsed; `code` takes the envelope's code.
bool exchange(const std::string& deviceGuid, const protocol::BatchPassThroughReq& request, int timeout,
              protocol::BatchPassThroughRsp& reply, Keel::Error::ErrorCode& code) {
    protocol::BatchPassThroughRspData data;
    // Callers declare their code without a value. Setting it here before the exchange gives them a
    // defined one on the failure path too.
    code = protocol::kDefaultErrorCode;
    if (!BatchPassThrough(deviceGuid, PathForm::Public, request).timeout(timeout).fetchReply(data, &code)) {
        return false;
    }
    // Reached only after a parsed reply, so a failed exchange leaves the caller's `reply`
    // untouched. `data` is local and not used again, which is why it can be moved from.
    reply = std::move(data.batchPassThroughRsp);
    return true;
}

// A reply without a GUID keeps the one the caller passed in, instead of wiping it.
void takeTaskGuid(std::string& taskGuid, const protocol::BatchPassThroughRsp& reply) {
    if (!reply.guid.empty()) taskGuid = reply.guid;
}

// A started task: the outer code and then the server's own answer, when there is one, must carry an
// error number of 0; the first non-zero one becomes the last error. An answer that does not parse is
// not looked at.
bool taskStarted(const protocol::BatchPassThroughRsp& reply, const Keel::Error::ErrorCode& code) {
    if (!errorNumberIsZero(true, code)) return false;
    // No answer from the server itself counts as started: the outer code has already passed.
    // progressOf treats the same empty list as a failure, because there it would have no progress
    // to report.
    if (reply.batchReturnDataList.empty()) return true;
    protocol::BatchReturnData scratch;
    Keel::Error::ErrorCode answerCode = protocol::kDefaultErrorCode;
    // Only answerCode matters here; `scratch` just gives the parser a record to fill. With an
    // outer number of 0 and an answer number of 5, the task counts as not started and the answer's
    // code becomes the last error.
    if (!ParseReturnData(scratch, reply.batchReturnDataList.front().outBuffer, &answerCode)) return true;
    return errorNumberIsZero(true, answerCode);
}

// The progress of a task: the first result's answer must parse; both error numbers must be 0. The
// last error is not touched.
bool progressOf(const std::string& deviceGuid, const std::string& taskGuid, protocol::BatchProgressValue& progress,
                bool& finished) {
    protocol::BatchPassThroughReq request;
    // A poll is identified by the task GUID alone; no command or condition is set.
    request.guid = taskGuid;
    protocol::BatchPassThroughRsp reply;
    Keel::Error::ErrorCode code;
    if (!exchange(deviceGuid, request, kDefaultTimeout, reply, code)) return false;
    finished = reply.isFinish;
    if (reply.batchReturnDataList.empty()) return false;
    protocol::BatchProgressValueData answer;
    Keel::Error::ErrorCode answerCode = protocol::kDefaultErrorCode;
    if (!ParseReturnData(answer, reply.batchReturnDataList.front().outBuffer, &answerCode)) return false;
    // Copied before the error numbers are tested. If the answer parses but carries number 7, the
    // caller gets the new progress values together with a false result.
    progress = answer.batchProgressValue;
    return answerCode.second == 0 && code.second == 0;
}

}  // namespace

using C = CInformationReleaseDeviceComm;

// The command number comes from the record itself, in uploadCmd, so the caller chooses the kind of
// upload by filling that field.
bool C::uploadFile(std::string& taskGuid, const std::string& deviceGuid, const protocol::FileUpload& upload,
                   std::string& statusBuffer, std::string& statusBufferEncoding, bool& finished) {
    protocol::BatchPassThroughRsp reply;
    Keel::Error::ErrorCode code;
    if (!exchange(deviceGuid, taskRequest(upload.uploadCmd, StructToJSONString(upload)), kUploadTimeout, reply,
                  code)) {
        return false;
    }
    finished = reply.isFinish;
    takeTaskGuid(taskGuid, reply);
    // The status is handed out before taskStarted decides, so the caller can read the server's
    // explanation even when the result is false. With no result in the reply both strings keep
    // their old content.
    if (!reply.batchReturnDataList.empty()) {
        statusBuffer = reply.batchReturnDataList.front().statusBuffer;
        statusBufferEncoding = reply.batchReturnDataList.front().statusBufferEncoding;
    }
    return taskStarted(reply, code);
}

bool C::downloadFile(std::string& taskGuid, const std::string& deviceGuid, const protocol::FileDownload& download,
                     bool& finished) {
    protocol::BatchPassThroughRsp reply;
    Keel::Error::ErrorCode code;
    if (!exchange(deviceGuid, taskRequest(download.downloadCmd, StructToJSONString(download)), kDefaultTimeout,
                  reply, code)) {
        return false;
    }
    finished = reply.isFinish;
    takeTaskGuid(taskGuid, reply);
    return taskStarted(reply, code);
}

// The reply's isFinish is not passed on, since there is no parameter for it. A caller follows the
// upgrade by polling with the returned GUID.
bool C::deviceUpgrade(std::string& taskGuid, const std::string& deviceGuid, const protocol::DeviceUpgradeCon& upgrade) {
    protocol::BatchPassThroughRsp reply;
    Keel::Error::ErrorCode code;
    if (!exchange(deviceGuid, taskRequest(kUpgradeCommand, StructToJSONString(upgrade), "json"), kDefaultTimeout,
                  reply, code)) {
        return false;
    }
    takeTaskGuid(taskGuid, reply);
    return taskStarted(reply, code);
}

bool C::remoteConnectStart(std::string& taskGuid, const std::string& deviceGuid, int command,
                           const protocol::IInboundData* record, bool& finished) {
    std::string condition;
    bool known = false;
    if (command == kInsertPlayProgress) {
        // A cast of a null pointer gives null, so a missing record leaves `known` false for this
        // command and for 9232 below.
        if (const auto* con = dynamic_cast<const protocol::InsertPlayProgressCon*>(record)) {
            condition = StructToJSONString(*con);
            known = true;
        }
    } else if (command == kScheduleReleaseProgress) {
        if (const auto* con = dynamic_cast<const protocol::ScheduleReleaseProgressCon*>(record)) {
            condition = StructToJSONString(*con);
            known = true;
        }
    } else if (command == kUpgradeProgress) {
        const auto* con = dynamic_cast<const protocol::DeviceUpgradeCon*>(record);
        // Tells a missing record from a wrong one. With null, `known` is true and the condition
        // stays empty; with a record of another type, `con` is null while `record` is not, so the
        // command is refused.
        known = record == nullptr || con != nullptr;
        if (con != nullptr) condition = StructToJSONString(*con);
    }
    // Refused before the exchange, so taskGuid and finished keep the caller's values.
    if (!known) {
        Keel::Error::SetLastError(kUnknownCommand);
        return false;
    }
    protocol::BatchPassThroughRsp reply;
    Keel::Error::ErrorCode code;
    if (!exchange(deviceGuid, taskRequest(command, condition), kDefaultTimeout, reply, code)) return false;
    takeTaskGuid(taskGuid, reply);
    finished = reply.isFinish;
    return taskStarted(reply, code);
}

bool C::getProgress(const std::string& deviceGuid, const std::string& taskGuid, int& mainProgress, int& state,
                    bool& finished) {
    protocol::BatchProgressValue progress;
    // Seeded with the caller's numbers because both are written back whatever the outcome. If the
    // poll fails before an answer is parsed, a mainProgress of 40 comes back as 40 and not as a
    // default.
    progress.mainProgress = mainProgress;
    progress.state = state;
    const bool ok = progressOf(deviceGuid, taskGuid, progress, finished);
    mainProgress = progress.mainProgress;
    state = progress.state;
    return ok;
}

bool C::getProgressByCallback(const std::string& deviceGuid, const std::string& taskGuid,
                              protocol::BatchProgressValueData& progress, bool& finished) {
    // The inner record can be passed directly, as progressOf assigns to it only once an answer has
    // been parsed.
    return progressOf(deviceGuid, taskGuid, progress.batchProgressValue, finished);
}

bool C::disconnectInstance(const std::string& deviceGuid, const std::string& taskGuid) {
    // A cancel has to name its task, so an empty task GUID is refused as well as an empty device
    // GUID.
    if (deviceGuid.empty() || taskGuid.empty()) return false;
    protocol::BatchPassThroughReq request;
    request.guid = taskGuid;
    // This flag is all that separates a cancel from the progress poll, which sends the same GUID.
    request.cancel = true;
    protocol::BatchPassThroughRsp reply;
    Keel::Error::ErrorCode code;
    // The order matters: the code means something only after a successful exchange. Results inside
    // the reply are not looked at, and a non-zero number is not made the last error here.
    return exchange(deviceGuid, request, kDefaultTimeout, reply, code) && code.second == 0;
}

}  // namespace svcbridge
