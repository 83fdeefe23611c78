#pragma once
// A device's access-control events: the event record, the search result that collects events, the
// search conditions, and the event search capability.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One access-control event as a device reports it.
struct Info : IInboundData {
    int major = 0;
    int minor = 0;
    std::string time;
    std::string netUser;
    std::string remoteHostAddr;
    std::string cardNo;
    int cardType = 0;
    int whiteListNo = 0;
    int reportChannel = 0;
    int cardReaderKind = 0;
    int cardReaderNo = 0;
    int doorNo = 0;
    int verifyNo = 0;
    int alarmInNo = 0;
    int alarmOutNo = 0;
    int caseSensorNo = 0;
    int rS485No = 0;
    int multiCardGroupNo = 0;
    int accessChannel = 0;
    int deviceNo = 0;
    int distractControlNo = 0;
    std::string employeeNoString;
    int localControllerID = 0;
    int internetAccess = 0;
    int type = 0;
    std::string mACAddr;
    int swipeCardType = 0;
    int serialNo = 0;
    int channelControllerID = 0;
    int channelControllerLampID = 0;
    int channelControllerIRAdaptorID = 0;
    int channelControllerIREmitterID = 0;
    std::string userType;  // not recorded in presentKeys
    std::string currentVerifyMode;
    std::string filename;
    std::string picture;
    int attendanceStatus = 0;
    int statusValue = 0;
    int mask = 0;
    int thermometryUnit = 0;
    int isAbnomalTemperature = 0;
    float faceTemp = 0.0f;
    float fX = 0.0f;
    float fY = 0.0f;
    std::string pictureQRCodeInfo;
    std::string pictureVisibleLightData;
    std::string pictureThermalData;
    std::string recordStartTime;
    std::string recordEndTime;
    std::string recordStatus;
    PROTOCOL_INBOUND_RECORD(Info)
};

// The result of an event search (root key "AcsEvent", shared with the event capability).
struct AcsEventSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<Info> infoList;
    PROTOCOL_INBOUND_RECORD(AcsEventSearch)
};

// The ranges a device accepts in an event search condition (root key "AcsEventCond").
struct AcsEventCondCap : IInboundData {
    SearchID searchID;
    SearchResultPosition searchResultPosition;
    MaxResultsCapPer maxResults;
    StartTime startTime;
    EndTime endTime;
    CardNo cardNo;
    NameRange name_;
    std::string picEnable;
    BeginSerialNo beginSerialNo;
    EndSerialNo endSerialNo;
    EmployeeNoString employeeNoString;
    PROTOCOL_INBOUND_RECORD(AcsEventCondCap)
};

// The event capability (root key "AcsEvent", shared with the search result).
struct AcsEvent : IInboundData {
    AcsEventCondCap acsEventCond;
    PROTOCOL_INBOUND_RECORD(AcsEvent)
};

struct AcsEventData : IInboundData {
    AcsEvent acsEvent;
    PROTOCOL_INBOUND_RECORD(AcsEventData)
};

// An event search; the paging keys are not recorded in presentKeys.
struct AcsEventCond : IInboundData {
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    int major = 0;
    int minor = 0;
    std::string startTime;
    std::string endTime;
    std::string cardNo;
    std::string name_;
    bool picEnable = false;
    int beginSerialNo = 0;
    int endSerialNo = 0;
    std::string employeeNoString;
    PROTOCOL_INBOUND_RECORD(AcsEventCond)
};

struct FaceTemperatureEventCond : IInboundData {
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(FaceTemperatureEventCond)
};

struct QRCodeEventCond : IInboundData {
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(QRCodeEventCond)
};

struct IDCardInfoEventCond : IInboundData {
    std::string searchID;
    int searchResultPosition = 0;
    int maxResults = 0;
    int majorEventType = 0;
    int subEventType = 0;
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(IDCardInfoEventCond)
};

}  // namespace protocol
