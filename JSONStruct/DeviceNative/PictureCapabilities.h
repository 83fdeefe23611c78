#pragma once
// Picture capture, picture-check, black-list picture, user-right week-plan and channel-controller
// linkage capabilities of a device.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One resolution a manual capture offers (root key "ResolutionE"; its list key is "ResolutionEntry").
struct ResolutionE : IInboundData {
    std::string resolutionName;
    int index = 0;
    PROTOCOL_INBOUND_RECORD(ResolutionE)
};

struct ManualCapture : IInboundData {
    std::vector<ResolutionE> resolutionEntry;
    PicQuality picQuality;
    PROTOCOL_INBOUND_RECORD(ManualCapture)
};

struct JpegCaptureAbility : IInboundData {
    bool isSupportSnapshot = false;
    std::string channelNO;
    ManualCapture manualCapture;
    PROTOCOL_INBOUND_RECORD(JpegCaptureAbility)
};

// One interval range, despite the name.
struct IntervalTimeList : IInboundData {
    int size = 0;
    IntervalTime intervalTime;
    PROTOCOL_INBOUND_RECORD(IntervalTimeList)
};

struct JpegParam : IInboundData {
    PicSize picSize;
    PicQuality picQuality;
    PROTOCOL_INBOUND_RECORD(JpegParam)
};

struct ContinuousShootCfg : IInboundData {
    Enabled enabled;
    RelatedDriveWay relatedDriveWay;
    SnapTimes snapTimes;
    SnapWaitTime snapWaitTime;
    ::protocol::IntervalTimeList intervalTimeList;
    ::protocol::JpegParam jpegParam;
    PROTOCOL_INBOUND_RECORD(ContinuousShootCfg)
};

// Root key "CheckFacePicture".
struct CheckFacePictureAbility : IInboundData {
    PictureNum pictureNum;
    CheckStatus checkStatus;
    PROTOCOL_INBOUND_RECORD(CheckFacePictureAbility)
};

struct BlackListPictureCond : IInboundData {
    PictureNum pictureNum;
    PROTOCOL_INBOUND_RECORD(BlackListPictureCond)
};

struct BlackListPictureParam : IInboundData {
    ::protocol::BlackListPictureCond blackListPictureCond;
    CardNo cardNo;
    NameRange name_;
    Sex sex;
    PictureValid pictureValid;
    PictureLen pictureLen;
    PROTOCOL_INBOUND_RECORD(BlackListPictureParam)
};

// Root key "TimeSegment".
struct TimeSegmentCap : IInboundData {
    std::string beginTime;
    std::string endTime;
    std::string validUnit;
    PROTOCOL_INBOUND_RECORD(TimeSegmentCap)
};

// Root key "UserRightWeekPlanCfg".
struct UserRightWeekPlanAbility : IInboundData {
    bool authenticationTimesEnabled = false;  // set by the text "true" only; never recorded
    TimeSegmentCap timeSegment;
    PROTOCOL_INBOUND_RECORD(UserRightWeekPlanAbility)
};

struct ChanCtrlEventLinkAbility : IInboundData {
    MasterAlarmOutNum masterAlarmOutNum;
    SlaveAlarmOutNum slaveAlarmOutNum;
    std::string eventType;
    PROTOCOL_INBOUND_RECORD(ChanCtrlEventLinkAbility)
};

}  // namespace protocol
