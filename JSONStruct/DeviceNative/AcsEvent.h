#pragma once
// A device's access-control events: one event as the device reports it, and the result of an event
// search that gathers them.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One access-control event. "userType" is read but not recorded; "fX" and "fY" are written before
// "FaceTemp".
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
    int RS485No = 0;
    int multiCardGroupNo = 0;
    int accessChannel = 0;
    int deviceNo = 0;
    int distractControlNo = 0;
    std::string employeeNoString;
    int localControllerID = 0;
    int InternetAccess = 0;
    int type = 0;
    std::string MACAddr;
    int swipeCardType = 0;
    int serialNo = 0;
    int channelControllerID = 0;
    int channelControllerLampID = 0;
    int channelControllerIRAdaptorID = 0;
    int channelControllerIREmitterID = 0;
    std::string userType;
    std::string currentVerifyMode;
    std::string filename;
    std::string picture;
    int attendanceStatus = 0;
    int statusValue = 0;
    int Mask = 0;
    int ThermometryUnit = 0;
    int IsAbnomalTemperature = 0;
    float FaceTemp = 0.0f;
    float fX = 0.0f;
    float fY = 0.0f;
    std::string PictureQRCodeInfo;
    std::string PictureVisibleLightData;
    std::string PictureThermalData;
    std::string RecordStartTime;
    std::string RecordEndTime;
    std::string RecordStatus;
    PROTOCOL_INBOUND_RECORD(Info)
};

// The result of an event search.
struct AcsEventSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<Info> InfoList;
    PROTOCOL_INBOUND_RECORD(AcsEventSearch)
};

}  // namespace protocol
