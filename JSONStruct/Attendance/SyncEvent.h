/*
 * Models one device event as a tree of inbound records rooted in DeviceSyncEventReq. The root
 * pairs the event content with a priority and a camera list; the content embeds host details and
 * access-control details, and the latter embed the identity-card details. Nesting is by value, so
 * each inner type has to be defined before the record that holds it, and a default-constructed
 * request is already a full tree of zeros and empty texts.
 */
#pragma once
// A device event handed to the attendance component to be synchronised, with its host, access-control
// and identity-card details.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct SyncEventHostRelatedInfo : IInboundData {
    int cidCode = 0;
    int cidEventType = 0;
    int zoneNo = 0;
    std::string zoneName;
    int subsystemNo = 0;
    std::string subsystemName;
    std::string userName;
    int userType = 0;
    PROTOCOL_INBOUND_RECORD(SyncEventHostRelatedInfo)
};

struct SyncEventIdCardInfo : IInboundData {
    std::string guid;
    std::string name_;
    std::string birth;
    std::string address;
    std::string idNum;
    std::string issuingAuthority;
    std::string startDate;
    std::string endDate;
    int sex = 0;
    int nation = 0;
    int termOfValidity = 0;
    PROTOCOL_INBOUND_RECORD(SyncEventIdCardInfo)
};

struct SyncAccessControlRelatedInfo : IInboundData {
    std::string cardNo;
    std::string jobNumber;
    std::string peopleGuid;
    std::string peopleName;
    std::string orgnizationGuid;
    std::string orgnizationName;
    std::string cardReaderGuid;
    std::string cardReaderName;
    std::string doorGuid;
    std::string doorName;
    int direction = 0;
    int attendanceStatus = 0;
    int statusValue = 0;
    int eventType = 0;
    // Text, while temperatureOver and temperatureUnit are numbers, so code that compares readings
    // has to convert this value first.
    std::string temperatureValue;
    int temperatureOver = 0;
    int temperatureUnit = 0;
    std::string customName;
    SyncEventIdCardInfo syncEventIdCardInfo;
    PROTOCOL_INBOUND_RECORD(SyncAccessControlRelatedInfo)
};

struct SyncEventContentInfo : IInboundData {
    std::string guid;
    int alarmState = 0;
    // Separate from the eventType inside syncAccessControlRelatedInfo; setting one leaves the
    // other at 0.
    int eventType = 0;
    // The two times differ in type, occurTime as text and receiveTime as a number, so they cannot
    // be compared without a conversion.
    std::string occurTime;
    int receiveTime = 0;
    std::string detail;
    std::string objectGuid;
    int objectType = 0;
    std::string objectName;
    std::string deviceGuid;
    int deviceCategory = 0;
    std::string deviceName;
    std::string hddName;
    std::vector<std::string> imageGuidList;
    std::string custom;
    std::string custom2;
    SyncEventHostRelatedInfo syncEventHostRelatedInfo;
    SyncAccessControlRelatedInfo syncAccessControlRelatedInfo;
    PROTOCOL_INBOUND_RECORD(SyncEventContentInfo)
};

struct SyncEventConfigInfo : IInboundData {
    int priority = 0;
    std::vector<std::string> cameraGuidList;
    PROTOCOL_INBOUND_RECORD(SyncEventConfigInfo)
};

struct DeviceSyncEventReq : IInboundData {
    SyncEventContentInfo syncEventContentInfo;
    SyncEventConfigInfo syncEventConfigInfo;
    PROTOCOL_INBOUND_RECORD(DeviceSyncEventReq)
};

}  // namespace protocol
