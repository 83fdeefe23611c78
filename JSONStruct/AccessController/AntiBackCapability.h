/*
 * Declares the types that hold what a device reports about its anti-passback limits. Three plain
 * shapes supply the fields, and small named records derive from them so that each limit has a type
 * of its own. Entry records group limits, list records add a size to one entry, and the records
 * ending in Cap are the documents that hold them. Members are held by value, so a whole document
 * is a single object with no pointers to follow or free.
 */
#pragma once
// The devices' anti-passback capability documents. Every limit is a small record of its own holding a
// range ("min", "max"), an option text ("opt") or both; a repeatable entry is a list record holding a
// "size" and one entry record. The values are carried as the device sends them.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// Shapes of the limit records.
struct CapabilityRange : IInboundData {
    // Both bounds start at 0, so a range that was never filled looks the same as one sent as 0 to
    // 0.
    int min = 0;
    int max = 0;
};

// Carries no record macro itself; each derived record adds its own, which lets the same field
// appear under different names.
struct CapabilityOption : IInboundData {
    std::string opt;  // kept whole, separators included
};

// Repeats min, max and opt instead of deriving from the two shapes above, which would bring in
// IInboundData twice.
struct CapabilityRangeOption : IInboundData {
    int min = 0;
    int max = 0;
    std::string opt;
};

struct SubmarineBackSectionID : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(SubmarineBackSectionID)
};
// Used by both SubmarineBackHostInfoCap and SubmarineBackReaderCap under the key "ID".
struct ConfigureID : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(ConfigureID)
};
struct DeviceNo : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(DeviceNo)
};
struct Serial : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(Serial)
};
// Used for the hosts in HostInfoAction and for the server in ServerDeviceCap. As a range it holds
// two integers, not a code.
struct RegistrationCode : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(RegistrationCode)
};
struct IpAddr : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(IpAddr)
};
struct AcrossServerPort : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(AcrossServerPort)
};
struct HostNo : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(HostNo)
};
struct SelfHostNo : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(SelfHostNo)
};
struct FollowHostNo : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(FollowHostNo)
};
struct ClearEmployeeNo : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(ClearEmployeeNo)
};
struct ClearCardNo : CapabilityRange {
    PROTOCOL_INBOUND_RECORD(ClearCardNo)
};

struct SubmarineEnabled : CapabilityOption {
    PROTOCOL_INBOUND_RECORD(SubmarineEnabled)
};
struct SubmarineBackMode : CapabilityOption {
    PROTOCOL_INBOUND_RECORD(SubmarineBackMode)
};
struct SubmarineBackRule : CapabilityOption {
    PROTOCOL_INBOUND_RECORD(SubmarineBackRule)
};
struct SubmarineBackEnabled : CapabilityOption {
    PROTOCOL_INBOUND_RECORD(SubmarineBackEnabled)
};
struct ClearAllCard : CapabilityOption {
    PROTOCOL_INBOUND_RECORD(ClearAllCard)
};

struct ReaderNo : CapabilityRangeOption {
    PROTOCOL_INBOUND_RECORD(ReaderNo)
};
struct SelfReaderNo : CapabilityRangeOption {
    PROTOCOL_INBOUND_RECORD(SelfReaderNo)
};
struct FollowReaderNo : CapabilityRangeOption {
    PROTOCOL_INBOUND_RECORD(FollowReaderNo)
};

// ---- entries, lists and the documents ----

struct HostInfoAction : IInboundData {
    DeviceNo deviceNo;
    Serial serial;
    RegistrationCode registrationCode;
    PROTOCOL_INBOUND_RECORD(HostInfoAction)
};

// size and Action are independent members: Action exists even when size is 0, so its presence says
// nothing about the number of entries.
struct HostInfoList : IInboundData {
    int size = 0;
    HostInfoAction Action;
    PROTOCOL_INBOUND_RECORD(HostInfoList)
};

struct AcrossHostAction : IInboundData {
    ReaderNo readerNo;
    SubmarineBackEnabled submarineBackEnabled;
    PROTOCOL_INBOUND_RECORD(AcrossHostAction)
};

struct AcrossHostList : IInboundData {
    int size = 0;
    AcrossHostAction Action;
    PROTOCOL_INBOUND_RECORD(AcrossHostList)
};

// Pairs a host limit with a reader limit, since a following reader is named by both numbers.
struct FollowReaderAction : IInboundData {
    FollowHostNo followHostNo;
    FollowReaderNo followReaderNo;
    PROTOCOL_INBOUND_RECORD(FollowReaderAction)
};

struct FollowReaderList : IInboundData {
    int size = 0;
    FollowReaderAction Action;
    PROTOCOL_INBOUND_RECORD(FollowReaderList)
};

// The Clear prefix belongs to the C++ type; the document calls it "EmployeeNoList".
struct ClearEmployeeNoList : IInboundData {
    int size = 0;
    ClearEmployeeNo employeeNo;
    PROTOCOL_INBOUND_RECORD(ClearEmployeeNoList)
};

struct ClearCardList : IInboundData {
    int size = 0;
    ClearCardNo cardNo;
    PROTOCOL_INBOUND_RECORD(ClearCardList)
};

struct SubmarineBackCap : IInboundData {
    SubmarineEnabled enabled;
    PROTOCOL_INBOUND_RECORD(SubmarineBackCap)
};

struct SubmarineBackModeCap : IInboundData {
    // The underscore is confined to the member; the schema maps it to "mode".
    SubmarineBackMode mode_;
    SubmarineBackRule rule;
    SubmarineBackSectionID sectionID;
    PROTOCOL_INBOUND_RECORD(SubmarineBackModeCap)
};

struct SubmarineBackHostInfoCap : IInboundData {
    ConfigureID ID;
    // The member has the same name as its type. The protocol:: qualifier is needed because an
    // unqualified type name would change its meaning inside the class once the member is declared.
    // AcrossHostList and FollowReaderList below follow the same rule.
    protocol::HostInfoList HostInfoList;
    PROTOCOL_INBOUND_RECORD(SubmarineBackHostInfoCap)
};

struct ReaderAcrossHostCap : IInboundData {
    protocol::AcrossHostList AcrossHostList;
    PROTOCOL_INBOUND_RECORD(ReaderAcrossHostCap)
};

struct ServerDeviceCap : IInboundData {
    IpAddr ipAddr;
    AcrossServerPort port;
    RegistrationCode registrationCode;
    PROTOCOL_INBOUND_RECORD(ServerDeviceCap)
};

// Names the first reader by host and reader number; ReaderNo is the same type that
// AcrossHostAction uses.
struct StartReaderInfoCap : IInboundData {
    HostNo hostNo;
    ReaderNo readerNo;
    PROTOCOL_INBOUND_RECORD(StartReaderInfoCap)
};

struct SubmarineBackReaderCap : IInboundData {
    ConfigureID ID;
    SelfHostNo selfHostNo;
    SelfReaderNo selfReaderNo;
    protocol::FollowReaderList FollowReaderList;
    PROTOCOL_INBOUND_RECORD(SubmarineBackReaderCap)
};

struct ClearCardRecordCap : IInboundData {
    ClearAllCard clearAllCard;
    // Type and member names differ here, so no protocol:: qualifier is needed.
    ClearCardList CardList;
    ClearEmployeeNoList EmployeeNoList;
    PROTOCOL_INBOUND_RECORD(ClearCardRecordCap)
};

}  // namespace protocol
