/*
 * Holds the data of the visitor record query and of its two kinds of reply. The filter derives
 * from IInboundData and everything else from IReturnData. Each reply has an outermost struct
 * ending in Data that contains the inner records by value, so a whole page lives and dies with it.
 * Numbers start at 0, so a value of 0 does not show whether the reply set it.
 */
#pragma once
// Visitor records: the paging filter, one page of records and the error records of one visitor record.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct QueryVisitorRecordCondition : IInboundData {
    std::string name_;
    std::string State;
    // Two ranges, one for the visit and one for the leave, kept as text without any parsing here.
    std::string visitBeginTime;
    std::string visitEndTime;
    std::string leaveBeginTime;
    std::string leaveEndTime;
    // Both paging numbers start at 0 and are written as they stand, so the caller chooses the page
    // by setting them.
    int pageSize = 0;
    int pageNo = 0;
    std::string sortRole;
    bool descending = false;
    // A bool in the filter, but an int in VisitorRecordResult.
    bool QuickRegister = false;
    PROTOCOL_INBOUND_RECORD(QueryVisitorRecordCondition)
};

struct VisitGroup : IReturnData {
    std::string visitGroupGuid;
    std::string visitGroupName;
    PROTOCOL_RECORD(VisitGroup)
};

struct VisitorRecordResult : IReturnData {
    std::string guid;
    std::string name;
    int gender = 0;
    std::string phone;
    std::string cardNo;
    std::string visitTime;
    std::string leaveTime;
    std::string visitReasonID;
    std::string visitReasonName;
    std::string orgPath;
    std::string receptionistID;
    std::string receptionistName;
    std::vector<VisitGroup> visitGroupList;
    // From here to remark the names are fixed by visitorkeys::visitDetails, which takes a pointer
    // to each member; renaming one, or writing Company with a small letter, stops the schema from
    // compiling.
    int accompanyingPersonnelNumber = 0;
    int identityType = 0;
    std::string identityCode;
    std::string plateCode;
    std::string Company;
    std::string belongings;
    std::string address;
    std::string remark;
    int state = 0;
    int ORCodeEnabled = 0;
    std::string authCode;
    std::string authType;
    std::string appointmentVisitTime;
    std::string appointmentLeaveTime;
    std::string registerType;
    std::string registerStatus;
    int DownloadResult = 0;
    std::string faceImageUrl;
    int QuickRegister = 0;
    PROTOCOL_RECORD(VisitorRecordResult)
};

struct QueryVisitorRecordResultList : IReturnData {
    int total = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::vector<VisitorRecordResult> visitorRecordResultList;
    PROTOCOL_RECORD(QueryVisitorRecordResultList)
};

struct QueryVisitorRecordResultListData : IReturnData {
    QueryVisitorRecordResultList queryVisitorRecordResultList;
    PROTOCOL_RECORD(QueryVisitorRecordResultListData)
};

struct VisitorErrorRecord : IReturnData {
    std::string VisitorRecordID;
    std::string DeviceGuid;
    int FailType = 0;
    std::string ErrorCode;  // plain text
    PROTOCOL_RECORD(VisitorErrorRecord)
};

struct VisitorErrorRecordResponse : IReturnData {
    std::vector<VisitorErrorRecord> VisitorErrorRecordList;
    PROTOCOL_RECORD(VisitorErrorRecordResponse)
};

struct VisitorErrorRecordResponseData : IReturnData {
    // Qualified because the member has the name of its type, which would otherwise change its
    // meaning inside the struct.
    protocol::VisitorErrorRecordResponse VisitorErrorRecordResponse;
    PROTOCOL_RECORD(VisitorErrorRecordResponseData)
};

}  // namespace protocol
