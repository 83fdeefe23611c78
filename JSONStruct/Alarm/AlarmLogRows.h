/*
 * Defines the data of one alarm-log row as four return records. Common holds what describes an
 * alarm of any category, and the other three add the fields of one category each. AlarmLogData
 * combines them by value, so a row is filled by assigning into its parts, and a part left alone
 * keeps the initial values given here.
 */
#pragma once
// One alarm-log row: the fields every alarm shares and those of the access-control, unlocking and
// alarm-host categories (each category is one object, despite its name).
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Common : IReturnData {
    int id = 0;
    std::string guid;
    int eventType = 0;
    std::string occurTime;
    std::string devName;
    std::string devGUID;
    int deviceCategory = 0;
    std::string groupName;
    std::string objectName;
    int objectType = 0;
    std::string objectGUID;
    std::string relatedChannelName;
    std::string relatedHDDNames;
    std::string picUrl;
    int alarmLevel = 0;
    std::string detailInfo;
    bool isPoressed = false;
    // A text, unlike the numeric mask below it, so an unset value is an empty string and can be
    // told from a reading of "0".
    std::string temperatureValue;
    int mask = 0;
    std::string targetRegion;
    std::string QIRAData;
    std::string AlarmNickName;
    std::string SubObjectID;
    PROTOCOL_RECORD(Common)
};

struct AccessLogList : IReturnData {
    std::string operationName;
    std::string cardHolderName;
    std::string cardType;
    std::string cardNo;
    std::string jobNo;
    std::string cardHolderGuid;
    std::string idCardHolderGuid;
    int iDirection = 0;
    std::string mac;
    std::string swipeCardType;
    int iCardReaderType = 0;
    // Starts at -1 where the other integers of this record start at 0, so a type nobody filled in
    // can be told from type 0.
    int iEventType = -1;
    int iCurrentVerifyMode = 0;
    int iMask = 0;
    int iHelmet = 0;
    int CaseID = 0;
    int AlarmInID = 0;
    int AlarmOutID = 0;
    std::string TemperatureValue;
    int TemperatureUint = 0;
    float FaceX = 0.0f;
    float FaceY = 0.0f;
    int TemOver = 0;
    std::string qRCodeInfo;
    std::string visiData;
    std::string thermalData;
    bool hasRecord = false;
    int serialNo = 0;
    PROTOCOL_RECORD(AccessLogList)
};

struct UnlockingLogList : IReturnData {
    int unlockType = 0;
    int deviceType = 0;
    std::string controlInfo;
    int clearFlag = 0;
    std::string lockName;
    std::string peopleId;
    std::string peopleGuid;
    std::string eventSource;
    std::string eventSourceGuid;
    PROTOCOL_RECORD(UnlockingLogList)
};

struct AlarmHostLogList : IReturnData {
    std::string cidCode;
    int userType = 0;
    std::string userName;
    std::string paritition;
    std::string zone;
    int cidEventType = 0;
    PROTOCOL_RECORD(AlarmHostLogList)
};

}  // namespace protocol
