#pragma once
// Start-up and shutdown of the library.
#include <string>

#include "ServiceBridge/Encryption.h"
#include "ServiceBridge/Transport.h"

namespace svcbridge {

struct ServiceBridgeInitParams {
    IHttpTransport* transport = nullptr;  // may be null: every request then fails
    IEncryption* encryption = nullptr;    // null: a CDefaultComponentEncryption is installed
};

// True when the library became initialised (it then owns both objects), false when it already was.
bool ServiceBridgeInit(const ServiceBridgeInitParams& params);
// True when the library was initialised and has now destroyed its objects.
bool ServiceBridgeUnInit();

// The folder into which a map read from the service has its picture downloaded (under the last name
// component of the path the service gives). Without a folder no picture is downloaded.
void ServiceBridgeSetMapPictureFolder(const std::string& folder);

// Sends a request of the host's own making through the library's transport (flag 1).
class CConfigManagerProxy {
public:
    static bool httpRequest(RspInfos& rsp, const RequestParams& params);
};

}  // namespace svcbridge
