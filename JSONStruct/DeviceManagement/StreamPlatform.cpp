/*
 * Maps the stream platform records to the exact JSON keys of the service. The requests for
 * preview, voice, stream push, file search and playback are inbound schemas with a root key, and
 * the ports, session and search results are reply schemas. Larger messages are composed from
 * smaller ones: a key bound to a record member brings in that record's own schema. The string
 * literals are the contract with the other side, so renaming a member is harmless on the wire
 * while touching a literal is not.
 */
#include "JSONStruct/DeviceManagement/StreamPlatform.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(FarlinkPreview, "farlinkPreview") {
    return {
        key("channel", &Self::channel),
        key("linkMode", &Self::linkMode),
        key("streamType", &Self::streamType),
        key("strIP", &Self::strIP),
        key("videoPort", &Self::videoPort),
        key("isDailPreview", &Self::isDailPreview),
    };
}

PROTOCOL_INBOUND_SCHEMA(FarlinkVoice, "farlinkVoice") {
    return {
        key("channel", &Self::channel),
        key("strIP", &Self::strIP),
        key("audioPort", &Self::audioPort),
    };
}

PROTOCOL_INBOUND_SCHEMA(PushStream, "pushStream") {
    return {
        key("streamSessionID", &Self::streamSessionID),
        key("streamType", &Self::streamType),
    };
}

// "stopTime" begins with a small letter although its neighbours begin with capitals. The playback
// record spells the same idea "StopTime", so a key copied from one schema to the other would not
// match.
PROTOCOL_INBOUND_SCHEMA(FarlinkFindRecFileParam, "FarlinkFindRecFileParam") {
    return {
        key("SearchType", &Self::SearchType),
        key("Channel", &Self::Channel),
        key("RecordType", &Self::RecordType),
        key("StartTime", &Self::StartTime),
        key("stopTime", &Self::stopTime),
        key("StartIndex", &Self::StartIndex),
        key("MaxFileCountPer", &Self::MaxFileCountPer),
        key("TimeType", &Self::TimeType),
    };
}

PROTOCOL_INBOUND_SCHEMA(StreamSever, "StreamSever") {
    return {
        key("StreamIP", &Self::StreamIP),
        key("StreamPlayBackPort", &Self::StreamPlayBackPort),
    };
}

PROTOCOL_INBOUND_SCHEMA(PlayBackbyTime, "PlayBackbyTime") {
    return {
        key("StartTime", &Self::StartTime),
        key("StopTime", &Self::StopTime),
        key("LocalOrUTC", &Self::LocalOrUTC),
        key("DuplicateSegment", &Self::DuplicateSegment),
    };
}

PROTOCOL_INBOUND_SCHEMA(PlayBackbyName, "PlayBackbyName") {
    return {
        key("FileName", &Self::FileName),
        key("SeekType", &Self::SeekType),
        key("FileOffset", &Self::FileOffset),
        key("FileSpan", &Self::FileSpan),
    };
}

// Both ways of choosing a recording, by name and by time, have their own key and are bound side by
// side. PlayBackMode is bound as a plain number and selects neither of them here, so the code that
// uses the record has to make that choice.
PROTOCOL_INBOUND_SCHEMA(FarlinkPlayBackParam, "FarlinkPlayBackParam") {
    return {
        key("Channel", &Self::Channel),
        key("PlayBackMode", &Self::PlayBackMode),
        key("StreamPackage", &Self::StreamPackage),
        key("PlayBackbyName", &Self::PlayBackbyName),
        key("PlayBackbyTime", &Self::PlayBackbyTime),
        key("StreamSever", &Self::StreamSever),
    };
}

PROTOCOL_INBOUND_SCHEMA(FarlinkPlayBackOperateParam, "FarlinkPlayBackOperateParam") {
    return {
        key("OperateMode", &Self::OperateMode),
        key("SessionID", &Self::SessionID),
    };
}

PROTOCOL_REPLY_SCHEMA(FarlinkSMSPort) {
    return {
        key("strIP", &Self::strIP),
        key("videoPort", &Self::videoPort),
        key("videoPortVIC", &Self::videoPortVIC),
        key("audioPort", &Self::audioPort),
        key("playbackPort", &Self::playbackPort),
    };
}

PROTOCOL_REPLY_SCHEMA(FarlinkSMSPortData) { return {key("farlinkSMSPort", &Self::farlinkSMSPort)}; }

PROTOCOL_REPLY_SCHEMA(SessionIDData) {
    return {
        key("sessionID", &Self::sessionID),
        key("deviceID", &Self::deviceID),
    };
}

// The blanks around FileName belong to the key. Trimming them would write a different key, and a
// receiver looking for the old one would no longer find the name.
PROTOCOL_REPLY_SCHEMA(RecFileInfo) {
    return {
        key(" FileName ", &Self::FileName),
        key("StartTime", &Self::StartTime),
        key("stopTime", &Self::stopTime),
        key("FileSize", &Self::FileSize),
        key("FileMainType", &Self::FileMainType),
        key("FileSubType", &Self::FileSubType),
        key("FileIndex", &Self::FileIndex),
        key("TimeDiffH", &Self::TimeDiffH),
        key("TimeDiffM", &Self::TimeDiffM),
    };
}

// Only a leading blank here, unlike the file name key, which has one on both sides.
PROTOCOL_REPLY_SCHEMA(FarlinkRecFindResult) { return {key(" RecFileInfoList", &Self::RecFileInfoList)}; }

}  // namespace protocol
