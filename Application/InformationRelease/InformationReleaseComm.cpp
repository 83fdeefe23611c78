/*
 * Looks up, adds, deletes, changes and queries information release servers as ordinary devices of
 * the device management service, and passes raw requests through to them. Most calls fill a
 * protocol record from plain arguments and hand it to a device request class; the existence check
 * builds its own request and enciphers the credentials first. The guid returned by the check or by
 * adding a server is the key that the remaining calls need.
 */
#include "Application/InformationRelease/InformationReleaseComm.h"

#include "Application/Core/ServiceRequest.h"
#include "Application/DeviceManagement/CredentialCipher.h"
#include "Application/DeviceManagement/DeviceComm.h"
#include "Application/InformationRelease/LumaSignComm.h"
#include "JSONStruct/DeviceManagement/DeviceSync.h"
#include "Private/Logging.h"

namespace svcbridge {
namespace {
const std::string kServerAlias = "Information Release Server";
}  // namespace

// Returns the guid of a matching device, or an empty string on failure or when the reply holds no
// guid. `logined` and `loginId` are written only once a non-empty reply has arrived, so callers
// should initialise them beforehand.
std::string CInformationReleaseDeviceComm::ServerExisted(const std::string& address, int port,
                                                         const std::string& username, const std::string& password,
                                                         bool& logined, int& loginId) {
    protocol::DeviceExisted query;
    query.ipAddress = address;
    query.loginPort = port;
    query.username = username;
    query.password = password;
    // Works in place on the copies in `query`, so it has to run before the body is built, and the
    // caller's strings stay plain. On failure nothing is sent.
    if (!encipherFields({&query.username, &query.password})) {
        SB_LOG_ERROR("AESEncryption failed!");
        return std::string();
    }
    RspInfos rsp;
    if (!ServiceRequest("/vireo/v1/deviceManagement/deviceExisted", kMethodSet).body(query).exchange(rsp) ||
        rsp.body.empty()) {
        return std::string();
    }
    // The envelope's code is not consulted: a reply without the result gives its defaults.
    protocol::DeviceExistedResultData existed;
    ParseReturnData(existed, rsp.body);
    logined = existed.deviceExistedResult.logined;
    loginId = existed.deviceExistedResult.loginID;
    return existed.deviceExistedResult.guid;
}

// Registers the server under the fixed alias and with a single address, then returns the new guid.
// An empty string stands both for a failed request and for an empty result list.
std::string CInformationReleaseDeviceComm::addServer(const std::string& address, int port,
                                                     const std::string& username, const std::string& password) {
    protocol::DeviceAddReq device;
    device.alias = kServerAlias;
    device.addressList = {address};
    device.port = port;
    device.username = username;
    device.password = password;
    protocol::DeviceResultListData added;
    // The emptiness check must come after the request and before front(), which is undefined on an
    // empty list.
    if (!CAddDevice::request(added, device, 0) || added.deviceResultList.empty()) return std::string();
    return added.deviceResultList.front().guid;
}

bool CInformationReleaseDeviceComm::deleteServer(const std::string& deviceGuid) {
    // An empty guid is turned down before any request; the change and the basic query do the same.
    if (deviceGuid.empty()) return false;
    protocol::DeviceList devices;
    devices.guidList = {deviceGuid};
    protocol::DeviceResultListData results;
    // The result list is read into a local and dropped; the caller gets just the return value of
    // CDeleteDevice.
    return CDeleteDevice::request(results, devices);
}

bool CInformationReleaseDeviceComm::mosifyServerParam(const std::string& deviceGuid, const std::string& address,
                                                      int port, const std::string& username,
                                                      const std::string& password) {
    if (deviceGuid.empty()) return false;
    // Address, port, user name and password are all set on each call, so a caller changing one of
    // them has to supply the current values of the others.
    protocol::DeviceBasicInfo info;
    info.address = address;
    info.port = port;
    info.username = username;
    info.password = password;
    return CModDevice::request(info, deviceGuid);
}

bool CInformationReleaseDeviceComm::getServerBasicInfomation(protocol::DeviceResponseData& device,
                                                             const std::string& deviceGuid) {
    if (deviceGuid.empty()) return false;
    protocol::DeviceQueryCondition condition;
    condition.queryType = 2;
    // Names the two fields wanted in the answer; a caller that needs another device field has to
    // have it added here.
    condition.deviceFieldFilterList = {"serialNo", "softwareVersion"};
    return CGetSingleDevicesComm::request(device, condition, deviceGuid);
}

bool CInformationReleaseDeviceComm::dataThrough(const std::string& deviceGuid,
                                                const protocol::KorvaPassThroughReq& request, std::string& outBuffer,
                                                std::string& statusBuffer) {
    // The argument order changes here: both output buffers come first. They are strings, so
    // swapping them would still compile.
    return CLumaSignComm::dataThrough(outBuffer, statusBuffer, deviceGuid, request);
}

}  // namespace svcbridge
