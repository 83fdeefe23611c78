#pragma once
// Remote collection of biometric data on a device, one batch pass-through exchange per call: the
// caller's batch request goes out as built, the device's answers are read into the results, and the
// task's GUID and finished flag come back for the caller to continue or stop the task.
#include <map>
#include <string>

#include "JSONStruct/HTTP/PassThrough.h"
#include "JSONStruct/Personnel/BiometricDataReplies.h"
#include "JSONStruct/Personnel/BiometricSubRecords.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;

// Every answer appends one element; an answer that does not read stops the call with false (the
// elements of the answers before it stay).
class RemoteIrisCollectCom {
public:
    static bool request(pc::IrisReturnDataData& out, bool& isFinish, std::string& taskGuid,
                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid);
};

// Only the first answer is read; its data is deciphered.
class RemoteFaceCollectCom {
public:
    static bool request(pc::FaceReturn& out, bool& isFinish, std::string& taskGuid,
                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid);
};

// Only the first answer is read; its data is deciphered. "personnelGuid" and "index" are left alone.
class RemoteFingerCollectCom {
public:
    static bool request(pc::FingerprintData& out, bool& isFinish, std::string& taskGuid,
                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid);
};

class RemoteVoiceprintCollectCom {
public:
    static bool request(pc::VoiceprintReturnDataData& out, bool& isFinish, std::string& taskGuid,
                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid);
};

class RemotePPAndPVCollectCom {
public:
    static bool request(pc::PPReturnData& out, bool& isFinish, std::string& taskGuid,
                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid);
};

// The device checks face pictures: each answer's verdict is added to `statuses` under its picture
// number, unless the map already holds that number. The public form enciphers the picture of the
// first send element in a copy of the request (an unreadable first element goes out as an empty
// picture record); the internal form sends the request as built.
class FaceCheckCom {
public:
    static bool request(std::map<int, std::string>& statuses, bool& isFinish, std::string& taskGuid,
                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid);
};

class InternalFaceCheckCom {
public:
    static bool request(std::map<int, std::string>& statuses, bool& isFinish, std::string& taskGuid,
                        const protocol::BatchPassThroughReq& in, const std::string& deviceGuid);
};

}  // namespace svcbridge
