#pragma once
// Device synchronisation over batch pass-through: one exchange per call, the caller's batch request
// posted as built, every device document of the reply appended to the caller's container, and the
// task's GUID and finished flag handed back. The containers are appended to, never cleared.
#include <string>
#include <vector>

#include "JSONStruct/AccessController/CardConfig.h"
#include "JSONStruct/DeviceBiometric/CaptureSearchRecords.h"
#include "JSONStruct/DeviceBiometric/FaceRecords.h"
#include "JSONStruct/DeviceBiometric/FingerprintRecords.h"
#include "JSONStruct/DeviceBiometric/IrisRecords.h"
#include "JSONStruct/DeviceBiometric/PalmRecords.h"
#include "JSONStruct/DeviceBiometric/VoiceprintRecords.h"
#include "JSONStruct/DeviceNative/PersonDocuments.h"
#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {

// Every function returns true once the reply envelope was read. A failed exchange leaves the last
// error's text in `errorText`. Unreadable device documents append a record in its initial state,
// except in the iris, voiceprint and palm synchronisations, which stop there with the result's code in
// `errorText`.

// The person syncs append to the search's "UserInfo" and hand the transport the int 0.
class SynchronousPersonComm {
public:
    static bool request(protocol::UserInfoSearch& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
    static bool requestEx(protocol::UserInfoConsumeSearch& out, const protocol::BatchPassThroughReq& in,
                          const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
};

class SynchronousCardComm {
public:
    static bool request(std::vector<protocol::CardInfoCfg>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
    // Each record's employeeNoText takes the decimal text of its "employeeNo".
    static bool request(std::vector<protocol::CardConfigParam>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText,
                        bool internalPath);
};

class SynchronousCardPWDComm {
public:
    static bool request(std::vector<protocol::CardPasswdInfo>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, bool internalPath);
};

class SynchronousOffLinePersonComm {
public:
    // Appends to the "DataCollections" of the search response held under "SearchTaskCond".
    static bool request(protocol::SearchCaptureData& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
};

class SynchronousFingerComm {
public:
    static bool request(std::vector<protocol::FingerPrintConfigForDag>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
};

class SynchronousIrisComm {
public:
    static bool request(std::vector<protocol::Irisinfo>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
};

class SynchronousVoiceprintComm {
public:
    static bool request(std::vector<protocol::Voiceprintinfo>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
};

class SynchronousPPAndPVComm {
public:
    // One record per palm entry of each answer.
    static bool request(std::vector<protocol::PPAndPVInfo>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
};

class SynchronousFaceComm {
public:
    static bool request(std::vector<protocol::FaceConfigForPer>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
    static bool request(std::vector<protocol::FaceConfigForCard>& out, const protocol::BatchPassThroughReq& in,
                        const std::string& deviceGuid, std::string& taskGuid, bool& isFinish, std::string& errorText);
};

}  // namespace svcbridge
