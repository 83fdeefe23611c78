#include "JSONStruct/Video/VideoSystemConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
schema::Schema iconKeys() {
    using D = schema::Def<R>;
    return schema::Schema{
        D::key("iconShowOrder", &R::iconShowOrder),
        D::key("enableShow", &R::enableShow),
        D::key("iconID", &R::iconID),
    }
        .recordNone();
}
}  // namespace

PROTOCOL_REPLY_SCHEMA(PreviewIcon) { return iconKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(PlaybackIcon) { return iconKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(PreviewIconReq, "previewIconReq") { return iconKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(PlaybackIconReq, "playbackIconReq") { return iconKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(Toolbar) {
    return Schema{
        key("previewIconList", &Self::previewIconList),
        key("playbackIconList", &Self::playbackIconList),
    }
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(ToolbarReq, "toolbarReq") {
    return Schema{
        key("previewIconReqList", &Self::previewIconReqList),
        key("playbackIconReqList", &Self::playbackIconReqList),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(VideoSystemConfigData) {
    return Schema{
        key("pictureFormat", &Self::pictureFormat),
        key("videoFormat", &Self::videoFormat),
        key("fileMergedMode", &Self::fileMergedMode),
        key("prePlayTime", &Self::prePlayTime),
        key("eventStramOffset", &Self::eventStramOffset),
        key("viewScale", &Self::viewScale),
        key("playPerformance", &Self::playPerformance),
        key("networkPerformance", &Self::networkPerformance),
        key("searchFileCameraMode", &Self::searchFileCameraMode),
        key("searchCloudP2PRecordFileMode", &Self::searchCloudP2PRecordFileMode),
        key("playbackDefaultStreamType", &Self::playbackDefaultStreamType),
        key("enableToolbar", &Self::enableToolbar),
        key("fileFirstPlayInServer", &Self::fileFirstPlayInServer),
        key("liveViewRestored", &Self::liveViewRestored),
        key("closeLiveViewIfZoom", &Self::closeLiveViewIfZoom),
        key("enableWheelForZoom", &Self::enableWheelForZoom),
        key("sikpVideoInVCA", &Self::sikpVideoInVCA),
        key("AutoSwitchStream", &Self::autoSwitchStream),
        key("enableHardDecoding", &Self::enableHardDecoding).numbers(NumWrite::JsonBool),
        key("enableHilight", &Self::enableHilight),
        key("enableATMOSD", &Self::enableATMOSD),
        key("enableShowTransaction", &Self::enableShowTransaction),
        key("enableShowVcaRule", &Self::enableShowVcaRule),
        key("enableExtractFrame", &Self::enableExtractFrame),
        key("enableTargetPattern", &Self::enableTargetPattern),
        key("enableRenderingEffect", &Self::enableRenderingEffect),
        key("videoFilePath", &Self::videoFilePath),
        key("pictureFilePath", &Self::pictureFilePath),
        key("profileSavePath", &Self::profileSavePath),
        key("toolbar", &Self::toolbar),
        key("enableDenoise", &Self::enableDenoise).numbers(NumWrite::JsonBool),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(VideoSystemConfigDataData) {
    return Schema{key("videoSystemConfigData", &Self::videoSystemConfigData)}.recordNone();
}

PROTOCOL_INBOUND_SCHEMA(VideoSystemConfigParam, "videoSystemConfigParam") {
    return Schema{
        key("pictureFormat", &Self::pictureFormat),
        key("fileMergedMode", &Self::fileMergedMode),
        key("prePlayTime", &Self::prePlayTime),
        key("eventStramOffset", &Self::eventStramOffset),
        key("viewScale", &Self::viewScale),
        key("playPerformance", &Self::playPerformance),
        key("networkPerformance", &Self::networkPerformance),
        key("searchFileCameraMode", &Self::searchFileCameraMode),
        key("playbackDefaultStreamType", &Self::playbackDefaultStreamType),
        key("enableToolbar", &Self::enableToolbar),
        key("fileFirstPlayInServer", &Self::fileFirstPlayInServer),
        key("liveViewRestored", &Self::liveViewRestored),
        key("closeLiveViewIfZoom", &Self::closeLiveViewIfZoom),
        key("enableWheelForZoom", &Self::enableWheelForZoom),
        key("sikpVideoInVCA", &Self::sikpVideoInVCA),
        key("AutoSwitchStream", &Self::autoSwitchStream),
        key("enableHardDecoding", &Self::enableHardDecoding).numbers(NumWrite::JsonBool),
        key("enableHilight", &Self::enableHilight),
        key("enableATMOSD", &Self::enableATMOSD),
        key("enableShowTransaction", &Self::enableShowTransaction),
        key("enableTargetPattern", &Self::enableTargetPattern),
        key("enableRenderingEffect", &Self::enableRenderingEffect),
        key("enableShowVcaRule", &Self::enableShowVcaRule),
        key("enableExtractFrame", &Self::enableExtractFrame),
        key("videoFilePath", &Self::videoFilePath),
        key("pictureFilePath", &Self::pictureFilePath),
        key("profileSavePath", &Self::profileSavePath),
        key("toolbarReq", &Self::toolbarReq),
        key("enableDenoise", &Self::enableDenoise).numbers(NumWrite::JsonBool),
    }
        .readOrder({"pictureFormat", "fileMergedMode", "prePlayTime", "eventStramOffset", "viewScale",
                    "playPerformance", "networkPerformance", "searchFileCameraMode", "playbackDefaultStreamType",
                    "enableToolbar", "fileFirstPlayInServer", "liveViewRestored", "closeLiveViewIfZoom",
                    "enableWheelForZoom", "sikpVideoInVCA", "AutoSwitchStream", "enableHardDecoding",
                    "enableHilight", "enableATMOSD", "enableShowTransaction", "enableShowVcaRule",
                    "enableExtractFrame", "enableTargetPattern", "enableRenderingEffect", "videoFilePath",
                    "pictureFilePath", "profileSavePath", "toolbarReq", "enableDenoise"})
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(DownloadNotify, "downloadNotify") { return {key("show", &Self::show)}; }

}  // namespace protocol
