#pragma once
// A consumption terminal's deletion of persons: the order, its progress, and the person condition.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One person of a deletion list; travels as {"employeeNo": ...}, printed alone under "EmployeeNo".
struct JobNo : IInboundData {
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(JobNo)
};

// The order to delete persons. Built with "EmployeeNoList" on its key filter (mode 0), so that a
// fresh record writes "mode" alone until a caller clears the filter or changes its mode.
struct UserInfoBatchDeleteDetail : IInboundData {
    std::string mode_;
    std::vector<JobNo> EmployeeNoList;
    UserInfoBatchDeleteDetail() { items = {"EmployeeNoList"}; }
    PROTOCOL_INBOUND_RECORD(UserInfoBatchDeleteDetail)
};

// "status": "success" or "failed" once the deletion ended, any other text while it runs.
struct UserInfoDetailDeleteProcess : IReturnData {
    std::string status;
    PROTOCOL_RECORD(UserInfoDetailDeleteProcess)
};

struct UserInfoDetailDeleteProcessData : IReturnData {
    ::protocol::UserInfoDetailDeleteProcess UserInfoDetailDeleteProcess;
    PROTOCOL_RECORD(UserInfoDetailDeleteProcessData)
};

struct UserInfoAndRightCond : IInboundData {
    std::string employeeNo;
    std::string cardNo;
    int id = 0;
    PROTOCOL_INBOUND_RECORD(UserInfoAndRightCond)
};

}  // namespace protocol
