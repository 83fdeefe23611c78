/*
 * Holds a batch of events from one device as inbound records. DeviceEventSync gives the device,
 * the time span and four lists, one per event kind, and an element of the ID-card list contains a
 * further record for the card itself. The kinds repeat their common fields instead of sharing a
 * base for them, so a change to a field such as serialNo has to be made in each kind. A record is
 * defined before the one that holds it. DeviceEventStart and EssCallBack stand apart from the
 * batch.
 */
#pragma once
// A batch of the events one device recorded in a time span, with its ID-card, QR-code and temperature
// events; the state of such a synchronisation; and the ESS callback file record.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One synchronised device event. "mask" goes out twice (also as "Mask").
struct EventSyncInfo : IInboundData {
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
    int internetAccess = 0;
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
    int attendanceStatus = 0;
    int statusValue = 0;
    // mask and helmet start at 1 where the other integers of this record start at 0, so a freshly
    // made record differs from one that was set to 0.
    int mask = 1;
    int helmet = 1;
    std::string picture;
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
    std::string RecordUrl;
    PROTOCOL_INBOUND_RECORD(EventSyncInfo)
};

// The identity card read with an ID-card event ("sex" is a text here).
struct IDCardInfo : IInboundData {
    std::string name_;  // "name"
    std::string sex;
    std::string birth;
    std::string addr;
    std::string IDCardNo;
    std::string issuingAuthority;
    std::string startDate;
    std::string endDate;
    int nation = 0;
    // A flag of its own beside endDate; nothing in the record makes the two agree.
    bool isLongTermEffective = false;
    PROTOCOL_INBOUND_RECORD(IDCardInfo)
};

// mask and helmet are texts in this record and in the QR-code and temperature records but integers
// in EventSyncInfo, so they cannot be copied or compared across without conversion.
struct IDCardInfoEvent : IInboundData {
    std::string deviceName;
    int majorEventType = 0;
    int subEventType = 0;
    std::string inductiveEventType;
    std::string netUser;
    std::string remoteHostAddr;
    int cardType = 0;
    int cardReaderNo = 0;
    int doorNo = 0;
    int deviceNo = 0;
    int serialNo = 0;
    bool currentEvent = false;
    std::string QRCodeInfo;
    std::string thermometryUnit;
    // The unit is in the separate text thermometryUnit, so a value such as 37.5 has to be passed
    // on together with that member.
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    bool remoteCheck = false;
    std::string mask;
    int frontSerialNo = 0;
    // The type is written with protocol:: because the member has the type's own name; unqualified,
    // that name would change its meaning within the class, which C++ does not allow.
    protocol::IDCardInfo IDCardInfo;
    std::string capturePicUrl;
    std::string IDCardPic;
    std::string visibleLightPicUrl;
    std::string thermalPicUrl;
    std::string helmet;
    std::string dateTime;
    PROTOCOL_INBOUND_RECORD(IDCardInfoEvent)
};

struct QRCodeEventInfo : IInboundData {
    std::string deviceName;
    int serialNo = 0;
    std::string QRCodeInfo;
    std::string thermometryUnit;
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    std::string mask;
    std::string visibleLightPicData;
    std::string thermalPicData;
    std::string helmet;
    std::string dateTime;
    PROTOCOL_INBOUND_RECORD(QRCodeEventInfo)
};

// Has the members of QRCodeEventInfo except that capturePicData takes the place of QRCodeInfo.
struct TemperatureInfo : IInboundData {
    std::string deviceName;
    int serialNo = 0;
    std::string thermometryUnit;
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    std::string mask;
    std::string capturePicData;
    std::string visibleLightPicData;
    std::string thermalPicData;
    std::string helmet;
    std::string dateTime;
    PROTOCOL_INBOUND_RECORD(TemperatureInfo)
};

// Events of different kinds are in separate lists, so their order relative to one another has to
// be rebuilt from their times: time in EventSyncInfo, dateTime in the other three.
struct DeviceEventSync : IInboundData {
    std::string deviceGuid;
    std::string startTime;
    std::string endTime;
    int syncFlag = 0;
    std::vector<EventSyncInfo> eventSyncInfoList;
    std::vector<IDCardInfoEvent> iDCardInfoList;
    std::vector<QRCodeEventInfo> qRCodeInfoList;
    std::vector<TemperatureInfo> temperatureInfoList;
    PROTOCOL_INBOUND_RECORD(DeviceEventSync)
};

struct DeviceEventStart : IInboundData {
    std::string startTime;
    std::string endTime;
    bool state = false;
    PROTOCOL_INBOUND_RECORD(DeviceEventStart)
};

struct EssCallBack : IInboundData {
    std::string fileName;
    std::string fileBuf;
    std::string url;
    int fileLen = 0;  // not compared with the length of fileBuf
    PROTOCOL_INBOUND_RECORD(EssCallBack)
};

}  // namespace protocol
