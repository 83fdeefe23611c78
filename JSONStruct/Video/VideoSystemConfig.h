#pragma once
// The video system settings: formats, playback and live-view behaviour, display options, folders and
// the icons of the two toolbars. No reader here records the keys it finds, except DownloadNotify's.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct PreviewIcon : IReturnData {
    int iconShowOrder = 0;
    bool enableShow = false;
    int iconID = 0;
    PROTOCOL_RECORD(PreviewIcon)
};

struct PlaybackIcon : IReturnData {
    int iconShowOrder = 0;
    bool enableShow = false;
    int iconID = 0;
    PROTOCOL_RECORD(PlaybackIcon)
};

struct Toolbar : IReturnData {
    std::vector<PreviewIcon> previewIconList;
    std::vector<PlaybackIcon> playbackIconList;
    PROTOCOL_RECORD(Toolbar)
};

struct VideoSystemConfigData : IReturnData {
    int pictureFormat = 0;
    int videoFormat = 0;
    int fileMergedMode = 0;
    int prePlayTime = 0;
    int eventStramOffset = 0;
    int viewScale = 0;
    int playPerformance = 0;
    int networkPerformance = 0;
    int searchFileCameraMode = 0;
    int searchCloudP2PRecordFileMode = 0;
    int playbackDefaultStreamType = 0;
    bool enableToolbar = false;
    bool fileFirstPlayInServer = false;
    bool liveViewRestored = false;
    bool closeLiveViewIfZoom = false;
    bool enableWheelForZoom = false;
    bool sikpVideoInVCA = false;
    bool AutoSwitchStream = false;
    int enableHardDecoding = 0;     // a number, written as a JSON bool
    bool enableHilight = false;
    bool enableATMOSD = false;
    bool enableShowTransaction = false;
    bool enableShowVcaRule = false;
    bool enableExtractFrame = false;
    bool enableTargetPattern = false;
    bool enableRenderingEffect = false;
    std::string videoFilePath;
    std::string pictureFilePath;
    std::string profileSavePath;
    Toolbar toolbar;
    int enableDenoise = 0;  // a number, written as a JSON bool
    PROTOCOL_RECORD(VideoSystemConfigData)
};

struct VideoSystemConfigDataData : IReturnData {
    VideoSystemConfigData videoSystemConfigData;
    PROTOCOL_RECORD(VideoSystemConfigDataData)
};

struct PreviewIconReq : IInboundData {
    int iconShowOrder = 0;
    bool enableShow = false;
    int iconID = 0;
    PROTOCOL_INBOUND_RECORD(PreviewIconReq)
};

struct PlaybackIconReq : IInboundData {
    int iconShowOrder = 0;
    bool enableShow = false;
    int iconID = 0;
    PROTOCOL_INBOUND_RECORD(PlaybackIconReq)
};

struct ToolbarReq : IInboundData {
    std::vector<PreviewIconReq> previewIconReqList;
    std::vector<PlaybackIconReq> playbackIconReqList;
    PROTOCOL_INBOUND_RECORD(ToolbarReq)
};

// The settings as a request record: no video format or cloud search mode, "toolbarReq" for the icons.
struct VideoSystemConfigParam : IInboundData {
    int pictureFormat = 0;
    int fileMergedMode = 0;
    int prePlayTime = 0;
    int eventStramOffset = 0;
    int viewScale = 0;
    int playPerformance = 0;
    int networkPerformance = 0;
    int searchFileCameraMode = 0;
    int playbackDefaultStreamType = 0;
    bool enableToolbar = false;
    bool fileFirstPlayInServer = false;
    bool liveViewRestored = false;
    bool closeLiveViewIfZoom = false;
    bool enableWheelForZoom = false;
    bool sikpVideoInVCA = false;
    bool AutoSwitchStream = false;
    int enableHardDecoding = 0;     // a number, written as a JSON bool
    bool enableHilight = false;
    bool enableATMOSD = false;
    bool enableShowTransaction = false;
    bool enableTargetPattern = false;
    bool enableRenderingEffect = false;
    bool enableShowVcaRule = false;
    bool enableExtractFrame = false;
    std::string videoFilePath;
    std::string pictureFilePath;
    std::string profileSavePath;
    ToolbarReq toolbarReq;
    int enableDenoise = 0;  // a number, written as a JSON bool
    PROTOCOL_INBOUND_RECORD(VideoSystemConfigParam)
};

struct DownloadNotify : IInboundData {
    bool show = false;
    PROTOCOL_INBOUND_RECORD(DownloadNotify)
};

}  // namespace protocol
