/*
 * Binds the members of the stream media server records to their JSON keys and checks the two
 * requests that need more than reading. Inbound records get a root key as the second macro
 * argument, while reply records have only their own keys. The validate methods work on the members
 * after a read and report a failure through the error text together with a false result.
 */
#include "JSONStruct/DeviceManagement/StreamMediaServer.h"

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

// Adding takes a list of addresses under "ipList", whereas a change takes a single text under
// "ip"; the two keys are not interchangeable.
PROTOCOL_INBOUND_SCHEMA(SmsAddInfo, "smsAddInfo") {
    return {
        key("alias", &Self::alias),
        key("ipList", &Self::ipList),
        key("port", &Self::port),
    };
}

PROTOCOL_REPLY_SCHEMA(SmsResult) {
    return {
        key("alias", &Self::alias),
        key("guid", &Self::guid),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(SmsResultListData) { return {key("smsResultList", &Self::smsResultList)}; }

PROTOCOL_REPLY_SCHEMA(SmsResponse) {
    return {
        key("guid", &Self::guid),
        key("alias", &Self::alias),
        key("ip", &Self::ip),
        key("port", &Self::port),
    };
}

PROTOCOL_REPLY_SCHEMA(SmsResponseListData) { return {key("smsResponseList", &Self::smsResponseList)}; }

PROTOCOL_REPLY_SCHEMA(SmsResponseData) { return {key("smsResponse", &Self::smsResponse)}; }

PROTOCOL_INBOUND_SCHEMA(SmsGuidList, "smsGuidList") { return {key("guidList", &Self::guidList)}; }

// The list alone counts, whether it was read or filled by code.
bool SmsGuidList::validate(std::string& error) const { return checkListNotEmpty(error, "guidList", guidList); }

PROTOCOL_INBOUND_SCHEMA(SmsModificationReq, "smsModificationReq") {
    return {
        key("alias", &Self::alias),
        key("ip", &Self::ip),
        key("port", &Self::port),
    };
}

// Stops at the first failing check, so error describes one problem at a time. A request that
// carries only "port" skips both format checks, and its result rests on checkAnyField alone.
bool SmsModificationReq::validate(std::string& error) const {
    if (!checkAnyField(error, *this)) return false;
    // Empties the text so that the next check starts without anything an earlier one wrote.
    error.clear();
    if (presentKeys.count("alias") != 0 && !checkFormat(error, "alias", alias, kFormatUpTo32Chars)) return false;
    error.clear();
    if (presentKeys.count("ip") != 0 && !checkFormat(error, "ip", ip, kFormatUpTo64Chars)) return false;
    return true;
}

}  // namespace protocol
