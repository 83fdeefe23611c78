#pragma once
// Smart cabinets: the cabinet access groups of the platform, the state of a cabinet's spaces and the
// opening of one space.
#include <string>
#include <vector>

#include "JSONStruct/AccessController/AccessGroup.h"
#include "JSONStruct/AccessController/DownloadProgress.h"
#include "JSONStruct/Lockbay/Cabinet.h"

namespace svcbridge {

class CLockbayAccessGroupComm {
public:
    static bool queryAccessGroups(protocol::AccessGroupQueryResponseListData& out);
    static bool getAccessGroup(protocol::AccessGroupQueryResponseData& out, const std::string& accessGroupGuid);
    // The error number is the second number of the reply's code; the GUID is handed back only when it
    // is 0 and the exchange succeeded.
    static bool addAccessGroup(const protocol::AccessGroupAddParam& group, std::string& accessGroupGuid,
                               int& errorNo);
    // True only for code 0-0.
    static bool downloadAccessGroups(const std::vector<std::string>& accessGroupGuids, bool deleteGroup,
                                     int downloadMode);
    static bool modifyAccessGroupPersons(std::vector<protocol::PersonnelAdd> adds,
                                         std::vector<protocol::PersonnelRemove> removes,
                                         const std::string& accessGroupGuid, int& groupState);
    static bool modifyAccessGroupObjects(std::vector<protocol::ObjectAdd> adds,
                                         std::vector<protocol::ObjectRemove> removes,
                                         const std::string& accessGroupGuid, int& groupState);
    static bool getAccessGroupDownloadProgress(protocol::GroupDownloadProgressData& out, const std::string& guid);
    static bool queryDeviceDownloadDetails(protocol::DownloadedPersonDatas& out, const std::string& guid);
    static bool checkAccessParam(const protocol::AccessParamCheck& check, int& errorNo);
};

class CLockbayOperationComm {
public:
    // The cabinet's document travels as the answer text of a pass-through reply.
    static bool queryCabinetStates(protocol::SearchIDData& out, const std::string& deviceGuid);
    static bool doControlCabinet(const protocol::CabinetControlInfo& command, const std::string& deviceGuid);
};

}  // namespace svcbridge
