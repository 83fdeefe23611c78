#pragma once
// Access groups on the platform: list, read, add, rename, change, download and follow the download.
#include <string>
#include <vector>

#include "JSONStruct/AccessController/AccessGroup.h"
#include "JSONStruct/AccessController/DownloadProgress.h"

namespace svcbridge {

class CAccessGroupComm {
public:
    static bool queryAccessGroups(protocol::AccessGroupQueryResponseListData& out);
    // As queryAccessGroups, with method code 0.
    static bool queryAccessGroupsEx(protocol::AccessGroupQueryResponseListData& out);
    static bool getAccessGroup(protocol::AccessGroupQueryResponseData& out, const std::string& accessGroupGuid);
    // The error number is the second number of the reply's code; the new group's GUID is handed back
    // only when it is 0 and the exchange succeeded.
    static bool addAccessGroup(const protocol::AccessGroupAddParam& param, std::string& accessGroupGuid,
                               int& errorNo);
    // True only for code 0-0.
    static bool downloadAccessGroups(const std::vector<std::string>& accessGroupGuids, bool deleteGroup,
                                     int downloadMode);
    static bool modifyAccessGroupName(const std::string& name, const std::string& accessGroupGuid, int& errorNo);
    // The group-state forms: true when the reply parsed, whatever its code; the state comes from
    // "accessGroupModifyResult".
    static bool modifyAccessGroupSchedule(const std::string& scheduleGuid, const std::string& accessGroupGuid,
                                          int& groupState);
    static bool modifyAccessGroupDescription(const std::string& description, const std::string& accessGroupGuid);
    static bool modifyAccessGroupPersons(std::vector<protocol::PersonnelAdd> adds,
                                         std::vector<protocol::PersonnelRemove> removes,
                                         const std::string& accessGroupGuid, int& groupState);
    static bool modifyAccessGroupsPersons(std::vector<std::string>& addGroupGuids,
                                          std::vector<std::string>& removeGroupGuids,
                                          std::vector<protocol::PersonnelAdd> adds,
                                          std::vector<protocol::PersonnelRemove> removes, int& groupState);
    // Commands: the transport's result.
    static bool modifyFaceStatusByDeviceGuid(const std::string& deviceGuid);
    static bool modifyIrisStatusByDeviceGuid(const std::string& deviceGuid);
    static bool modifyVoiceprintStatusByDeviceGuid(const std::string& deviceGuid);
    static bool modifyPPAndPVStatusByDeviceGuid(const std::string& deviceGuid);
    static bool modifyAccessGroupObjects(std::vector<protocol::ObjectAdd> adds,
                                         std::vector<protocol::ObjectRemove> removes,
                                         const std::string& accessGroupGuid, int& groupState);
    static bool getAccessGroupDownloadProgress(protocol::GroupDownloadProgressData& out,
                                               const std::string& accessGroupGuid);
    static bool queryDeviceDownloadDetails(protocol::DeviceDownloadDetailsResponseData& out,
                                           const protocol::DeviceDownloadDetailsCont& cond);
    static bool queryDownloadPersonStateDetails(protocol::PersonStateDetailResponseData& out,
                                                const protocol::DeviceDownloadDetailsCont& cond);
    static bool checkAccessParam(const protocol::AccessParamCheck& param, int& errorNo);
    static bool checkAccessParamForCertainGroups(const protocol::AccessParamCheckForCertainGroups& param,
                                                 int& errorNo);
};

}  // namespace svcbridge
