#pragma once
// The device documents that the access-control requests send and read whole for their caller.
#include <string>

#include "JSONStruct/AccessControlParameters/CallerDocument.h"

namespace protocol {

// A schedule written by a caller-chosen device command: the document plus the number of the plan or
// group it describes, which the write sends as its condition.
struct ScheduleDocument : CallerDocument {
    int planNo = 0;
    ScheduleDocument() : CallerDocument("ScheduleDocument") {}

protected:
    explicit ScheduleDocument(const char* typeName) : CallerDocument(typeName) {}
};

// Capability and custom person types.
PROTOCOL_CALLER_DOCUMENT(CustomPersonnelTypeCap);
PROTOCOL_CALLER_DOCUMENT(CustomTypeCfg);
// Event-card linkage, ladder control, Wiegand rules.
PROTOCOL_CALLER_DOCUMENT(EventCardLinkageCfg);
PROTOCOL_CALLER_DOCUMENT(LadderControlRelayCapability);
PROTOCOL_CALLER_DOCUMENT(WiegandRuleCfgAbility);

// Card-reader authentication, interlock and anti-passback.
PROTOCOL_CALLER_DOCUMENT(CardReaderVerifyPlanTemplateNo);
PROTOCOL_CALLER_DOCUMENT(VerifyPlanTemplateParam);
PROTOCOL_CALLER_DOCUMENT(VerifyWeekPlanCfgData);
PROTOCOL_CALLER_DOCUMENT(MultiDoorInterLockParam);
PROTOCOL_CALLER_DOCUMENT(ClearAntiSneak);
PROTOCOL_CALLER_DOCUMENT(AcsAntiSneakParamCfg);
PROTOCOL_CALLER_DOCUMENT(AcsCardReaderAntiSneakParamCfg);
PROTOCOL_CALLER_DOCUMENT(AcsClearAntiSneakParamCfg);
PROTOCOL_CALLER_DOCUMENT(AcsClearAntiSneakRecord);
PROTOCOL_CALLER_DOCUMENT(AntiPassbackrestRulesCapability);
PROTOCOL_CALLER_DOCUMENT(AntiBackResetRuleConfig);
PROTOCOL_CALLER_DOCUMENT(AntiBackNTScheduleCap);
PROTOCOL_CALLER_DOCUMENT(AntiBackNTScheduleConfig);

// Device configuration.
PROTOCOL_CALLER_DOCUMENT(MultiNetworkCardParameters);
PROTOCOL_CALLER_DOCUMENT(MultiNetworkCardParametersAbility);
PROTOCOL_CALLER_DOCUMENT(SnapConfig);
PROTOCOL_CALLER_DOCUMENT(SnapConfigAbility);
PROTOCOL_CALLER_DOCUMENT(M1CardEncryptCfg);
PROTOCOL_CALLER_DOCUMENT(M1CardParametersAbility);
PROTOCOL_CALLER_DOCUMENT(RS485Parameters);
PROTOCOL_CALLER_DOCUMENT(RS485ParametersAbility);
PROTOCOL_CALLER_DOCUMENT(AcsExternelParameters);
PROTOCOL_CALLER_DOCUMENT(IdentityTerminal);
PROTOCOL_CALLER_DOCUMENT(IdentityTerminalAbility);
PROTOCOL_CALLER_DOCUMENT(WigginParameters);
PROTOCOL_CALLER_DOCUMENT(WigginParametersAbility);
PROTOCOL_CALLER_DOCUMENT(ReportTypeParameters);
PROTOCOL_CALLER_DOCUMENT(ReportCenterCfgAbility);
PROTOCOL_CALLER_DOCUMENT(NetworkCenterParameters);
PROTOCOL_CALLER_DOCUMENT(NetCfgAbility);
PROTOCOL_CALLER_DOCUMENT(NetworkCap);
PROTOCOL_CALLER_DOCUMENT(FarlinkAbility);
PROTOCOL_CALLER_DOCUMENT(FarlinkParam);
PROTOCOL_CALLER_DOCUMENT(WirelessNetWorkCfgAbility);
PROTOCOL_CALLER_DOCUMENT(AttendanceStatusRuleCfg);
PROTOCOL_CALLER_DOCUMENT(AttendanceStatusRuleCfgAbility);
PROTOCOL_CALLER_DOCUMENT(AttendanceStatusModeCfg);
PROTOCOL_CALLER_DOCUMENT(AttendanceStatusModeCfgAbility);
PROTOCOL_CALLER_DOCUMENT(ClearUserAuthenticationCfg);
PROTOCOL_CALLER_DOCUMENT(ClearUserAuthStatus);
PROTOCOL_CALLER_DOCUMENT(ClearTypeCap);
PROTOCOL_CALLER_DOCUMENT(QRCodeEncryptionCfg);

// The wireless-centre parameters; the write sends the low byte of `conditionCharacter` as its
// one-character condition (the member travels in no key of the document).
struct WirelessCenterParameters : CallerDocument {
    int conditionCharacter = 0;
    WirelessCenterParameters() : CallerDocument("WirelessCenterParameters") {}
};

// Access-controller parameters.
PROTOCOL_CALLER_DOCUMENT(VisitorEventConfirmCap);
PROTOCOL_CALLER_DOCUMENT(FaceRecognizeModeAbility);
PROTOCOL_CALLER_DOCUMENT(FaceRecognizeMode);
PROTOCOL_CALLER_DOCUMENT(AcsHostParamCfg);
PROTOCOL_CALLER_DOCUMENT(AcsHostCollectionResultAcknowledgmentCfg);
PROTOCOL_CALLER_DOCUMENT(AcsCardReaderParamCfg);
PROTOCOL_CALLER_DOCUMENT(AlarmOutAbilityCfg);
PROTOCOL_CALLER_DOCUMENT(AcsAlarmOutParamCfg);
PROTOCOL_CALLER_DOCUMENT(AlarmInAbilityCfg);
PROTOCOL_CALLER_DOCUMENT(AcsAlarmInParamCfg);
PROTOCOL_CALLER_DOCUMENT(ChannelControllerAbilityCfg);
PROTOCOL_CALLER_DOCUMENT(AcsChannelControllerParamCfg);
PROTOCOL_CALLER_DOCUMENT(NFCCfgCap);
PROTOCOL_CALLER_DOCUMENT(NFCCfg);
PROTOCOL_CALLER_DOCUMENT(RFCardCfgCap);
PROTOCOL_CALLER_DOCUMENT(RFCardCfgData);
PROTOCOL_CALLER_DOCUMENT(Korva_RecognitionModeCap);
PROTOCOL_CALLER_DOCUMENT(FPRecognitionModeCfg);

// A door's parameters. The three door credential texts travel enciphered under "doorPassword",
// "superPassword" and "duressPassword"; the record holds them in plain text once read.
struct AcsDoorParamCfg : CallerDocument {
    std::string doorPassword;
    std::string superPassword;
    std::string duressPassword;
    AcsDoorParamCfg() : CallerDocument("AcsDoorParamCfg") {}

protected:
    void readMembers(const cJSON* object) override;
    void writeMembers(cJSON* object) const override;
};

}  // namespace protocol
