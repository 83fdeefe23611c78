/*
 * One small class per operation, each with a static request call that returns success as a bool.
 * Where a reply record exists it is the first parameter and the data to send follows. The classes
 * hold no state, so callers need no instance and no particular order of calls.
 */
#pragma once
// Person groups and authentication groups of access-control devices, kept on the platform.
#include <string>

#include "JSONStruct/AccessController/AuthGroup.h"
#include "JSONStruct/AccessController/PersonGroup.h"

namespace svcbridge {

class CAddPerGroup {
public:
    static bool request(protocol::PerGroupResultListData& result, const protocol::PerGroupAddReq& request);
};
class CDelPerGroup {
public:
    static bool request(protocol::PerGroupDelRspListData& result, const protocol::PerGroupDelReq& request);
};
// The group to change is named by the guid inside the request record, not by a separate argument.
class CModPerGroup {
public:
    static bool request(protocol::PerGroupResultData& result, const protocol::PerGroupModReq& request);
};
class CSearchPerGroup {
public:
    static bool request(protocol::PerGroupQueryRspListData& result, const protocol::PerGroupQueryReq& request);
};
class CGetPerGroupMember {
public:
    static bool request(protocol::PerGroupMemberInfoDataRspData& result, const std::string& deviceGuid);
};
// Takes no device argument, unlike the reading class above: the record's own deviceGuid selects
// the device.
class CSetPerGroupMember {
public:
    static bool request(protocol::PerGroupMemberInfoData& members);
};
// The reply's "employeeNo", "cardNum" and "belongGroupNUm" are copied back into the person record.
class CGetPerBelongGroupNum {
public:
    static bool request(protocol::UserBelongGroupNumIInboundData& person, const std::string& deviceGuid);
};
class CAddAuthGroup {
public:
    static bool request(protocol::AuthGroupResultListData& result, const protocol::AuthGroupAddReq& request);
};
class CDelAuthGroup {
public:
    static bool request(protocol::AuthGroupDelRspListData& result, const protocol::AuthGroupDelReq& request);
};
// Like its person-group counterpart, it finds its target in the request, under authGroupInfo.
class CModAuthGroup {
public:
    static bool request(protocol::AuthGroupResultData& result, const protocol::AuthGroupModReq& request);
};
class CSearchAuthGroup {
public:
    static bool request(protocol::AuthGroupQueryRspListData& result, const protocol::AuthGroupQueryReq& request);
};
// Reports success or failure only.
class CStopApplyPerGroup {
public:
    static bool request(const std::string& identifier);
};
// Takes the same kind of argument as the class above, so the compiler will not notice if the two
// are swapped.
class CReApplyFailedInfo {
public:
    static bool request(const std::string& identifier);
};

}  // namespace svcbridge
