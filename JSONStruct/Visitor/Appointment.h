/*
 * Declares the request and reply records for visitor appointments. An AddAppointment carries a
 * vector of Appointment records, whereas ModifyAppointment describes one appointment and repeats
 * the same fields after its guid. Replies come in two shapes: QueryAppointment for a single
 * appointment and AppointmentResult for an element of a page. The field names must match those
 * used by the shared key helpers, since these take members by name from whichever type they are
 * given.
 */
#pragma once
// Visitor appointments: the records added, modified, listed and deleted by the appointment requests.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One appointment to add; an element of AddAppointment.
struct Appointment : IInboundData {
    // The trailing underscore is in the C++ name only; the key is bound to it by a pointer passed
    // to the shared helper. Reply records use plain name.
    std::string name_;
    int gender = 0;
    std::string phone;
    // Both expected times are kept as text, and nothing in the record checks their format or that
    // leaving comes after arriving.
    std::string visitExpectTime;
    std::string leaveExpectTime;
    std::string visitReasonID;
    std::string visitReason;
    std::string receptionistID;
    std::string receptionistName;
    std::string receptionistNumber;
    std::string receptionistDepartment;
    std::string accessPointGroup;
    int accompanyingPersonnelNumber = 0;
    int identityType = 0;
    std::string identityCode;
    std::string plateCode;
    std::string Company;
    std::string belongings;
    std::string address;
    std::string remark;
    PROTOCOL_INBOUND_RECORD(Appointment)
};

// The new state of one appointment: an Appointment with its GUID in front.
struct ModifyAppointment : IInboundData {
    // Apart from this field the members repeat those of Appointment. The types are not related by
    // inheritance, so a field added to one has to be added to the other by hand for the shared
    // table to compile.
    std::string guid;
    std::string name_;
    int gender = 0;
    std::string phone;
    std::string visitExpectTime;
    std::string leaveExpectTime;
    std::string visitReasonID;
    std::string visitReason;
    std::string receptionistID;
    std::string receptionistName;
    std::string receptionistNumber;
    std::string receptionistDepartment;
    std::string accessPointGroup;
    int accompanyingPersonnelNumber = 0;
    int identityType = 0;
    std::string identityCode;
    std::string plateCode;
    std::string Company;
    std::string belongings;
    std::string address;
    std::string remark;
    PROTOCOL_INBOUND_RECORD(ModifyAppointment)
};

// One appointment as the platform describes it.
struct QueryAppointment : IReturnData {
    std::string guid;
    std::string name;
    int gender = 0;
    std::string phone;
    std::string visitExpectTime;
    std::string leaveExpectTime;
    // Only the ID of the reason is held here, without the text that Appointment has in
    // visitReason.
    std::string visitReasonID;
    std::string receptionistID;
    std::string accessPointGroup;
    int accompanyingPersonnelNumber = 0;
    int identityType = 0;
    std::string identityCode;
    std::string plateCode;
    std::string Company;
    std::string belongings;
    std::string address;
    std::string remark;
    PROTOCOL_RECORD(QueryAppointment)
};

// One appointment of a listing.
struct AppointmentResult : IReturnData {
    // Plays the part that guid has in QueryAppointment, under a different key.
    std::string appointmentID;
    std::string name;
    int gender = 0;
    std::string phone;
    std::string visitExpectTime;
    std::string leaveExpectTime;
    std::string visitReasonID;
    std::string receptionistID;
    std::string visitReasonName;
    std::string receptionistName;
    std::string receptionistNumber;
    std::string receptionistDepartment;
    // QueryAppointment has accessPointGroup at this point instead, so code that handles both
    // records cannot use one member name.
    std::string visitGroupGuid;
    int accompanyingPersonnelNumber = 0;
    int identityType = 0;
    std::string identityCode;
    std::string plateCode;
    std::string Company;
    std::string belongings;
    std::string address;
    std::string remark;
    std::string authCode;
    PROTOCOL_RECORD(AppointmentResult)
};

struct AddAppointment : IInboundData {
    std::vector<Appointment> appointmentList;
    PROTOCOL_INBOUND_RECORD(AddAppointment)
};

// The platform's answer for one added appointment ("code" is plain text).
struct AddAppointmentResult : IReturnData {
    std::string guid;
    std::string code;
    std::string msg;
    PROTOCOL_RECORD(AddAppointmentResult)
};

struct AddAppointmentResultListData : IReturnData {
    std::vector<AddAppointmentResult> addAppointmentResultList;
    PROTOCOL_RECORD(AddAppointmentResultListData)
};

// Selects a page by size and number. Both start at 0, so the caller has to set them to ask for a
// particular page.
struct QueryAppointmentResultCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    PROTOCOL_INBOUND_RECORD(QueryAppointmentResultCondition)
};

// One page of a listing. total is a separate number and need not equal the size of the vector,
// which holds just the records of this page.
struct QueryAppointmentResultList : IReturnData {
    int total = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::vector<AppointmentResult> appointmentResultList;
    PROTOCOL_RECORD(QueryAppointmentResultList)
};

struct QueryAppointmentResultListData : IReturnData {
    QueryAppointmentResultList queryAppointmentResultList;
    PROTOCOL_RECORD(QueryAppointmentResultListData)
};

// Wraps exactly one appointment, not a list.
struct QueryAppointmentData : IReturnData {
    QueryAppointment queryAppointment;
    PROTOCOL_RECORD(QueryAppointmentData)
};

// A list of plain ID strings, so one request can name several appointments.
struct DeleteAppointment : IInboundData {
    std::vector<std::string> appointmentIDList;
    PROTOCOL_INBOUND_RECORD(DeleteAppointment)
};

// The outcome is an integer here, while AddAppointmentResult reports a text code; the two cannot
// be compared directly.
struct DeleteAppointmentRe : IReturnData {
    std::string guid;
    int result = 0;
    PROTOCOL_RECORD(DeleteAppointmentRe)
};

struct DeleteAppointmentResultData : IReturnData {
    std::vector<DeleteAppointmentRe> deleteAppointmentResult;
    PROTOCOL_RECORD(DeleteAppointmentResultData)
};

}  // namespace protocol
