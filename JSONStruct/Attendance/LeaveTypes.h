/*
 * Plain data holders for leave-type requests and replies. Requests derive from IInboundData and
 * replies from IReturnData, and the macro at the end of each struct goes with a schema of the same
 * name in LeaveTypes.cpp. A new member reaches the JSON only once that schema lists it. Nested
 * records are held by value, so an inner struct has to be defined before the wrapper that contains
 * it.
 */
#pragma once
// Leave types: main types holding sub types, their adding, listing and removal.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct VacateMainType : IInboundData {
    std::string mainTypeID;
    // The underscore keeps the member apart from the request's own name() method; the JSON key is
    // still "name".
    std::string name_;
    PROTOCOL_INBOUND_RECORD(VacateMainType)
};

// Since result begins as true here but as false in VacateSubTypeResult, code that reports a
// failure with this record has to set it to false itself.
struct VacateMainTypeResult : IReturnData {
    bool result = true;  // starts true
    std::string mainTypeID;
    int errorCode = 0;
    PROTOCOL_RECORD(VacateMainTypeResult)
};

struct VacateMainTypeResultData : IReturnData {
    VacateMainTypeResult vacateMainTypeResult;
    PROTOCOL_RECORD(VacateMainTypeResultData)
};

struct VacateMain : IReturnData {
    std::string mainTypeID;
    std::string name;
    PROTOCOL_RECORD(VacateMain)
};

struct VacateMainInfo : IReturnData {
    std::vector<VacateMain> vacateMainList;
    PROTOCOL_RECORD(VacateMainInfo)
};

struct VacateMainInfoData : IReturnData {
    VacateMainInfo vacateMainInfo;
    PROTOCOL_RECORD(VacateMainInfoData)
};

// Carries a list of IDs; it starts empty, and nothing here drops duplicates.
struct VacateMainTypeIDInfo : IInboundData {
    std::vector<std::string> mainTypeIDList;
    PROTOCOL_INBOUND_RECORD(VacateMainTypeIDInfo)
};

struct VacateSubTypeInfo : IInboundData {
    std::string mainTypeID;
    std::string subTypeID;
    std::string name_;
    PROTOCOL_INBOUND_RECORD(VacateSubTypeInfo)
};

struct VacateSubTypeResult : IReturnData {
    bool result = false;
    std::string mainTypeID;  // the peer's key ends in a blank
    std::string subTypeID;
    int errorCode = 0;
    PROTOCOL_RECORD(VacateSubTypeResult)
};

struct VacateSubTypeResultData : IReturnData {
    VacateSubTypeResult vacateSubTypeResult;
    PROTOCOL_RECORD(VacateSubTypeResultData)
};

struct VacateSubCondition : IInboundData {
    std::string mainTypeID;
    PROTOCOL_INBOUND_RECORD(VacateSubCondition)
};

struct VacateSub : IReturnData {
    std::string subTypeID;
    std::string name;
    PROTOCOL_RECORD(VacateSub)
};

struct VacateMainContainsVacateSubInfo : IReturnData {
    std::vector<VacateSub> vacateSubList;
    PROTOCOL_RECORD(VacateMainContainsVacateSubInfo)
};

struct VacateMainContainsVacateSubInfoData : IReturnData {
    VacateMainContainsVacateSubInfo vacateMainContainsVacateSubInfo;
    PROTOCOL_RECORD(VacateMainContainsVacateSubInfoData)
};

struct VacateSubDeleteCondition : IInboundData {
    std::vector<std::string> subTypeIDList;
    PROTOCOL_INBOUND_RECORD(VacateSubDeleteCondition)
};

// One entry per sub type in SubTypeResultListData. Its result is an integer, not the bool of
// VacateSubTypeResult, so the two are not interchangeable.
struct SubTypeResult : IReturnData {
    std::string subTypeID;
    std::string name;
    int result = 0;
    PROTOCOL_RECORD(SubTypeResult)
};

struct SubTypeResultListData : IReturnData {
    std::vector<SubTypeResult> subTypeResultList;
    PROTOCOL_RECORD(SubTypeResultListData)
};

struct VacateSubType : IReturnData {
    std::string mainTypeID;
    std::string name;
    PROTOCOL_RECORD(VacateSubType)
};

struct VacateSubTypeData : IReturnData {
    VacateSubType vacateSubType;
    PROTOCOL_RECORD(VacateSubTypeData)
};

}  // namespace protocol
