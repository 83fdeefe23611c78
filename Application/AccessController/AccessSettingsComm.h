#pragma once
// Wiegand rules, cross-device anti-passback, card records, authentication codes and verify modes on the
// platform. Every reply is read into the caller's record, whatever its code.
#include <string>

#include "JSONStruct/AccessController/AntiBack.h"
#include "JSONStruct/AccessController/CardConfig.h"
#include "JSONStruct/AccessController/VerifyMode.h"
#include "JSONStruct/AccessController/Wiegand.h"

namespace svcbridge {

class CGetWiegands {
public:
    static bool request(protocol::WiegandQueryResultListData& out);
};

class CSetWiegand {
public:
    static bool request(protocol::OperationResultListData& out, const protocol::WiegandModifyParam& param);
};

class CSetCrossDeviceAntiBack {
public:
    // 60000 ms.
    static bool request(protocol::MultiAntiBackParam& param, protocol::MultiAntiBackReturn& out);
};

class CGetCrossDeviceAntiBack {
public:
    static bool request(protocol::AntiBackQueryResult& out);
};

class CSetClearCardRecord {
public:
    static bool request(protocol::ClearCardRecord& record, std::string& deviceGuid, protocol::MultiAntiBackReturn& out);
};

// The list is sent without root key and replaced by the reply's list.
class CSetAuthCode {
public:
    static bool request(protocol::CardPasswdInfoList& list, std::string deviceGuid);
};

class CGetAuthCode {
public:
    static bool request(protocol::CardPasswdInfoList& list, std::string deviceGuid);
};

class CPersonnelVerify {
public:
    static bool request(const std::string& deviceGuid, const protocol::SetVerifyModeReq& req,
                        protocol::SetVerifyModeRspData& out);
};

class CGetPersonnelVerify {
public:
    static bool request(const std::string& deviceGuid, const protocol::PersonnelVerifyModeCondition& cond,
                        protocol::PersonnelVerifyModeRspData& out);
    static bool requestValues(const std::string& deviceGuid, protocol::PersonnelVerifyValuesData& out);
};

}  // namespace svcbridge
