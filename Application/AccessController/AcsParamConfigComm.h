/*
 * Declares calls that each move one settings or capability record between the caller and a device
 * picked by deviceGuid. Everything is static and the class holds no data, so the type itself keeps
 * nothing between calls. Getters fill a record the caller owns, setters take one, and both answer
 * with a bool. A setter has no argument that picks out a field, so a caller changing one value can
 * read the record with the matching getter, edit it and hand the whole of it back.
 */
#pragma once
// Parameters and capabilities of an access-control device: host, face and fingerprint recognition
// modes, doors, card readers, alarm inputs and outputs, channel controllers, NFC and RF cards.
#include <string>

#include "JSONStruct/AccessControlParameters/DeviceDocuments.h"
#include "JSONStruct/DeviceNative/CapabilityRecords.h"
#include "JSONStruct/DeviceNative/DoorPlanCapabilities.h"
#include "JSONStruct/DeviceNative/ValueLeaves.h"

namespace svcbridge {

// Doors, readers, alarm lines and controllers are picked by a plain int after the GUID. The
// compiler cannot tell a door number from a reader number, so the record type is the only check
// that the right call was chosen.
class AcsParamConfig {
public:
    // The GUID comes by value here and in the face and fingerprint calls, so each call gets a
    // string of its own; the other calls take it by const reference.
    static bool getQRCodeEncryptionCap(protocol::VisitorEventConfirmCap& out, std::string deviceGuid);
    static bool getAcsHostAbilityRequest(protocol::AcsHostCfg& out, const std::string& deviceGuid);
    static bool getFaceCardReaderAbilityRequest(protocol::CardReaderNo& out, std::string deviceGuid);
    static bool getAcsDoorAbilityRequest(protocol::DoorCap& out, const std::string& deviceGuid, int doorNo);
    static bool getCardReaderAbilityRequest(protocol::CardReaderCfg& out, const std::string& deviceGuid,
                                            int cardReaderNo);
    // Takes the same arguments as getCardReaderAbilityRequest, so swapping the two still compiles;
    // choose between them on purpose.
    static bool getCardReaderAbility(protocol::CardReaderCfg& out, const std::string& deviceGuid, int cardReaderNo);
    static bool getFaceReModeAbilityRequest(protocol::FaceRecognizeModeAbility& out, std::string deviceGuid);
    static bool getFaceReModeParamRequest(protocol::FaceRecognizeMode& out, std::string deviceGuid);
    // Same arguments and record type as getFaceReModeParamRequest; a mix-up between the two gives
    // no compile error.
    static bool getFaceReModeParamRequestINTERNAL(protocol::FaceRecognizeMode& out, std::string deviceGuid);
    static bool setFaceReModeParamRequest(const protocol::FaceRecognizeMode& in, std::string deviceGuid);
    static bool getAcsHostParamRequest(protocol::AcsHostParamCfg& out, const std::string& deviceGuid);
    static bool setAcsHostParamRequest(const protocol::AcsHostParamCfg& in, const std::string& deviceGuid);
    // No getter in this class returns this record type, so the caller has to build the record
    // itself instead of editing one it has read.
    static bool setAcsHostCollectionResultAcknowledgmentRequest(
        const protocol::AcsHostCollectionResultAcknowledgmentCfg& in, const std::string& deviceGuid);
    // Reads the door's document, then deciphers its three credential texts through the encryption
    // object; when that fails ("AESDecryption failed!"), the record keeps the enciphered texts.
    static bool getAcsDoorParamRequest(protocol::AcsDoorParamCfg& out, const std::string& deviceGuid, int doorNo);
    // Enciphers the credential texts of its own copy first; nothing is sent when that fails
    // ("AESEncryption failed!").
    static bool setAcsDoorParamRequest(protocol::AcsDoorParamCfg in, const std::string& deviceGuid, int doorNo);
    static bool getCardReaderParamRequest(protocol::AcsCardReaderParamCfg& out, const std::string& deviceGuid,
                                          int cardReaderNo);
    // Fills the same record type as getCardReaderParamRequest, so what either getter returns fits
    // both reader setters below.
    static bool getCardReaderParam(protocol::AcsCardReaderParamCfg& out, const std::string& deviceGuid,
                                   int cardReaderNo);
    static bool setCardReaderParamRequest(const protocol::AcsCardReaderParamCfg& in, const std::string& deviceGuid,
                                          int cardReaderNo);
    static bool setCardReaderParam(const protocol::AcsCardReaderParamCfg& in, const std::string& deviceGuid,
                                   int cardReaderNo);
    // Capabilities and settings of an alarm output are separate record types: this one is for
    // reading, and setAcsAlarmOutParamRequest takes an AcsAlarmOutParamCfg.
    static bool getAcsAlarmOutAbilityRequest(protocol::AlarmOutAbilityCfg& out, const std::string& deviceGuid,
                                             int alarmOutNo);
    static bool getAcsAlarmOutParamRequest(protocol::AcsAlarmOutParamCfg& out, const std::string& deviceGuid,
                                           int alarmOutNo);
    static bool setAcsAlarmOutParamRequest(const protocol::AcsAlarmOutParamCfg& in, const std::string& deviceGuid,
                                           int alarmOutNo);
    static bool getAcsAlarmInAbilityRequest(protocol::AlarmInAbilityCfg& out, const std::string& deviceGuid,
                                            int alarmInNo);
    static bool getAcsAlarmInParamRequest(protocol::AcsAlarmInParamCfg& out, const std::string& deviceGuid,
                                          int alarmInNo);
    static bool setAcsAlarmInParamRequest(const protocol::AcsAlarmInParamCfg& in, const std::string& deviceGuid,
                                          int alarmInNo);
    // Follows the alarm pattern: one ability getter, then a settings getter and setter that share
    // a record type and take the same controllerNo.
    static bool getAcsChannelControlAbilityRequest(protocol::ChannelControllerAbilityCfg& out,
                                                   const std::string& deviceGuid, int controllerNo);
    static bool getAcsChannelControlParamRequest(protocol::AcsChannelControllerParamCfg& out,
                                                 const std::string& deviceGuid, int controllerNo);
    static bool setAcsChannelControlParamRequest(const protocol::AcsChannelControllerParamCfg& in,
                                                 const std::string& deviceGuid, int controllerNo);
    // The NFC and RF card calls take no item number; the GUID alone addresses these settings.
    static bool getNFCAbilityRequest(protocol::NFCCfgCap& out, const std::string& deviceGuid);
    static bool getNFCConfigRequest(protocol::NFCCfg& out, const std::string& deviceGuid);
    static bool setNFCConfigRequest(const protocol::NFCCfg& in, const std::string& deviceGuid);
    static bool getRFCardAbilityRequest(protocol::RFCardCfgCap& out, const std::string& deviceGuid);
    static bool getRFCardConfigRequest(protocol::RFCardCfgData& out, const std::string& deviceGuid);
    static bool setRFCardConfigRequest(const protocol::RFCardCfgData& in, const std::string& deviceGuid);
    static bool getFPRecognitionModeCap(protocol::Korva_RecognitionModeCap& out, std::string deviceGuid);
    static bool getFPRecognitionMode(protocol::FPRecognitionModeCfg& out, std::string deviceGuid);
    // Matches getFPRecognitionMode in everything but the name, so the compiler will not notice one
    // used for the other.
    static bool getFPRecognitionModeInter(protocol::FPRecognitionModeCfg& out, std::string deviceGuid);
    // Does not change the record.
    static bool setFPRecognitionMode(protocol::FPRecognitionModeCfg& in, std::string deviceGuid);
};

}  // namespace svcbridge
