/*
 * Plain value records whose texts start empty, flags false and numbers 0. The macro that closes
 * each struct goes with the schema of the same name in the source file, where keys are bound
 * through member pointers, so renaming a member means changing its key line too, while the JSON
 * key can stay as it is. A search answer owns its Visitor records, and these own their rights, all
 * by value.
 */
#pragma once
// Visitor event, employee authentication and visitor search documents that terminals exchange through
// the device pass-through.
#include "JSONStruct/Visitor/VisitorConfigDocuments.h"

namespace protocol {

struct VisitorImage : IInboundData {
    std::string resourcesContentType;
    std::string resourcesContent;
    PROTOCOL_INBOUND_RECORD(VisitorImage)
};

// A terminal's visitor event: every key always written.
struct VisitorEvent : IInboundData {
    std::string uuid;
    std::string mastervisitoruuid;
    // The JSON key is "name"; the underscore keeps the member apart from the record's name().
    std::string name_;
    std::string sex;
    std::string certificateType;
    std::string IDNum;
    std::string authCode;
    std::string phoneNo;
    std::string cardNo;
    // A bool in these documents, while VisitorRecordResult has an int under the same key.
    bool ORCodeEnabled = false;
    std::string registerType;
    int entourageNum = 0;
    std::string registerStatus;
    std::string reason;
    std::string visitTime;
    std::string leaveTime;
    std::string appointmentVisitTime;
    std::string appointmentLeaveTime;
    // Visitor has no such member, so a search answer cannot give it back.
    std::string receptionistEmployeeNo;
    std::string receptionistName;
    std::string receptionistPhoneNo;
    std::string receptionistDepartment;
    std::string plateNo;
    std::string company;
    std::string belongings;
    std::string address;
    std::string remark;
    // Holds the rights directly. Within this struct the member name hides the VisitorRightList
    // type.
    std::vector<VisitorRight> VisitorRightList;
    bool currentEvent = false;
    // The type is qualified because the member has the same name; written without protocol::, the
    // name would change its meaning inside the struct, which compilers may reject.
    protocol::VisitorImage VisitorImage;
    bool isQuickRegister = false;
    PROTOCOL_INBOUND_RECORD(VisitorEvent)
};

// One visitor of a search answer: texts and the rights list written only when not empty.
struct Visitor : IInboundData {
    std::string uuid;
    std::string masterVisitorUuid;
    std::string name_;
    std::string sex;
    std::string certificateType;
    std::string IDNum;
    std::string authCode;
    std::string phoneNo;
    std::string cardNo;
    bool ORCodeEnabled = false;
    std::string registerType;
    int entourageNum = 0;
    std::string registerStatus;
    std::string reason;
    std::string visitTime;
    std::string leaveTime;
    std::string appointmentVisitTime;
    std::string appointmentLeaveTime;
    std::string receptionistName;
    std::string receptionistPhoneNo;
    std::string receptionistDepartment;
    std::string plateNo;
    std::string company;
    std::string belongings;
    std::string address;
    std::string remark;
    std::vector<VisitorRight> VisitorRightList;
    PROTOCOL_INBOUND_RECORD(Visitor)
};

struct EmployeeAuthEvent : IInboundData {
    std::string uuid;
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(EmployeeAuthEvent)
};

struct EmployeeAuthEventConfirm : IInboundData {
    std::string uuid;
    bool visitorRegeiterEnabled = false;
    PROTOCOL_INBOUND_RECORD(EmployeeAuthEventConfirm)
};

struct VisitorInfoSearchEvent : IInboundData {
    std::string searchID;
    std::string uuid;
    std::string IDNum;
    std::string authCode;
    std::string phoneNo;
    std::string cardNo;
    // A list, so one search can name several statuses, where VisitorEvent and Visitor hold a
    // single text under this key.
    std::vector<std::string> registerStatus;
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(VisitorInfoSearchEvent)
};

struct VisitorInfoSearchEventConfirm : IInboundData {
    // This and the next three members have no key line of their own in the schema: the shared head
    // template reaches them by name, so they must keep these names.
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<Visitor> VisitorInfo;  // written only when not empty
    PROTOCOL_INBOUND_RECORD(VisitorInfoSearchEventConfirm)
};

}  // namespace protocol
