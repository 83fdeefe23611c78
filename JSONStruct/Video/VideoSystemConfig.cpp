/*
 * Binds the video settings to JSON for both the reply that reports them and the request that
 * changes them. Key runs common to both are templates over the record type, joined with the keys
 * that differ, so a shared setting is spelled once. Toolbars nest two icon lists and are
 * themselves nested in the settings. Apart from DownloadNotify, the tables switch off key
 * recording, so code using these records cannot rely on presentKeys to learn which settings a
 * client sent.
 */
#include "JSONStruct/Video/VideoSystemConfig.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// One icon table for four structs: preview and playback icons, each as reply and as request. The
// structs share no base with these fields, so they only need to use the same three names.
template <class R>
schema::Schema iconKeys() {
    using D = schema::Def<R>;
    // RecordNone applies to the table it is called on, which is why the icon, toolbar and settings
    // tables each call it themselves.
    return schema::Schema{
        D::key("iconShowOrder", &R::iconShowOrder),
        D::key("enableShow", &R::enableShow),
        D::key("iconID", &R::iconID),
    }
        .recordNone();
}

// How recordings are searched and played: "fileMergedMode" to "searchFileCameraMode".
template <class R>
std::vector<schema::Field> playbackKeys() {
    using D = schema::Def<R>;
    // These seven keys are numbers in both records. A setting that exists on one side only cannot
    // go in here, because the member pointer would not compile for the other.
    return {
        D::key("fileMergedMode", &R::fileMergedMode),
        D::key("prePlayTime", &R::prePlayTime),
        D::key("eventStramOffset", &R::eventStramOffset),
        D::key("viewScale", &R::viewScale),
        D::key("playPerformance", &R::playPerformance),
        D::key("networkPerformance", &R::networkPerformance),
        D::key("searchFileCameraMode", &R::searchFileCameraMode),
    };
}

// The player's behaviour: "playbackDefaultStreamType" to "enableShowTransaction".
template <class R>
std::vector<schema::Field> playerKeys() {
    using D = schema::Def<R>;
    // Twelve keys, mostly bools. The enableHardDecoding field is an int in both structs, so it
    // needs the JsonBool option to go out as true or false like its neighbours.
    return {
        D::key("playbackDefaultStreamType", &R::playbackDefaultStreamType),
        D::key("enableToolbar", &R::enableToolbar),
        D::key("fileFirstPlayInServer", &R::fileFirstPlayInServer),
        D::key("liveViewRestored", &R::liveViewRestored),
        D::key("closeLiveViewIfZoom", &R::closeLiveViewIfZoom),
        D::key("enableWheelForZoom", &R::enableWheelForZoom),
        D::key("sikpVideoInVCA", &R::sikpVideoInVCA),
        D::key("AutoSwitchStream", &R::AutoSwitchStream),
        D::key("enableHardDecoding", &R::enableHardDecoding).numbers(schema::NumWrite::JsonBool),
        D::key("enableHilight", &R::enableHilight),
        D::key("enableATMOSD", &R::enableATMOSD),
        D::key("enableShowTransaction", &R::enableShowTransaction),
    };
}

using schema::join;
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

// The list keys carry "Req", so a toolbar taken from a reply has to be renamed key by key before
// it can be sent as a request.
PROTOCOL_INBOUND_SCHEMA(ToolbarReq, "toolbarReq") {
    return Schema{
        key("previewIconReqList", &Self::previewIconReqList),
        key("playbackIconReqList", &Self::playbackIconReqList),
    }
        .recordNone();
}

// Joins 31 keys: two formats, seven playback keys, the cloud search mode, twelve player keys and
// nine display, folder and toolbar keys. The cloud search mode sits between the two shared runs,
// which is why they are separate templates and not one.
PROTOCOL_REPLY_SCHEMA(VideoSystemConfigData) {
    return Schema(join({
        {
            key("pictureFormat", &Self::pictureFormat),
            key("videoFormat", &Self::videoFormat),
        },
        playbackKeys<Self>(),
        {key("searchCloudP2PRecordFileMode", &Self::searchCloudP2PRecordFileMode)},
        playerKeys<Self>(),
        {
            key("enableShowVcaRule", &Self::enableShowVcaRule),
            key("enableExtractFrame", &Self::enableExtractFrame),
            key("enableTargetPattern", &Self::enableTargetPattern),
            key("enableRenderingEffect", &Self::enableRenderingEffect),
            key("videoFilePath", &Self::videoFilePath),
            key("pictureFilePath", &Self::pictureFilePath),
            key("profileSavePath", &Self::profileSavePath),
            key("toolbar", &Self::toolbar),
            key("enableDenoise", &Self::enableDenoise).numbers(NumWrite::JsonBool),
        },
    }))
        .recordNone();
}

// Adds the outer "videoSystemConfigData" key around the settings and, like them, records no keys.
PROTOCOL_REPLY_SCHEMA(VideoSystemConfigDataData) {
    return Schema{key("videoSystemConfigData", &Self::videoSystemConfigData)}.recordNone();
}

// Holds 29 keys, two fewer than the reply. The table lists enableTargetPattern and
// enableRenderingEffect before enableShowVcaRule and enableExtractFrame, while readOrder names the
// latter pair first, so reading has its own sequence. The readOrder list names all 29 keys as
// plain strings that the compiler cannot match against the table; when a key is added or renamed,
// change both places.
PROTOCOL_INBOUND_SCHEMA(VideoSystemConfigParam, "videoSystemConfigParam") {
    return Schema(join({
        {key("pictureFormat", &Self::pictureFormat)},
        playbackKeys<Self>(),
        playerKeys<Self>(),
        {
            key("enableTargetPattern", &Self::enableTargetPattern),
            key("enableRenderingEffect", &Self::enableRenderingEffect),
            key("enableShowVcaRule", &Self::enableShowVcaRule),
            key("enableExtractFrame", &Self::enableExtractFrame),
            key("videoFilePath", &Self::videoFilePath),
            key("pictureFilePath", &Self::pictureFilePath),
            key("profileSavePath", &Self::profileSavePath),
            key("toolbarReq", &Self::toolbarReq),
            key("enableDenoise", &Self::enableDenoise).numbers(NumWrite::JsonBool),
        },
    }))
        .readOrder({"pictureFormat", "fileMergedMode", "prePlayTime", "eventStramOffset", "viewScale",
                    "playPerformance", "networkPerformance", "searchFileCameraMode", "playbackDefaultStreamType",
                    "enableToolbar", "fileFirstPlayInServer", "liveViewRestored", "closeLiveViewIfZoom",
                    "enableWheelForZoom", "sikpVideoInVCA", "AutoSwitchStream", "enableHardDecoding",
                    "enableHilight", "enableATMOSD", "enableShowTransaction", "enableShowVcaRule",
                    "enableExtractFrame", "enableTargetPattern", "enableRenderingEffect", "videoFilePath",
                    "pictureFilePath", "profileSavePath", "toolbarReq", "enableDenoise"})
        .recordNone();
}

// Has no recordNone, so here presentKeys can tell a sent false from a missing "show".
PROTOCOL_INBOUND_SCHEMA(DownloadNotify, "downloadNotify") { return {key("show", &Self::show)}; }

}  // namespace protocol
