/*
 * Reads and writes device parameters by passing numbered commands through to the device named by a
 * GUID. Most calls go through readDocument or writeDocument, which differ in whether a document
 * comes back or goes out; settings that exist several times on a device add a condition holding
 * the item's number. Calls whose document has no root key build the pass-through directly. Door
 * parameters take an extra step, since their three passwords are deciphered after reading and
 * enciphered before writing.
 */
#include "Application/AccessController/AcsParamConfigComm.h"

#include "Application/AccessController/DeviceCommand.h"
#include "Application/DeviceManagement/CredentialCipher.h"
#include "Private/Logging.h"

namespace svcbridge {
namespace {

// The type of out decides how the reply is parsed, so command and record must be changed together;
// the compiler cannot notice a mismatch. An empty condition is the default for settings that
// belong to the device as a whole, and form picks the kind of path, public unless the caller says
// otherwise.
template <class T>
bool readDocument(T& out, const std::string& deviceGuid, int command, const std::string& condition = std::string(),
                  PathForm form = PathForm::Public) {
    return DagPassThrough(deviceGuid, form, dagCommand(command, condition)).fetch(out);
}

// Puts the document under its root key and uses the public path. Writes that need the internal
// path or no root key cannot go through here and call DagPassThrough themselves. The result is
// that of send(), so no reply document reaches the caller.
template <class T>
bool writeDocument(const T& in, const std::string& deviceGuid, int command,
                   const std::string& condition = std::string()) {
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(command, in, condition)).send();
}

}  // namespace

bool AcsParamConfig::getQRCodeEncryptionCap(protocol::VisitorEventConfirmCap& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 248, std::string(), PathForm::Internal);
}
bool AcsParamConfig::getAcsHostAbilityRequest(protocol::AcsHostCfg& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 114);
}
bool AcsParamConfig::getFaceCardReaderAbilityRequest(protocol::CardReaderNo& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 123);
}
// The number becomes the condition of the command, which is how one command serves all doors. It
// is not range-checked here. The readers, alarm outputs, alarm inputs and channel controllers
// below work the same way.
bool AcsParamConfig::getAcsDoorAbilityRequest(protocol::DoorCap& out, const std::string& deviceGuid, int doorNo) {
    return readDocument(out, deviceGuid, 103, itemCondition(doorNo));
}
bool AcsParamConfig::getCardReaderAbilityRequest(protocol::CardReaderCfg& out, const std::string& deviceGuid,
                                                 int cardReaderNo) {
    return readDocument(out, deviceGuid, 104, itemCondition(cardReaderNo));
}
// Fills the same record type as getCardReaderAbilityRequest but with command 125 instead of 104,
// so the two are not interchangeable although their signatures match.
bool AcsParamConfig::getCardReaderAbility(protocol::CardReaderCfg& out, const std::string& deviceGuid,
                                          int cardReaderNo) {
    return readDocument(out, deviceGuid, 125, itemCondition(cardReaderNo));
}
bool AcsParamConfig::getFaceReModeAbilityRequest(protocol::FaceRecognizeModeAbility& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 116);
}
bool AcsParamConfig::getFaceReModeParamRequest(protocol::FaceRecognizeMode& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 2215);
}
// Same command and record as getFaceReModeParamRequest; only the path form differs.
bool AcsParamConfig::getFaceReModeParamRequestINTERNAL(protocol::FaceRecognizeMode& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 2215, std::string(), PathForm::Internal);
}
// Read and write numbers do not follow a fixed offset: this mode is read with 2215 and written
// with 4136, while the host parameters below use 2101 and 4101. Look the number up for a new
// command rather than deriving it from its counterpart.
bool AcsParamConfig::setFaceReModeParamRequest(const protocol::FaceRecognizeMode& in, std::string deviceGuid) {
    return writeDocument(in, deviceGuid, 4136);
}
bool AcsParamConfig::getAcsHostParamRequest(protocol::AcsHostParamCfg& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 2101);
}
bool AcsParamConfig::setAcsHostParamRequest(const protocol::AcsHostParamCfg& in, const std::string& deviceGuid) {
    return writeDocument(in, deviceGuid, 4101);
}
// Differs from writeDocument in two ways, the internal path and a document without root key, so it
// cannot be folded into that helper.
bool AcsParamConfig::setAcsHostCollectionResultAcknowledgmentRequest(
    const protocol::AcsHostCollectionResultAcknowledgmentCfg& in, const std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Internal, withoutRoot(4103, in)).send();
}

// The passwords arrive enciphered and are replaced in place by plain text, so keep out away from
// logs. When deciphering fails, out has already been filled by the read; use it only after a true
// result.
bool AcsParamConfig::getAcsDoorParamRequest(protocol::AcsDoorParamCfg& out, const std::string& deviceGuid,
                                            int doorNo) {
    // The read has to succeed first, because deciphering works on the fields it fills.
    if (!readDocument(out, deviceGuid, 2102, itemCondition(doorNo))) return false;
    if (!decipherFields({&out.doorPassword, &out.superPassword, &out.duressPassword})) {
        SB_LOG_ERROR("AESDecryption failed!");
        return false;
    }
    return true;
}

// Taken by value on purpose: enciphering overwrites the three password fields, and this way the
// caller's record keeps its plain text. Passing by reference would leave cipher text there, which
// a second call would encipher again.
bool AcsParamConfig::setAcsDoorParamRequest(protocol::AcsDoorParamCfg in, const std::string& deviceGuid,
                                            int doorNo) {
    // Runs before the write, and a failure returns at once, so no door document is sent when a
    // password could not be enciphered. The list must name the same fields as
    // getAcsDoorParamRequest, or a value written here would not read back.
    if (!encipherFields({&in.doorPassword, &in.superPassword, &in.duressPassword})) {
        SB_LOG_ERROR("AESEncryption failed!");
        return false;
    }
    return writeDocument(in, deviceGuid, 4102, itemCondition(doorNo));
}

bool AcsParamConfig::getCardReaderParamRequest(protocol::AcsCardReaderParamCfg& out, const std::string& deviceGuid,
                                               int cardReaderNo) {
    return readDocument(out, deviceGuid, 2105, itemCondition(cardReaderNo));
}
// Command 2225 pairs with 4147 in setCardReaderParam, and 2105 with 4105 in the two Request forms.
// All four share one record type, so mixing the pairs would compile without a warning.
bool AcsParamConfig::getCardReaderParam(protocol::AcsCardReaderParamCfg& out, const std::string& deviceGuid,
                                        int cardReaderNo) {
    return readDocument(out, deviceGuid, 2225, itemCondition(cardReaderNo));
}
bool AcsParamConfig::setCardReaderParamRequest(const protocol::AcsCardReaderParamCfg& in,
                                               const std::string& deviceGuid, int cardReaderNo) {
    return writeDocument(in, deviceGuid, 4105, itemCondition(cardReaderNo));
}
bool AcsParamConfig::setCardReaderParam(const protocol::AcsCardReaderParamCfg& in, const std::string& deviceGuid,
                                        int cardReaderNo) {
    return writeDocument(in, deviceGuid, 4147, itemCondition(cardReaderNo));
}
bool AcsParamConfig::getAcsAlarmOutAbilityRequest(protocol::AlarmOutAbilityCfg& out, const std::string& deviceGuid,
                                                  int alarmOutNo) {
    return readDocument(out, deviceGuid, 107, itemCondition(alarmOutNo));
}
bool AcsParamConfig::getAcsAlarmOutParamRequest(protocol::AcsAlarmOutParamCfg& out, const std::string& deviceGuid,
                                                int alarmOutNo) {
    return readDocument(out, deviceGuid, 2121, itemCondition(alarmOutNo));
}
bool AcsParamConfig::setAcsAlarmOutParamRequest(const protocol::AcsAlarmOutParamCfg& in,
                                                const std::string& deviceGuid, int alarmOutNo) {
    return writeDocument(in, deviceGuid, 4121, itemCondition(alarmOutNo));
}
bool AcsParamConfig::getAcsAlarmInAbilityRequest(protocol::AlarmInAbilityCfg& out, const std::string& deviceGuid,
                                                 int alarmInNo) {
    return readDocument(out, deviceGuid, 106, itemCondition(alarmInNo));
}
bool AcsParamConfig::getAcsAlarmInParamRequest(protocol::AcsAlarmInParamCfg& out, const std::string& deviceGuid,
                                               int alarmInNo) {
    return readDocument(out, deviceGuid, 2120, itemCondition(alarmInNo));
}
bool AcsParamConfig::setAcsAlarmInParamRequest(const protocol::AcsAlarmInParamCfg& in, const std::string& deviceGuid,
                                               int alarmInNo) {
    return writeDocument(in, deviceGuid, 4120, itemCondition(alarmInNo));
}
bool AcsParamConfig::getAcsChannelControlAbilityRequest(protocol::ChannelControllerAbilityCfg& out,
                                                        const std::string& deviceGuid, int controllerNo) {
    return readDocument(out, deviceGuid, 243, itemCondition(controllerNo));
}
bool AcsParamConfig::getAcsChannelControlParamRequest(protocol::AcsChannelControllerParamCfg& out,
                                                      const std::string& deviceGuid, int controllerNo) {
    return readDocument(out, deviceGuid, 2208, itemCondition(controllerNo));
}
// Written with 4206 but read with 2208, another pair whose last digits differ.
bool AcsParamConfig::setAcsChannelControlParamRequest(const protocol::AcsChannelControllerParamCfg& in,
                                                      const std::string& deviceGuid, int controllerNo) {
    return writeDocument(in, deviceGuid, 4206, itemCondition(controllerNo));
}
bool AcsParamConfig::getNFCAbilityRequest(protocol::NFCCfgCap& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 1201);
}
bool AcsParamConfig::getNFCConfigRequest(protocol::NFCCfg& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 2223);
}
bool AcsParamConfig::setNFCConfigRequest(const protocol::NFCCfg& in, const std::string& deviceGuid) {
    return writeDocument(in, deviceGuid, 4141);
}
bool AcsParamConfig::getRFCardAbilityRequest(protocol::RFCardCfgCap& out, const std::string& deviceGuid) {
    return readDocument(out, deviceGuid, 1202);
}
// The configuration has no root key in either direction, although the ability query above reads a
// rooted document. This is why the read uses fetchWithoutRoot and the write below uses
// withoutRoot; change both together.
bool AcsParamConfig::getRFCardConfigRequest(protocol::RFCardCfgData& out, const std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(2224)).fetchWithoutRoot(out);
}
bool AcsParamConfig::setRFCardConfigRequest(const protocol::RFCardCfgData& in, const std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, withoutRoot(4142, in)).send();
}
bool AcsParamConfig::getFPRecognitionModeCap(protocol::Korva_RecognitionModeCap& out, std::string deviceGuid) {
    return readDocument(out, deviceGuid, 250);
}
// Command 4310 is a read, although the other commands in the 4000s here are writes; its write
// counterpart is 4311. The document comes without a root key, unlike the capability document
// above.
bool AcsParamConfig::getFPRecognitionMode(protocol::FPRecognitionModeCfg& out, std::string deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(4310)).fetchWithoutRoot(out);
}
// Repeats the read over the internal path. There is no internal counterpart for the write, which
// goes out on the public path.
bool AcsParamConfig::getFPRecognitionModeInter(protocol::FPRecognitionModeCfg& out, std::string deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Internal, dagCommand(4310)).fetchWithoutRoot(out);
}
bool AcsParamConfig::setFPRecognitionMode(protocol::FPRecognitionModeCfg& in, std::string deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, withoutRoot(4311, in)).send();
}

}  // namespace svcbridge
