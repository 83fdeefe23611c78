#pragma once
// Synchronisation run by the platform: started from a device or from enrolment stations, its progress
// read by the caller's polling, and documents posted to an enrolment station.
#include <string>

#include "JSONStruct/Personnel/SyncProgress.h"

namespace svcbridge {

namespace pc = protocol::personnelcommon;

// The start replies carry "SynchronousRspData" at their top level, without envelope.
class SynchronousFromDevice {
public:
    static bool request(std::string& taskGuid, pc::SynchronousQuery& query, const std::string& id);
};

class SyncFromEnrollmentStation {
public:
    static bool request(std::string& taskGuid, pc::SynchronousQuery& query);
};

// A failed exchange that left a readable envelope puts its code in `errorText`.
class SynchronousProgressComm {
public:
    static bool request(pc::SynchronouProgressData& out, const std::string& guid, std::string& errorText);
};

class SyncProgressCommFromEnrollmentStation {
public:
    static bool request(pc::SynchronouProgressData& out, const std::string& guid, std::string& errorText);
};

class SyncDataFromEnrollmentStation {
public:
    static bool request(const std::string& id, const std::string& body, std::string& errorText);
};

}  // namespace svcbridge
