/*
 * Assembles the key tables for visitor appointments out of shared pieces. The helpers return plain
 * vectors of fields, which can be joined or extended before they become a Schema. Appointment and
 * ModifyAppointment share one helper, QueryAppointment and AppointmentResult share another, and
 * the tail of all four comes from visitorkeys::visitDetails. The order of the pieces is the order
 * of the keys, so moving a piece changes the table. The list and result records are short tables
 * that wrap these.
 */
#include "JSONStruct/Visitor/Appointment.h"

#include "JSONStruct/Visitor/VisitorKeyTables.h"

namespace protocol {

namespace {
// The keys of an appointment to add, in writer order; a modification puts "guid" in front.
template <class R>
std::vector<schema::Field> appointmentKeys() {
    using D = schema::Def<R>;
    // The name member is passed as a pointer because request types call it name_ while reply types
    // call it name. The other members are found by their own names, so R must declare every one
    // used here.
    return schema::join({
        visitorkeys::visitHead<R>(&R::name_),
        {
            D::key("visitReason", &R::visitReason),
            D::key("receptionistID", &R::receptionistID),
            D::key("receptionistName", &R::receptionistName),
            D::key("receptionistNumber", &R::receptionistNumber),
            D::key("receptionistDepartment", &R::receptionistDepartment),
            D::key("accessPointGroup", &R::accessPointGroup),
        },
        visitorkeys::visitDetails<R>(),
    });
}

// A booked visit as read back: "name" to "receptionistID".
template <class R>
std::vector<schema::Field> bookedVisit() {
    using D = schema::Def<R>;
    // Used only by the two reply types, hence the direct &R::name. It stops at receptionistID
    // because the two records go on with different keys.
    return {
        D::key("name", &R::name),
        D::key("gender", &R::gender),
        D::key("phone", &R::phone),
        D::key("visitExpectTime", &R::visitExpectTime),
        D::key("leaveExpectTime", &R::leaveExpectTime),
        D::key("visitReasonID", &R::visitReasonID),
        D::key("receptionistID", &R::receptionistID),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(Appointment, "appointment") { return appointmentKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(ModifyAppointment, "modifyAppointment") {
    // Starts with guid and then appends the whole Appointment table, so a key added to
    // appointmentKeys also reaches modifications and needs a member in ModifyAppointment. The
    // temporary vector lives until the loop ends, which keeps the reference f valid.
    std::vector<Field> fields{key("guid", &Self::guid)};
    for (const Field& f : appointmentKeys<Self>()) fields.push_back(f);
    return fields;
}

// Between the booked visit and the details this record has only accessPointGroup; the reason's
// name and the receptionist's details exist in AppointmentResult alone.
PROTOCOL_REPLY_SCHEMA(QueryAppointment) {
    return Schema(schema::join({
        {key("guid", &Self::guid)},
        bookedVisit<Self>(),
        {key("accessPointGroup", &Self::accessPointGroup)},
        visitorkeys::visitDetails<Self>(),
    }));
}

PROTOCOL_REPLY_SCHEMA(AppointmentResult) {
    // The joined list and the list given to readOrder differ in order: receptionistID is eighth
    // and visitReasonName ninth in the first, while the second has visitReasonName eighth and
    // receptionistID ninth. readOrder refers to keys by their text, so a key renamed in the table
    // must be renamed there too.
    return Schema(schema::join({
                      {key("appointmentID", &Self::appointmentID)},
                      bookedVisit<Self>(),
                      {
                          key("visitReasonName", &Self::visitReasonName),
                          key("receptionistName", &Self::receptionistName),
                          key("receptionistNumber", &Self::receptionistNumber),
                          key("receptionistDepartment", &Self::receptionistDepartment),
                          key("visitGroupGuid", &Self::visitGroupGuid),
                      },
                      visitorkeys::visitDetails<Self>(),
                      {key("authCode", &Self::authCode)},
                  }))
        .readOrder({"appointmentID", "name", "gender", "phone", "visitExpectTime", "leaveExpectTime",
                    "visitReasonID", "visitReasonName", "receptionistID", "receptionistName", "receptionistNumber",
                    "receptionistDepartment", "visitGroupGuid", "accompanyingPersonnelNumber", "identityType",
                    "identityCode", "plateCode", "Company", "belongings", "address", "remark", "authCode"});
}

PROTOCOL_INBOUND_SCHEMA(AddAppointment, "addAppointment") { return {key("appointmentList", &Self::appointmentList)}; }

PROTOCOL_REPLY_SCHEMA(AddAppointmentResult) {
    return {key("guid", &Self::guid), key("code", &Self::code), key("msg", &Self::msg)};
}

PROTOCOL_REPLY_SCHEMA(AddAppointmentResultListData) {
    return {key("addAppointmentResultList", &Self::addAppointmentResultList)};
}

PROTOCOL_INBOUND_SCHEMA(QueryAppointmentResultCondition, "queryAppointmentResultCondition") {
    return {key("pageSize", &Self::pageSize), key("pageNo", &Self::pageNo)};
}

// The paging values stand beside the list of records, and the Data record below puts the whole
// page under one more key.
PROTOCOL_REPLY_SCHEMA(QueryAppointmentResultList) {
    return {
        key("total", &Self::total),
        key("pageNo", &Self::pageNo),
        key("pageSize", &Self::pageSize),
        key("appointmentResultList", &Self::appointmentResultList),
    };
}

PROTOCOL_REPLY_SCHEMA(QueryAppointmentResultListData) {
    return {key("queryAppointmentResultList", &Self::queryAppointmentResultList)};
}

PROTOCOL_REPLY_SCHEMA(QueryAppointmentData) { return {key("queryAppointment", &Self::queryAppointment)}; }

PROTOCOL_INBOUND_SCHEMA(DeleteAppointment, "deleteAppointment") {
    return {key("appointmentIDList", &Self::appointmentIDList)};
}

PROTOCOL_REPLY_SCHEMA(DeleteAppointmentRe) { return {key("guid", &Self::guid), key("result", &Self::result)}; }

PROTOCOL_REPLY_SCHEMA(DeleteAppointmentResultData) {
    return {key("deleteAppointmentResult", &Self::deleteAppointmentResult)};
}

}  // namespace protocol
