#pragma once
// Stream media servers kept by the local service (add, list, read, change, delete) and the switch
// ports of a device.
#include <string>

#include "JSONStruct/DeviceManagement/DeviceResource.h"
#include "JSONStruct/DeviceManagement/StreamMediaServer.h"

namespace svcbridge {

// Adding and deleting answer with one result per server; the results are read into `out` whenever
// the service sent a reply, also with a failure, so that a caller can see which servers failed.
class CAddStreamMediaServer {
public:
    static bool request(protocol::SmsResultListData& out, const protocol::SmsAddInfo& in);
};

class CGetStreamMediaServers {
public:
    static bool request(protocol::SmsResponseListData& out);
};

class CDelStreamMediaServer {
public:
    static bool request(protocol::SmsResultListData& out, const protocol::SmsGuidList& in);
};

class CGetSMSInfoComm {
public:
    static bool request(protocol::SmsResponseData& out, const std::string& serverGuid);
};

class CModStreamMediaServer {
public:
    static bool request(const protocol::SmsModificationReq& in, const std::string& serverGuid);
};

class CSwitchPortComm {
public:
    static bool request(protocol::SwitchPort& out, const std::string& deviceGuid, unsigned int portNo);
};

}  // namespace svcbridge
