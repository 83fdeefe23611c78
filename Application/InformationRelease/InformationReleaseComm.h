#pragma once
// Information-release publish servers, kept by the platform as devices: registration, capability
// documents, device tasks (file transfer, upgrade, progress), control, parameters and logs.
#include <string>
#include <vector>

#include "JSONStruct/DeviceManagement/DeviceQuery.h"
#include "JSONStruct/DeviceNative/DeviceSecurityTime.h"
#include "JSONStruct/HTTP/PassThrough.h"
#include "JSONStruct/InformationRelease/FileTransfer.h"

namespace FeatureAtlas {
class MaterialAbility;
class MaterialSearchAbility;
class Program;
class ProgramSearchAbility;
class ProgramDynamicCap;
class Page;
class PlaySchedule;
class TerminalAbility;
class ControlParam;
class TerminalGroupAbility;
class PublishServerCap;
class WinDynamicCap;
class TemplateCap;
class TemplateSearchCap;
class User;
class PublishServerUser;
class UserRoleCap;
class Organization;
class TouchWndMaterial;
class AudioWidMatarialAbility;
class InsertCharacterCfgAbility;
class AdbDebugAbility;
class TerminalManagerCapability;
class BasicCapability;
class SecurityAbility;
namespace ipclinkcap {
class BindIPC;
class TerminalOthers;
}  // namespace ipclinkcap
namespace batchterminalset {
class BatchTerminalAbilitys;
}  // namespace batchterminalset
}  // namespace FeatureAtlas

namespace svcbridge {

class CInformationReleaseDeviceComm {
public:
    // ---- registration on the platform ----
    // The GUID of a known device with this address, port and credentials (empty when none or on
    // failure), with its login state.
    static std::string ServerExisted(const std::string& address, int port, const std::string& username,
                                     const std::string& password, bool& logined, int& loginId);
    // Registers the server; its GUID, empty on failure.
    static std::string addServer(const std::string& address, int port, const std::string& username,
                                 const std::string& password);
    static bool deleteServer(const std::string& deviceGuid);
    static bool mosifyServerParam(const std::string& deviceGuid, const std::string& address, int port,
                                  const std::string& username, const std::string& password);
    static bool getServerBasicInfomation(protocol::DeviceResponseData& device, const std::string& deviceGuid);
    static bool dataThrough(const std::string& deviceGuid, const protocol::KorvaPassThroughReq& request,
                            std::string& outBuffer, std::string& statusBuffer);

    // ---- capability documents, handed unchanged to the capability object's Parse ----
    static bool getMaterialCapability(const std::string& deviceGuid, FeatureAtlas::MaterialAbility& cap);
    static bool getMaterialSearchCapability(const std::string& deviceGuid, FeatureAtlas::MaterialSearchAbility& cap);
    static bool getProgramCapability(const std::string& deviceGuid, FeatureAtlas::Program& cap);
    static bool getProgramSearchCapability(const std::string& deviceGuid, FeatureAtlas::ProgramSearchAbility& cap);
    static bool getDynamicProgramCapability(const std::string& deviceGuid, FeatureAtlas::ProgramDynamicCap& cap);
    static bool getProgramPageCapability(const std::string& deviceGuid, FeatureAtlas::Page& cap);
    static bool getPlayScheduleCapability(const std::string& deviceGuid, FeatureAtlas::PlaySchedule& cap);
    static bool getTerminalCapability(const std::string& deviceGuid, FeatureAtlas::TerminalAbility& cap,
                                      int terminalNo);
    static bool getTerminalControlCapability(const std::string& deviceGuid, FeatureAtlas::ControlParam& cap);
    static bool getTerminalGroupCapability(const std::string& deviceGuid, FeatureAtlas::TerminalGroupAbility& cap);
    static bool getPublishServerCapability(const std::string& deviceGuid, FeatureAtlas::PublishServerCap& cap);
    static bool getWinDynamicCapability(const std::string& deviceGuid, FeatureAtlas::WinDynamicCap& cap);
    static bool getTemplateCapability(const std::string& deviceGuid, FeatureAtlas::TemplateCap& cap);
    static bool getTemplateSearchCapability(const std::string& deviceGuid, FeatureAtlas::TemplateSearchCap& cap);
    static bool getUserConfigCapability(const std::string& deviceGuid, FeatureAtlas::User& cap);
    static bool getUserPermissionCapability(const std::string& deviceGuid, FeatureAtlas::PublishServerUser& cap);
    static bool getUserRoleCapability(const std::string& deviceGuid, FeatureAtlas::UserRoleCap& cap);
    static bool getOrgnizationCapability(const std::string& deviceGuid, FeatureAtlas::Organization& cap);
    static bool getTouchWinMaterialCapability(const std::string& deviceGuid, FeatureAtlas::TouchWndMaterial& cap);
    static bool getAudioWinMaterialCapability(const std::string& deviceGuid,
                                              FeatureAtlas::AudioWidMatarialAbility& cap);
    static bool getCharConfigCapability(const std::string& deviceGuid, FeatureAtlas::InsertCharacterCfgAbility& cap);
    static bool getADBDebugCapability(const std::string& deviceGuid, FeatureAtlas::AdbDebugAbility& cap);
    static bool getTerminalManagerCapability(const std::string& deviceGuid,
                                             FeatureAtlas::TerminalManagerCapability& cap);
    static bool getIPCLinkAbility(const std::string& deviceGuid, FeatureAtlas::ipclinkcap::BindIPC& cap);
    static bool getTerminalLinkIPCAbility(const std::string& deviceGuid, FeatureAtlas::ipclinkcap::TerminalOthers& cap);
    // `unused` is neither read nor written.
    static bool getBatchSetParaAbility(const std::string& deviceGuid, unsigned int& unused,
                                       FeatureAtlas::batchterminalset::BatchTerminalAbilitys& cap);
    static bool getBasicCapabililty(const std::string& deviceGuid, FeatureAtlas::BasicCapability& cap);
    static bool getBasicCapabililtyInnerCom(const std::string& deviceGuid, FeatureAtlas::BasicCapability& cap);
    static bool getKIWISecurityCapability(const std::string& deviceGuid, FeatureAtlas::SecurityAbility& cap);
    // Not offered by publish servers: always false, nothing sent.
    static bool getPlayScheduleReleaseCapability(const std::string& deviceGuid);

    // ---- device tasks ----
    static bool uploadFile(std::string& taskGuid, const std::string& deviceGuid, const protocol::FileUpload& upload,
                           std::string& statusBuffer, std::string& statusBufferEncoding, bool& finished);
    static bool downloadFile(std::string& taskGuid, const std::string& deviceGuid,
                             const protocol::FileDownload& download, bool& finished);
    static bool deviceUpgrade(std::string& taskGuid, const std::string& deviceGuid,
                              const protocol::DeviceUpgradeCon& upgrade);
    // The record must be the one the command names: an InsertPlayProgressCon for 9231, a
    // ScheduleReleaseProgressCon for 9232, a DeviceUpgradeCon (or none) for 9233. Any other command or
    // record fails unsent with the last error {26, 17}.
    static bool remoteConnectStart(std::string& taskGuid, const std::string& deviceGuid, int command,
                                   const protocol::IInboundData* record, bool& finished);
    static bool getProgress(const std::string& deviceGuid, const std::string& taskGuid, int& mainProgress, int& state,
                            bool& finished);
    static bool getProgressByCallback(const std::string& deviceGuid, const std::string& taskGuid,
                                      protocol::BatchProgressValueData& progress, bool& finished);
    static bool disconnectInstance(const std::string& deviceGuid, const std::string& taskGuid);

    // ---- control, parameters and logs ----
    static bool rebootDevice(const std::string& deviceGuid);
    static bool restoreDevice2Default(const std::string& deviceGuid);
    // Commands 4139 and 4140; the record (any request record, or none) travels as the device document.
    static bool setDeviceParams(const std::string& deviceGuid, int command, const protocol::IInboundData* record);
    // Command 2219 reads a DeviceSecurityConfig, 2220 a DeviceTimeConfig into `record`, which must be of
    // that type. The last argument is not read.
    static bool getDeviceParams(const std::string& deviceGuid, int command, protocol::IInboundData* record, int unused);
    // The search task's GUID (empty on failure); the entries found are appended to `results`.
    static std::string findDeviceLogs(const protocol::DeviceLogQueryCondition& condition, const std::string& taskGuid,
                                      const std::string& deviceGuid,
                                      std::vector<protocol::DeviceLogQueryResult>& results, bool& finished);
};

}  // namespace svcbridge
