/*
 * Maps the anti-passback capability documents to their JSON keys. Three templates build the key
 * lists for the limit records, which differ in type and name but share three shapes: range,
 * option, and range with option. The entry, list and document schemas then refer to those limits
 * as nested members, so a value is reached by walking down from the document, through a list and
 * its entry, to a limit. A change in one template reaches every limit record that uses it.
 */
#include "JSONStruct/AccessController/AntiBackCapability.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// R is the concrete limit record, not its base. &R::min finds the member inherited from
// CapabilityRange, so a new range record needs no key list of its own.
template <class R>
schema::Schema rangeKeys() {
    using D = schema::Def<R>;
    // For example, {"min":1,"max":64} gives min 1 and max 64. Nothing here compares the two, so
    // code that uses them must not assume that min is at most max.
    return {D::key("min", &R::min), D::key("max", &R::max)};
}

// For records derived from CapabilityOption; R must have a member called opt, or the template does
// not compile for it.
template <class R>
schema::Schema optionKeys() {
    using D = schema::Def<R>;
    // A value such as "true,false" stays one text here; splitting it is left to the code that uses
    // it.
    return {D::key("opt", &R::opt)};
}

// For records derived from CapabilityRangeOption, which declares all three members itself and does
// not inherit from the other two shapes.
template <class R>
schema::Schema rangeOptionKeys() {
    using D = schema::Def<R>;
    return {D::key("min", &R::min), D::key("max", &R::max), D::key("opt", &R::opt)};
}
}  // namespace

// The text beside each limit record equals the key under which the parent schemas hold it, here
// "sectionID" in SubmarineBackModeCap. The class name may differ, so keep the text in step with
// the parent's key.
PROTOCOL_INBOUND_SCHEMA(SubmarineBackSectionID, "sectionID") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ConfigureID, "ID") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(DeviceNo, "deviceNo") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(Serial, "serial") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(RegistrationCode, "registrationCode") { return rangeKeys<Self>(); }
// The limit of an address is a pair of integers like the other ranges; no address is held here.
PROTOCOL_INBOUND_SCHEMA(IpAddr, "ipAddr") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(AcrossServerPort, "port") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(HostNo, "hostNo") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(SelfHostNo, "selfHostNo") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(FollowHostNo, "followHostNo") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ClearEmployeeNo, "employeeNo") { return rangeKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ClearCardNo, "cardNo") { return rangeKeys<Self>(); }

// Easily confused with SubmarineBackEnabled below: this one is the "enabled" key of
// SubmarineBackCap, the other is the "submarineBackEnabled" key of AcrossHostAction.
PROTOCOL_INBOUND_SCHEMA(SubmarineEnabled, "enabled") { return optionKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(SubmarineBackMode, "mode") { return optionKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(SubmarineBackRule, "rule") { return optionKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(SubmarineBackEnabled, "submarineBackEnabled") { return optionKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(ClearAllCard, "clearAllCard") { return optionKeys<Self>(); }

// Shared by AcrossHostAction and StartReaderInfoCap, so a change to its keys alters both
// documents.
PROTOCOL_INBOUND_SCHEMA(ReaderNo, "readerNo") { return rangeOptionKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(SelfReaderNo, "selfReaderNo") { return rangeOptionKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(FollowReaderNo, "followReaderNo") { return rangeOptionKeys<Self>(); }

// ---- entries, lists and the documents ----

PROTOCOL_INBOUND_SCHEMA(HostInfoAction, "HostInfoAction") {
    return {
        key("deviceNo", &Self::deviceNo),
        key("serial", &Self::serial),
        key("registrationCode", &Self::registrationCode),
    };
}

// Action is one object and not an array: {"size":8,"Action":{...}} gives a size of 8 and a single
// entry that describes the limits of an element.
PROTOCOL_INBOUND_SCHEMA(HostInfoList, "HostInfoList") {
    return {
        key("size", &Self::size),
        key("Action", &Self::Action),
    };
}

PROTOCOL_INBOUND_SCHEMA(AcrossHostAction, "AcrossHostAction") {
    return {
        key("readerNo", &Self::readerNo),
        key("submarineBackEnabled", &Self::submarineBackEnabled),
    };
}

PROTOCOL_INBOUND_SCHEMA(AcrossHostList, "AcrossHostList") {
    return {
        key("size", &Self::size),
        key("Action", &Self::Action),
    };
}

PROTOCOL_INBOUND_SCHEMA(FollowReaderAction, "FollowReaderAction") {
    return {
        key("followHostNo", &Self::followHostNo),
        key("followReaderNo", &Self::followReaderNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(FollowReaderList, "FollowReaderList") {
    return {
        key("size", &Self::size),
        key("Action", &Self::Action),
    };
}

// Has no Action level: the employeeNo limit stands directly beside size. The same holds for
// ClearCardList and its cardNo.
PROTOCOL_INBOUND_SCHEMA(ClearEmployeeNoList, "EmployeeNoList") {
    return {
        key("size", &Self::size),
        key("employeeNo", &Self::employeeNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(ClearCardList, "CardList") {
    return {
        key("size", &Self::size),
        key("cardNo", &Self::cardNo),
    };
}

PROTOCOL_INBOUND_SCHEMA(SubmarineBackCap, "SubmarineBack") {
    return {
        key("enabled", &Self::enabled),
    };
}

// The member is mode_ while the key is "mode"; the underscore never reaches the document.
PROTOCOL_INBOUND_SCHEMA(SubmarineBackModeCap, "SubmarineBackMode") {
    return {
        key("mode", &Self::mode_),
        key("rule", &Self::rule),
        key("sectionID", &Self::sectionID),
    };
}

// Inside &Self::HostInfoList the name means the member, not the type of the same name.
PROTOCOL_INBOUND_SCHEMA(SubmarineBackHostInfoCap, "SubmarineBackHostInfo") {
    return {
        key("ID", &Self::ID),
        key("HostInfoList", &Self::HostInfoList),
    };
}

PROTOCOL_INBOUND_SCHEMA(ReaderAcrossHostCap, "ReaderAcrossHost") {
    return {
        key("AcrossHostList", &Self::AcrossHostList),
    };
}

PROTOCOL_INBOUND_SCHEMA(ServerDeviceCap, "ServerDevice") {
    return {
        key("ipAddr", &Self::ipAddr),
        key("port", &Self::port),
        key("registrationCode", &Self::registrationCode),
    };
}

PROTOCOL_INBOUND_SCHEMA(StartReaderInfoCap, "StartReaderInfo") {
    return {
        key("hostNo", &Self::hostNo),
        key("readerNo", &Self::readerNo),
    };
}

// The self keys describe the reader being configured, and the readers that follow it sit one level
// deeper, under FollowReaderList and its Action.
PROTOCOL_INBOUND_SCHEMA(SubmarineBackReaderCap, "SubmarineBackReader") {
    return {
        key("ID", &Self::ID),
        key("selfHostNo", &Self::selfHostNo),
        key("selfReaderNo", &Self::selfReaderNo),
        key("FollowReaderList", &Self::FollowReaderList),
    };
}

// Bears the same text, "ClearCardRecord", as the platform's record in AntiBack.cpp, but its keys
// describe limits and not the cards to clear. Keep the two key sets apart.
PROTOCOL_INBOUND_SCHEMA(ClearCardRecordCap, "ClearCardRecord") {
    return {
        key("clearAllCard", &Self::clearAllCard),
        key("CardList", &Self::CardList),
        key("EmployeeNoList", &Self::EmployeeNoList),
    };
}

}  // namespace protocol
