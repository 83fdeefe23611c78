/*
 * Holds what a device reports about its access-control functions, flag by flag, so that callers
 * can look up a function before using it. The flags are texts and stay empty until something sets
 * them, which keeps "not reported" apart from a reported "false". Two smaller records, for local
 * controllers and for employee numbers, are defined first because the large record contains them
 * by value.
 */
#pragma once
// A device's whole access-control capability (root key "AccessControl"): one text flag per function,
// the local-controller and employee-number capabilities and the ladder-control relay list.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// What a device accepts as an employee number (root key "EmployeeNoInfo").
struct EmployeeNoInfoCap : IInboundData {
    EmployeeNoCap employeeNo;
    CharacterType characterType;
    // A text and not a bool: "false" is a non-empty string, so compare the content instead of
    // testing for emptiness.
    std::string isSupportCompress;
    PROTOCOL_INBOUND_RECORD(EmployeeNoInfoCap)
};

// Managing and controlling local controllers are reported separately, so one flag says nothing
// about the other.
struct LocalController : IInboundData {
    std::string isSupportLocalControllerManage;
    std::string isSupportLocalControllerControl;
    PROTOCOL_INBOUND_RECORD(LocalController)
};

// Every flag is the device's text, written back as a text.
struct AccessControl : IInboundData {
    std::string isSupportWiegandCfg;
    std::string isSupportModuleStatus;
    std::string isSupportSNAPConfig;
    ::protocol::LocalController localController;
    std::string isSupportUSBManage;
    // The one list among the flags. It starts empty, so it needs a search or a loop where the
    // neighbouring members need a single comparison.
    std::vector<std::string> isSupportLadderControlRelay;
    std::string isSupportIdentityTerminal;
    std::string isSupportDepartmentParam;
    std::string isSupportSchedulePlan;
    std::string isSupportAttendanceRule;
    std::string isSupportOrdinaryClass;
    std::string isSupportWorkingClass;
    std::string isSupportAttendanceHolidayGroup;
    std::string isSupportAttendanceHolidayPlan;
    std::string isSupportWiegandRuleCfg;
    std::string isSupportM1CardEncryptCfg;
    std::string isSupportDeployInfo;
    // The members with SubmarineBack in their names are separate flags, spread over the following
    // lines with others in between. Look up the exact one, since this flag doesn't stand for the
    // rest.
    std::string isSupportSubmarineBack;
    std::string isSupportSubmarineBackHostInfo;
    std::string isSupportStartReaderInfo;
    std::string isSupportSubmarineBackReader;
    std::string isSupportServerDevice;
    std::string isSupportReaderAcrossHost;
    std::string isSupportClearCardRecord;
    std::string isSupportSubmarineBackMode;
    std::string isSupportClearSubmarineBack;
    std::string isSupportRemoteControlDoor;
    // A text here, while CommonAcsAbility has a bool of the same name. Code that moves the value
    // between the two records must convert it.
    std::string isSupportUserInfo;
    // A nested record among the flags; its own flag is reached as
    // employeeNoInfo.isSupportCompress.
    EmployeeNoInfoCap employeeNoInfo;
    std::string isSupportCardInfo;
    std::string isSupportFDLib;
    std::string isSupportUserInfoDetailDelete;
    std::string isSupportAuthCodeInfo;
    std::string isSupportFingerPrintCfg;
    std::string isSupportFingerPrintDelete;
    std::string isSupportCaptureFingerPrint;
    std::string isSupportDoorStatusWeekPlanCfg;
    std::string isSupportVerifyWeekPlanCfg;
    std::string isSupportCardRightWeekPlanCfg;
    std::string isSupportChannelControllerCfg;
    std::string isSupportDoorStatusHolidayPlanCfg;
    std::string isSupportVerifyHolidayPlanCfg;
    std::string isSupportCardRightHolidayPlanCfg;
    std::string isSupportDoorStatusHolidayGroupCfg;
    std::string isSupportVerifyHolidayGroupCfg;
    // The spelling changes from CardRight in the week and holiday plan flags to UserRight here and
    // in the plan template flag. A search for one spelling misses the others.
    std::string isSupportUserRightHolidayGroupCfg;
    std::string isSupportDoorStatusPlanTemplate;
    std::string isSupportVerifyPlanTemplate;
    std::string isSupportUserRightPlanTemplate;
    std::string isSupportDoorStatusPlan;
    std::string isSupportCardReaderPlan;
    std::string isSupportClearPlansCfg;
    std::string isSupportRemoteControlBuzzer;
    std::string isSupportEventCardLinkageCfg;
    std::string isSupportClearEventCardLinkageCfg;
    std::string isSupportAcsEvent;
    std::string isSupportAcsEventTotalNum;
    std::string isSupportEventOptimizationCfg;
    std::string isSupportAcsWorkStatus;
    std::string isSupportDoorCfg;
    std::string isSupportCardReaderCfg;
    std::string isSupportAcsCfg;
    std::string isSupportGroupCfg;
    std::string isSupportClearGroupCfg;
    std::string isSupportMultiCardCfg;
    std::string isSupportMultiDoorInterLockCfg;
    std::string isSupportAntiSneakCfg;
    std::string isSupportCardReaderAntiSneakCfg;
    // Differs from the next flag only by the ending Cfg. They are two members with separate
    // values, so take care not to swap them.
    std::string isSupportClearAntiSneakCfg;
    std::string isSupportClearAntiSneak;
    std::string isSupportSmsRelativeParam;
    std::string isSupportPhoneDoorRightCfg;
    std::string isSupportOSDPStatus;
    std::string isSupportOSDPModify;
    std::string isSupportCaptureFace;
    std::string isSupportCaptureInfraredFace;
    std::string isSupportFaceRecognizeMode;
    std::string isSupportAttendanceStatusModeCfg;
    std::string isSupportAttendanceStatusRuleCfg;
    std::string isSupportCaptureIrisData;
    std::string isSupportIrisInfo;
    std::string isSupportIrisCfg;
    std::string isSupportCaptureVP;
    std::string isSupportVoiceprintInfo;
    std::string isSupportVoiceprintRecognitionParam;
    std::string isSupportCustomPersonnelType;
    std::string isSupportCollectPPAndPV;
    std::string isSupportAddPPAndPV;
    std::string isSupportPPAndPVRecognitionParams;
    PROTOCOL_INBOUND_RECORD(AccessControl)
};

}  // namespace protocol
