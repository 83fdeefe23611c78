/*
 * Turns calls about sign terminals, materials, ports and the Farlink key into requests to the
 * platform, holding no state between them. Two pass-through calls carry a command to a terminal,
 * while the rest build a path, pick a method and let ServiceRequest send the record and read the
 * reply. Where the reply's data matters even on an error, the code fetches it first, hands it to
 * the caller and only then judges the error number. Elsewhere the checked variants of fetch and
 * acknowledge do both in one step.
 */
#include "Application/InformationRelease/LumaSignComm.h"

#include "Application/Core/PassThrough.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

const char* const kDevices = "/vireo/v1/deviceManagement/devices/";
const char* const kMaterials = "/vireo/v1/kiwiLite/materialResource";
const char* const kPortConfig = "/vireo/v1/deviceManagement/devices/portConfig";
const char* const kFarlinkKey = "/vireo/v1/deviceManagement/devices/generalFarlinkKey";
const int kPassThroughTimeout = 20000;
const int kPortTimeout = 30000;

// kDevices ends in a slash and each suffix begins with one, so none is added here. GUID "T1" with
// "/publicRelease" gives "/vireo/v1/deviceManagement/devices/T1/publicRelease". The GUID is
// encoded so that a slash inside it cannot turn into another path level.
std::string terminalPath(const std::string& guid, const char* suffix) {
    return kDevices + encodePathSegment(guid) + suffix;
}

std::string materialPath(const std::string& materialGuid) {
    // kMaterials has no closing slash because it also serves, as it stands, as the path for adding
    // and querying. The std::string is needed, as two character pointers cannot be joined with +.
    return std::string(kMaterials) + "/" + encodePathSegment(materialGuid);
}

}  // namespace

bool CLumaSignComm::dataThrough(std::string& outBuffer, std::string& statusBuffer, const std::string& guid,
                                const protocol::KorvaPassThroughReq& request) {
    if (guid.empty()) return false;
    protocol::KorvaPassThroughRspData reply;
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    if (!KorvaPassThrough(guid, PathForm::Public, request).timeout(kPassThroughTimeout).fetchReply(reply, &code)) {
        return false;
    }
    // The device's answer is handed out whatever the error number then decides.
    outBuffer = reply.korvaPassThroughRsp.outBuffer;
    statusBuffer = reply.korvaPassThroughRsp.statusBuffer;
    // A false result can therefore come with filled buffers; only a failed exchange or an empty
    // GUID leaves them unchanged.
    return errorNumberIsZero(true, code);
}

bool CLumaSignComm::deviceBinaryParams(std::string& outBuffer, const std::string& guid, int command,
                                       const std::string& params) {
    return DagPassThrough(guid, PathForm::Public, dagCommand(command, std::string(), params)).fetchText(outBuffer);
}

bool CLumaSignComm::cachePublishData(protocol::CachePublishDataResult& result, const protocol::CachePublishData& data) {
    protocol::CachePublishDataResult fresh;
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    if (!ServiceRequest("/vireo/v1/deviceManagement/devices/publicRelease", kMethodSet)
             .body(data)
             .timeout(kPassThroughTimeout)
             .fetch(fresh, code)) {
        return false;
    }
    // The caller sees the per-terminal entries; any entry means a terminal did not take the data.
    result = std::move(fresh);
    // Both conditions are needed. With error number 0 and one entry in the list the result is
    // still false, and then the entries in `result`, not the number, tell the caller what
    // happened.
    if (code.second == 0 && result.deviceCacheDataResultList.empty()) return true;
    Keel::Error::SetLastError(code);
    return false;
}

bool CLumaSignComm::doPublishCommand(const std::string& guid) {
    // Starting, reading progress and cancelling share this one path, and the method alone tells
    // them apart: set, get and delete. The terminal upgrade calls follow the same pattern, so a
    // changed suffix has to be changed in all three calls of its group.
    return ServiceRequest(terminalPath(guid, "/publicRelease"), kMethodSet).acknowledgeChecked();
}

bool CLumaSignComm::publishProgress(protocol::PublicReleaseProgress& progress, const std::string& guid) {
    return ServiceRequest(terminalPath(guid, "/publicRelease"), kMethodGet).fetchChecked(progress);
}

bool CLumaSignComm::cancelpublish(const std::string& guid) {
    return ServiceRequest(terminalPath(guid, "/publicRelease"), kMethodDelete).acknowledgeChecked();
}

bool CLumaSignComm::terminalUpgrade(const std::string& guid, const protocol::TerminalUpgrade& upgrade) {
    return ServiceRequest(terminalPath(guid, "/terminalUpgrade"), kMethodSet).body(upgrade).acknowledgeChecked();
}

bool CLumaSignComm::terminalUpgradeProgress(protocol::TerminalUpgradeProgress& progress, const std::string& guid) {
    return ServiceRequest(terminalPath(guid, "/terminalUpgrade"), kMethodGet).fetchChecked(progress);
}

bool CLumaSignComm::cancleTerminalUpgrade(const std::string& guid) {
    return ServiceRequest(terminalPath(guid, "/terminalUpgrade"), kMethodDelete).acknowledgeChecked();
}

bool CLumaSignComm::getTerminalScreenShot(std::string& statusBuffer, const std::string& guid,
                                          const protocol::TerminalScreenShot& screenShot) {
    protocol::TerminalScreenShotRsp reply;
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    // The screenshot options travel as a body although the method is a get.
    if (!ServiceRequest(terminalPath(guid, "/terminalScreenShot"), kMethodGet).body(screenShot).fetch(reply, code)) {
        return false;
    }
    // Filled before the error number is tested, so the terminal's status is available with a false
    // result too.
    statusBuffer = reply.statusBuffer;
    return errorNumberIsZero(true, code);
}

bool CLumaSignComm::getPortInfo(protocol::PortConfig& config) {
    // The caller's record is passed straight on, without the copy that setGeneralFarlinkKey makes,
    // so what a failed read leaves in it depends on fetchUnderRoot.
    return ServiceRequest(kPortConfig, kMethodGet).fetchUnderRoot(config);
}

bool CLumaSignComm::setPortInfo(const protocol::PortConfig& config) {
    // Port changes get 30000 here, more than the 20000 given to the pass-through and to
    // cachePublishData.
    return ServiceRequest(kPortConfig, kMethodSet).body(config).timeout(kPortTimeout).acknowledgeChecked();
}

bool CLumaSignComm::modifyFrameWorkServerPort(const protocol::PortConfig& config) {
    // Takes the same record and timeout as setPortInfo but goes to the framework's own path, so
    // neither call changes the setting behind the other's path.
    return ServiceRequest("/vireo/v1/framework/portConfig", kMethodSet)
        .body(config)
        .timeout(kPortTimeout)
        .acknowledgeChecked();
}

bool CLumaSignComm::addMaterialResources(std::string& guid, const protocol::MatrialResource& material) {
    protocol::AddMatrialResourceResult added;
    // The new GUID is read into a local result, so the caller's `guid` changes only when the
    // material was added.
    if (!ServiceRequest(kMaterials, kMethodSet).body(material).fetchChecked(added)) return false;
    guid = added.guid;
    return true;
}

bool CLumaSignComm::deleteMaterialResources(const std::string& materialGuid) {
    return ServiceRequest(materialPath(materialGuid), kMethodDelete).acknowledgeChecked();
}

bool CLumaSignComm::modifyMaterialResource(const protocol::MatrialResource& material, const std::string& materialGuid) {
    // Adding uses the same method and record; it is the GUID in the path that makes this a change
    // to an existing material.
    return ServiceRequest(materialPath(materialGuid), kMethodSet).body(material).acknowledgeChecked();
}

bool CLumaSignComm::queryMaterialResource(protocol::MatrialResourceRespone& materials,
                                          const protocol::MatrialResourceQueryCondition& condition) {
    return ServiceRequest(kMaterials, kMethodGet).body(condition).fetchChecked(materials);
}

bool CLumaSignComm::setGeneralFarlinkKey(protocol::ModifyGeneralFarlinkKeyResult& result,
                                         const protocol::GeneralFarlinkKey& key) {
    // Read in place on a copy whose outcome starts empty: the outcome must come from this reply, and a
    // reply that is not read leaves the caller's record as it was.
    protocol::ModifyGeneralFarlinkKeyResult read = result;
    read.result.clear();
    if (!ServiceRequest(kFarlinkKey, kMethodSet).body(key).fetchUnderRoot(read)) return false;
    result = std::move(read);
    // The comparison is exact, so "Success" or an outcome missing from the reply gives false. The
    // caller's record has been replaced by then and shows the outcome that was received.
    return result.result == "success";
}

bool CLumaSignComm::getGeneralFarlinkKey(protocol::GeneralFarlinkKey& key) {
    return ServiceRequest(kFarlinkKey, kMethodGet).fetchUnderRoot(key);
}

}  // namespace svcbridge
