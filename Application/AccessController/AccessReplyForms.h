#pragma once
// Reply forms shared by the access-control platform requests.
#include <memory>

#include <string>
#include <vector>

#include "Application/Core/ServiceRequest.h"
#include "JSONStruct/AccessController/AccessGroup.h"

namespace svcbridge {

// Error number: the envelope is read from whatever body the exchange left (a failed exchange may still
// deliver the service's error reply) into `data` (null: "data" is not read). A parsed envelope hands the
// second number of its code back in `errorNo`; true only when the exchange succeeded, the body parsed
// and that number is 0.
bool errorNumberReply(ServiceRequest& request, const std::shared_ptr<protocol::IReturnData>& data, int& errorNo);

// Success code: true only when the exchange succeeded, the reply parsed and its code is 0-0.
bool successCodeReply(ServiceRequest& request);

// Group state: true when the reply parsed, whatever its code; the "accessGroupState" of its
// "accessGroupModifyResult" goes into `groupState` (when not null).
bool groupStateReply(ServiceRequest request, int* groupState);

// An access-group change that writes only the listed keys.
protocol::AccessGroupModifyParam keeping(std::vector<std::string> keys);
// The change of a group's persons, or objects: only the non-empty lists are written.
protocol::AccessGroupModifyParam personsChange(std::vector<protocol::PersonnelAdd> adds,
                                               std::vector<protocol::PersonnelRemove> removes);
protocol::AccessGroupModifyParam objectsChange(std::vector<protocol::ObjectAdd> adds,
                                               std::vector<protocol::ObjectRemove> removes);
// A download of the groups, each entry with the same flag and mode.
protocol::AccessDownload downloadOf(const std::vector<std::string>& accessGroupGuids, bool deleteGroup,
                                    int downloadMode);

}  // namespace svcbridge
