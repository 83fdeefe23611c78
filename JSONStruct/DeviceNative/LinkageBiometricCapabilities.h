/*
 * Defines the structs that hold the event-linkage, face, fingerprint and SMS capabilities. Parts
 * come before the records that contain them, so Event and the two reader records precede
 * EventLinkage, and PhoneLinkageDoor precedes SMS. Single parts are value members and exist even
 * when nothing has filled them, while repeated parts are vectors that start empty. Types not
 * defined here are leaf types from the included headers, and several are shared between records.
 */
#pragma once
// Event linkage, face, fingerprint and SMS door-linkage capabilities of a device.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One event a device knows, with its sub-events.
struct Event : IInboundData {
    std::string index;
    std::string mainEventName;
    std::vector<std::string> subEventNameList;
    PROTOCOL_INBOUND_RECORD(Event)
};

// The alarm-output ranges of one card reader (root key "ReaderAlarmout").
struct ReaderAlarmOutCapJson : IInboundData {
    // Text, so a reader's number has to be converted before it is compared with an int id such as
    // the one in FingerStatus.
    std::string readerID;
    AlarmOutCapJson alarmOut;
    AlarmOutCloseCapJson alarmOutClose;
    PROTOCOL_INBOUND_RECORD(ReaderAlarmOutCapJson)
};

// Root key "readerCapturePic".
struct ReaderCapturePicCapJson : IInboundData {
    // All three start at 0, so the value alone does not tell an absent key from a zero that was
    // sent.
    int size = 0;
    int min = 0;
    int max = 0;
    PROTOCOL_INBOUND_RECORD(ReaderCapturePicCapJson)
};

struct EventLinkage : IInboundData {
    std::string maxEventNum;
    SupportMode supportMode;
    IsSupportMainDevBuzzer isSupportMainDevBuzzer;
    IsSupportReaderBuzzer isSupportReaderBuzzer;
    IsSupportCapture isSupportCapture;
    IsSupportAlarmOut isSupportAlarmOut;
    IsSupportDoor isSupportDoor;
    IsSupportRecordVideo isSupportRecordVideo;
    IsSupportAlarmOutClose isSupportAlarmOutClose;
    IsSupportAlarmInSetup isSupportAlarmInSetup;
    IsSupportAlarmInClose isSupportAlarmInClose;
    IsSupportMainDevStopBuzzer isSupportMainDevStopBuzzer;
    IsSupportReaderStopBuzzer isSupportReaderStopBuzzer;
    AudioDisplayMode audioDisplayMode;
    AudioDisplayID audioDisplayID;
    // The isNotSupport members are plain text, unlike the isSupport ones above, which have leaf
    // types. They start empty, so code that reads them must allow for an empty string and cannot
    // test them as a bool.
    std::string isNotSupportOpenDoor;
    std::string isNotSupportCloseDoor;
    std::string isNotSupportNormalOpen;
    std::string isNotSupportNormalClose;
    std::string isNotSupportAlarmout;
    std::string isNotSupportCapturePic;
    std::string isNotSupportMainDevBuzzer;
    std::string isNotSupportReaderBuzzer;
    std::string purePwdVerifyEnable;
    std::vector<Event> eventList;  // written last
    // A record of three ints defined above, whereas readerCapturePicOpt below has the separate
    // leaf type ReaderCapturePic.
    ReaderCapturePicCapJson readerCapturePic;
    ReaderCapturePic readerCapturePicOpt;
    ReaderAlarmOutIDCap readerAlarmout;
    // An entry is identified by its own readerID, not by its position, and the vector does not
    // enforce that the ids differ.
    std::vector<ReaderAlarmOutCapJson> readerAlarmoutList;
    PROTOCOL_INBOUND_RECORD(EventLinkage)
};

struct FaceParam : IInboundData {
    // Enable is also the type of this member in FingerPrint and SMS, so changing it for faces
    // changes those capabilities too.
    Enable enable;
    CardNo cardNo;
    FaceLen faceLen;
    EnableCardReader enableCardReader;
    FaceID faceID;
    FaceDataType faceDataType;
    PROTOCOL_INBOUND_RECORD(FaceParam)
};

// Describes capturing a face, while FaceParam above covers face parameters tied to a card; the two
// have no member in common.
struct CaptureFace : IInboundData {
    IsSupportFaceTemplate1 isSupportFaceTemplate1;
    IsSupportFaceTemplate2 isSupportFaceTemplate2;
    IsSupportFacePic isSupportFacePic;
    FaceQuality faceQuality;
    CaptureProgress captureProgress;
    PROTOCOL_INBOUND_RECORD(CaptureFace)
};

struct FingerPrint : IInboundData {
    Enable enable;
    CardNo cardNo;
    FingerPrintLen fingerPrintLen;
    EnableCardReader enableCardReader;  // key "EnableCardReader"
    FingerType fingerType;
    FingerPrintID fingerPrintID;
    CallbackMode callbackMode;
    RecvStatus recvStatus;
    // EmployeeNoCap is a different type from the EmployeeNoCapa used for employeeNo in
    // FingerPrintCfgCap, though the names are one letter apart.
    EmployeeNoCap employeeNo;
    LeaderFP leaderFP;
    // Text here, but a bool in FingerPrintCfgCap under the same key, so the two cannot be assigned
    // to each other directly.
    std::string isSupportFingerCover;
    PROTOCOL_INBOUND_RECORD(FingerPrint)
};

struct CaptureFingerPrint : IInboundData {
    PictureType pictureType;
    FingerNo fingerNo;
    IsSupportFingerData isSupportFingerData;
    IsSupportFingerPicture isSupportFingerPicture;
    FingerPrintQuality fingerPrintQuality;
    PROTOCOL_INBOUND_RECORD(CaptureFingerPrint)
};

// The six rights are separate members, so normalOpenRight does not follow from openRight and has
// to be filled by itself.
struct PhoneLinkageDoor : IInboundData {
    OpenRight openRight;
    CloseRight closeRight;
    NormalOpenRight normalOpenRight;
    NormalCloseRight normalCloseRight;
    ArmRight armRight;
    DisarmRight disarmRight;
    PROTOCOL_INBOUND_RECORD(PhoneLinkageDoor)
};

struct SMS : IInboundData {
    Enable enable;
    ::protocol::PhoneLinkageDoor phoneLinkageDoor;
    // Belongs to the SMS capability as a whole and not to the door rights nested beside it.
    WhiteListNum whiteListNum;
    PROTOCOL_INBOUND_RECORD(SMS)
};

}  // namespace protocol
