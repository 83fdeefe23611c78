/*
 * Holds the records that event documents are read into and written from; their keys are bound in
 * the matching source file. IInboundData records pair with a schema that carries a name,
 * IReturnData records with one that has none. Smaller records are embedded by value, so each must
 * be defined above the record holding it, and an embedded part exists with its starting values
 * even when no document supplied it. Search results carry a vector of entries, while a
 * notification carries exactly one event.
 */
#pragma once
// Event documents of the devices' HTTP interface: the access-control event search, the
// access-controller event and its notification, calls and voice-talk events, ID-card events, and the
// QR-code and face-temperature event searches.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"
#include "JSONStruct/DeviceNative/RecordStatus.h"

namespace protocol {

// Has the same members and key table as Korva_RegionCoordinatesRsp and KORVA_RegionCoordinates,
// but is an inbound record. The three are distinct types, so values pass between them member by
// member.
struct Korva_RegionCoordinates : IInboundData {
    int positionX = 0;
    int positionY = 0;
    PROTOCOL_INBOUND_RECORD(Korva_RegionCoordinates)
};

// One entry of an access-control event search.
struct Korva_AcsEventUnit : IInboundData {
    int major = 0;
    int minor = 0;
    // Kept as the text that was read; a search entry has its own time because no envelope
    // surrounds it.
    std::string time;
    std::string netUser;
    std::string remoteHostAddr;
    std::string cardNo;
    int cardType = 0;
    // Bound to the key "name", without the underscore.
    std::string name_;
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
    // A text form keeps leading zeros, so "0012" stays distinct from "12"; this record has no
    // numeric counterpart.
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
    std::string QRCodeInfo;
    std::string thermometryUnit;
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    // Stands at 0,0 until filled, so those coordinates alone do not show that a region was sent.
    Korva_RegionCoordinates RegionCoordinates;
    std::string mask;
    std::string pictureURL;
    std::string filename;
    std::string attendanceStatus;
    std::string label;
    int statusValue = 0;
    std::string helmet;
    std::string visibleLightPicUrl;
    std::string thermalPicUrl;
    std::string appType;
    // A plain flag beside RecordInfo. That member exists whatever the flag says, so test the flag
    // before relying on it.
    bool hasRecord = false;
    Korva_RecordInfo RecordInfo;
    PROTOCOL_INBOUND_RECORD(Korva_AcsEventUnit)
};

// An access-control event search result.
struct Korva_AcsEvent : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    // Both counts are stored values, not derived from InfoList: adding or removing entries in code
    // leaves them as they were, and they must be set separately.
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<Korva_AcsEventUnit> InfoList;
    PROTOCOL_INBOUND_RECORD(Korva_AcsEvent)
};

// The reply form of the coordinates, embedded in the access-controller event.
struct Korva_RegionCoordinatesRsp : IReturnData {
    int positionX = 0;
    int positionY = 0;
    PROTOCOL_RECORD(Korva_RegionCoordinatesRsp)
};

// Four numeric codes, kept as integers without any check of their range; 0 is also the starting
// value.
struct Korva_HealthInfoRsp : IReturnData {
    int healthCode = 0;
    int NADCode = 0;
    int travelCode = 0;
    int vaccineStatus = 0;
    PROTOCOL_RECORD(Korva_HealthInfoRsp)
};

struct Korva_ConcentrationInfo : IReturnData {
    std::string concentrationUnitType;
    // Single precision: 0.15 is stored as roughly 0.150000006, so comparing it with the double
    // 0.15 gives unequal. The temperatures in this header are double.
    float concentrationValue = 0.0f;
    PROTOCOL_RECORD(Korva_ConcentrationInfo)
};

// The concentration is embedded, so it reads as 0 with an empty unit type when only a result was
// supplied.
struct Korva_AlcoholDetection : IReturnData {
    std::string result;
    Korva_ConcentrationInfo concentrationInfo;
    PROTOCOL_RECORD(Korva_AlcoholDetection)
};

// The access-controller event a notification carries.
struct Korva_AccessControllerEventRsp : IReturnData {
    std::string deviceName;
    int majorEventType = 0;
    int subEventType = 0;
    std::string inductiveEventType;
    std::string netUser;
    std::string remoteHostAddr;
    std::string cardNo;
    int cardType = 0;
    std::string name;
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
    // Number and text are separate members with separate keys. Setting one does not update the
    // other, so code that changes the employee has to consider both, and employeeName too.
    int employeeNo = 0;
    std::string employeeNoString;
    std::string employeeName;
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
    bool currentEvent = false;
    std::string QRCodeInfo;
    std::string thermometryUnit;
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    // Uses the reply type, not the inbound one a search entry holds, although the keys are the
    // same.
    Korva_RegionCoordinatesRsp RegionCoordinates;
    bool remoteCheck = false;
    std::string mask;
    int frontSerialNo = 0;
    std::string attendanceStatus;
    int statusValue = 0;
    std::string pictureURL;
    // This and thermalURL go by other key names than the visibleLightPicUrl and thermalPicUrl
    // members of the other event records, so copying between records has to map them explicitly.
    std::string visibleLightURL;
    std::string thermalURL;
    int picturesNumber = 0;
    std::string unlockType;
    std::string classroomId;
    std::string classroomName;
    std::string analysisModule;
    std::string customInfo;
    std::string helmet;
    bool purePwdVerifyEnable = false;
    std::string appType;
    Korva_HealthInfoRsp HealthInfo;
    std::string meetingID;
    bool hasRecord = false;
    Korva_AlcoholDetection alcoholDetectionInfo;
    PROTOCOL_RECORD(Korva_AccessControllerEventRsp)
};

// An access-controller event notification.
struct Korva_AccessControlEventResponse : IReturnData {
    std::string ipAddress;
    std::string ipv6Address;
    int portNo = 0;
    std::string protocol;
    std::string macAddress;
    int channelID = 0;
    // The controller event has no time member of its own, so the envelope's text is the only time
    // in this notification.
    std::string dateTime;
    int activePostCount = 0;
    std::string eventType;
    std::string eventState;
    std::string eventDescription;
    std::string deviceID;
    // Embedded by value: the event part is present even when eventType names something else, and
    // its members then hold starting values.
    Korva_AccessControllerEventRsp AccessControllerEvent;
    // Belongs to the envelope but is written after the event.
    std::string URLCertificationType;
    PROTOCOL_RECORD(Korva_AccessControlEventResponse)
};

// One party of a call: its place, call number and types. It stands in the object of the
// wrapper that holds it.
struct Korva_CallObject final : IJSONStruct, virtual SerializationIgnoreItemFeatures {
    // Numeric parts of the address start at 0, so 0 can mean either a real number or one that was
    // not given.
    int periodNumber = 0;
    int buildingNumber = 0;
    int unitNumber = 0;
    int floorNumber = 0;
    int roomNumber = 0;
    int devIndex = 0;
    std::string communityNumber;
    std::string callNumber;
    std::string unitType;
    std::string personUUID;
    std::string personType;
    std::string industryType;
    std::string callType;
    PROTOCOL_RECORD(Korva_CallObject)
};

// Holds the called party. The member name party exists only in C++; its fields appear directly in
// this record's object.
struct Korva_CallTarget : IInboundData {
    Korva_CallObject party;
    PROTOCOL_INBOUND_RECORD(Korva_CallTarget)
};

// Travels under "target" as well, like the called party.
struct Korva_CallSrc : IInboundData {
    Korva_CallObject party;
    PROTOCOL_INBOUND_RECORD(Korva_CallSrc)
};

// Ties a command and its session to the two parties. Both are embedded, so a signal that names
// only one of them still has a default record for the other.
struct Korva_CallSignal : IInboundData {
    std::string cmdType;
    std::string sessionId;
    Korva_CallSrc src;
    Korva_CallTarget target;
    PROTOCOL_INBOUND_RECORD(Korva_CallSignal)
};

// Repeats the command and parties of a call signal and adds the device's details, the event's
// serial numbers and its pictures.
struct Korva_VoiceTalkEvent : IReturnData {
    std::string deviceName;
    std::string netUser;
    int deviceNo = 0;
    // Distinct from deviceNo, a number, and from deviceID, the member of the surrounding
    // notification; the capital letters matter in the keys as well.
    std::string deviceId;
    std::string remoteHostAddr;
    int talkType = 0;
    std::string cmdType;
    Korva_CallSrc src;
    Korva_CallTarget target;
    int serialNo = 0;
    bool currentEvent = false;
    int frontSerialNo = 0;
    std::string pictureURL;
    int picturesNumber = 0;
    PROTOCOL_RECORD(Korva_VoiceTalkEvent)
};

// A voice-talk event notification.
struct Korva_VoiceTalkEventResponse : IReturnData {
    // The members from here to deviceID are the same envelope that the other two notifications
    // have. The shared head table binds them by name, so they must be named alike in all three.
    std::string ipAddress;
    std::string ipv6Address;
    int portNo = 0;
    std::string protocol;
    std::string macAddress;
    int channelID = 0;
    std::string dateTime;
    int activePostCount = 0;
    std::string eventType;
    std::string eventState;
    std::string eventDescription;
    std::string deviceID;
    Korva_VoiceTalkEvent VoiceTalkEvent;
    PROTOCOL_RECORD(Korva_VoiceTalkEventResponse)
};

// Both measures are integers, so a fraction such as 61.5 cannot be kept.
struct KORVA_PhysicalInfo : IReturnData {
    int weight = 0;
    int height = 0;
    PROTOCOL_RECORD(KORVA_PhysicalInfo)
};

// Repeats the members of Korva_HealthInfoRsp as a separate type for ID-card events; the two share
// one key table and have to change together.
struct KORVA_HealthInfo : IReturnData {
    int healthCode = 0;
    int NADCode = 0;
    int travelCode = 0;
    int vaccineStatus = 0;
    PROTOCOL_RECORD(KORVA_HealthInfo)
};

// The data of an ID card read; "isLongTermEffective" is looked up last and written after "nation".
struct KORVA_IDCardInfo : IReturnData {
    std::string name;
    std::string sex;
    std::string birth;
    std::string addr;
    std::string IDCardNo;
    std::string issuingAuthority;
    std::string startDate;
    std::string endDate;
    // A number, unlike the text fields around it.
    int nation = 0;
    // Independent of endDate: nothing in this record clears or sets one from the other, so code
    // that needs the validity period has to look at both.
    bool isLongTermEffective = false;
    std::string passNo;
    // An integer keeps no leading zeros, unlike the card and passport numbers held as text.
    int issueNumber = 0;
    std::string permanentResidenceCardNo;
    std::string nationalityOrAreaCode;
    std::string passportNum;
    std::string englishName;
    std::string pastVersion;
    PROTOCOL_RECORD(KORVA_IDCardInfo)
};

// The ID-card event's own coordinate type, with the same two keys as the other coordinate records.
struct KORVA_RegionCoordinates : IReturnData {
    int positionX = 0;
    int positionY = 0;
    PROTOCOL_RECORD(KORVA_RegionCoordinates)
};

// One ID-card event.
struct KORVA_IDCardInfoEvent : IReturnData {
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
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    KORVA_RegionCoordinates RegionCoordinates;
    bool remoteCheck = false;
    std::string mask;
    int frontSerialNo = 0;
    // The card's data sits one level down, so the holder's name is IDCardInfo.name and not a
    // member of the event.
    KORVA_IDCardInfo IDCardInfo;
    std::string capturePicUrl;
    std::string IDCardPic;
    std::string visibleLightPicUrl;
    std::string thermalPicUrl;
    std::string helmet;
    // Each event has its own time, which a search result needs since its entries share no
    // envelope. In a notification, the envelope has a dateTime too, and the two are separate
    // values.
    std::string dateTime;
    KORVA_HealthInfo HealthInfo;
    KORVA_PhysicalInfo PhysicalInfo;
    PROTOCOL_RECORD(KORVA_IDCardInfoEvent)
};

// A search result of ID-card events.
struct KORVA_IDCardInfoEvents : IReturnData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    // Holds whole events, with the card, health and physical data embedded in each, so copying a
    // result copies all of them.
    std::vector<KORVA_IDCardInfoEvent> InfoList;
    PROTOCOL_RECORD(KORVA_IDCardInfoEvents)
};

// Outer object of a search reply. Its member is the list-carrying record, named in the plural as a
// type but keyed in the singular.
struct KORVA_IDCardInfoEventData : IReturnData {
    KORVA_IDCardInfoEvents IDCardInfoEvent;
    PROTOCOL_RECORD(KORVA_IDCardInfoEventData)
};

// An ID-card event notification.
struct KORVA_IDCardInforEventRsp : IReturnData {
    std::string ipAddress;
    std::string ipv6Address;
    int portNo = 0;
    std::string protocol;
    std::string macAddress;
    int channelID = 0;
    std::string dateTime;
    int activePostCount = 0;
    std::string eventType;
    std::string eventState;
    std::string eventDescription;
    std::string deviceID;
    // A single event, unlike the member of the same name in KORVA_IDCardInfoEventData, which is a
    // search result. Mixing up the two types is caught by the compiler, but mixing up the
    // documents is not.
    KORVA_IDCardInfoEvent IDCardInfoEvent;
    PROTOCOL_RECORD(KORVA_IDCardInforEventRsp)
};

// One entry of a QR-code search. It has no region coordinates and no event type, so it cannot take
// the capture keys the larger events share.
struct KORVA_QRCodeEventInfo : IReturnData {
    std::string deviceName;
    int serialNo = 0;
    std::string QRCodeInfo;
    std::string thermometryUnit;
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    std::string mask;
    std::string visibleLightPicUrl;
    std::string thermalPicUrl;
    std::string helmet;
    std::string dateTime;
    PROTOCOL_RECORD(KORVA_QRCodeEventInfo)
};

// Same four search members as the other results; the shared table binds them by name, so they must
// keep these names.
struct KORVA_QRCodeEvent : IReturnData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<KORVA_QRCodeEventInfo> InfoList;
    PROTOCOL_RECORD(KORVA_QRCodeEvent)
};

// The extra level mirrors the document, in which the result sits under its own key.
struct KORVA_QRCodeEventData : IReturnData {
    KORVA_QRCodeEvent QRCodeEvent;
    PROTOCOL_RECORD(KORVA_QRCodeEventData)
};

// One entry of a face-temperature search: a measurement, its pictures and its time, with no card
// or employee data.
struct KORVA_TemperatureInfo : IReturnData {
    std::string deviceName;
    int serialNo = 0;
    std::string thermometryUnit;
    double currTemperature = 0.0;
    bool isAbnomalTemperature = false;
    std::string mask;
    std::string capturePicUrl;
    std::string visibleLightPicUrl;
    std::string thermalPicUrl;
    std::string helmet;
    std::string dateTime;
    PROTOCOL_RECORD(KORVA_TemperatureInfo)
};

// As in the other search results, the counts are independent of the size of InfoList.
struct KORVA_FaceTemperatureEvent : IReturnData {
    std::string searchID;
    std::string responseStatusStrg;
    int numOfMatches = 0;
    int totalMatches = 0;
    std::vector<KORVA_TemperatureInfo> InfoList;
    PROTOCOL_RECORD(KORVA_FaceTemperatureEvent)
};

// Entries are reached through two levels, as FaceTemperatureEvent.InfoList.
struct KORVA_FaceTemperatureEventData : IReturnData {
    KORVA_FaceTemperatureEvent FaceTemperatureEvent;
    PROTOCOL_RECORD(KORVA_FaceTemperatureEventData)
};

}  // namespace protocol
