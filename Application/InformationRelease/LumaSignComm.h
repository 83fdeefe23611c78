#pragma once
// Sign terminals and the material library of the information-release server: device pass-through to a
// terminal, publishing, terminal upgrades, screenshots, port settings, materials and the general
// Farlink key. Most requests need the envelope's error number to be 0: a non-zero one becomes the
// thread's last error and the result false.
#include <string>

#include "JSONStruct/HTTP/PassThrough.h"
#include "JSONStruct/InformationRelease/CachePublish.h"
#include "JSONStruct/InformationRelease/TerminalMessages.h"

namespace svcbridge {

class CLumaSignComm {
public:
    // Device pass-through to a terminal.
    static bool dataThrough(std::string& outBuffer, std::string& statusBuffer, const std::string& guid,
                            const protocol::KorvaPassThroughReq& request);
    static bool deviceBinaryParams(std::string& outBuffer, const std::string& guid, int command,
                                   const std::string& params);

    // Publishing.
    static bool cachePublishData(protocol::CachePublishDataResult& result, const protocol::CachePublishData& data);
    static bool doPublishCommand(const std::string& guid);
    static bool publishProgress(protocol::PublicReleaseProgress& progress, const std::string& guid);
    static bool cancelpublish(const std::string& guid);

    // Terminal upgrade and screenshot.
    static bool terminalUpgrade(const std::string& guid, const protocol::TerminalUpgrade& upgrade);
    static bool terminalUpgradeProgress(protocol::TerminalUpgradeProgress& progress, const std::string& guid);
    static bool cancleTerminalUpgrade(const std::string& guid);
    static bool getTerminalScreenShot(std::string& statusBuffer, const std::string& guid,
                                      const protocol::TerminalScreenShot& screenShot);

    // Port settings of the device service and of the framework service.
    static bool getPortInfo(protocol::PortConfig& config);
    static bool setPortInfo(const protocol::PortConfig& config);
    static bool modifyFrameWorkServerPort(const protocol::PortConfig& config);

    // The material library.
    static bool addMaterialResources(std::string& guid, const protocol::MatrialResource& material);
    static bool deleteMaterialResources(const std::string& materialGuid);
    static bool modifyMaterialResource(const protocol::MatrialResource& material, const std::string& materialGuid);
    static bool queryMaterialResource(protocol::MatrialResourceRespone& materials,
                                      const protocol::MatrialResourceQueryCondition& condition);

    // The general Farlink key.
    static bool setGeneralFarlinkKey(protocol::ModifyGeneralFarlinkKeyResult& result,
                                     const protocol::GeneralFarlinkKey& key);
    static bool getGeneralFarlinkKey(protocol::GeneralFarlinkKey& key);
};

}  // namespace svcbridge
