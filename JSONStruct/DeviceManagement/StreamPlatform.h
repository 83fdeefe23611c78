/*
 * Defines the data that passes between callers and the stream platform: inbound records for what
 * is asked and reply records for what comes back. Playback is the one composed request, holding a
 * by-name record, a by-time record and the stream server address at once. The port and file-search
 * replies each wrap or list a smaller record. Numbers start at 0 and texts empty, so a member that
 * nothing has set still has a defined value.
 */
#pragma once
// Live preview, voice, stream push, recorded-file search and playback on devices reached through the
// device-access stream platform, and the ports of its stream service. Key spellings (case and blanks)
// are the service's own.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FarlinkPreview : IInboundData {
    int channel = 0;
    int linkMode = 0;
    int streamType = 0;
    std::string strIP;
    int videoPort = 0;
    bool isDailPreview = false;
    PROTOCOL_INBOUND_RECORD(FarlinkPreview)
};

struct FarlinkVoice : IInboundData {
    int channel = 0;
    std::string strIP;
    int audioPort = 0;
    PROTOCOL_INBOUND_RECORD(FarlinkVoice)
};

struct PushStream : IInboundData {
    int streamSessionID = 0;
    int streamType = 0;
    PROTOCOL_INBOUND_RECORD(PushStream)
};

struct FarlinkFindRecFileParam : IInboundData {
    int SearchType = 0;
    int Channel = 0;
    int RecordType = 0;
    std::string StartTime;
    // Small first letter, unlike StopTime in PlayBackbyTime; the schema uses the same spelling for
    // the key.
    std::string stopTime;
    int StartIndex = 0;
    int MaxFileCountPer = 0;
    int TimeType = 0;
    PROTOCOL_INBOUND_RECORD(FarlinkFindRecFileParam)
};

struct StreamSever : IInboundData {
    std::string StreamIP;
    int StreamPlayBackPort = 0;
    PROTOCOL_INBOUND_RECORD(StreamSever)
};

// Times are held as texts, so this record neither parses them nor checks that the start comes
// before the stop. LocalOrUTC travels beside them as a separate number.
struct PlayBackbyTime : IInboundData {
    std::string StartTime;
    std::string StopTime;
    int LocalOrUTC = 0;
    int DuplicateSegment = 0;
    PROTOCOL_INBOUND_RECORD(PlayBackbyTime)
};

struct PlayBackbyName : IInboundData {
    std::string FileName;
    int SeekType = 0;
    int FileOffset = 0;
    int FileSpan = 0;
    PROTOCOL_INBOUND_RECORD(PlayBackbyName)
};

struct FarlinkPlayBackParam : IInboundData {
    int Channel = 0;
    int PlayBackMode = 0;
    int StreamPackage = 0;
    // The member has the same name as its type. Writing protocol:: keeps the type name pointing at
    // the namespace, because inside the struct the bare name stands for the member once it is
    // declared. The next two members need the qualifier for the same reason.
    protocol::PlayBackbyName PlayBackbyName;
    protocol::PlayBackbyTime PlayBackbyTime;
    protocol::StreamSever StreamSever;
    PROTOCOL_INBOUND_RECORD(FarlinkPlayBackParam)
};

struct FarlinkPlayBackOperateParam : IInboundData {
    int OperateMode = 0;
    int SessionID = 0;
    PROTOCOL_INBOUND_RECORD(FarlinkPlayBackOperateParam)
};

struct FarlinkSMSPort : IReturnData {
    std::string strIP;
    int videoPort = 0;
    int videoPortVIC = 0;
    int audioPort = 0;
    int playbackPort = 0;
    PROTOCOL_RECORD(FarlinkSMSPort)
};

struct FarlinkSMSPortData : IReturnData {
    FarlinkSMSPort farlinkSMSPort;
    PROTOCOL_RECORD(FarlinkSMSPortData)
};

struct SessionIDData : IReturnData {
    int sessionID = 0;
    std::string deviceID;
    PROTOCOL_RECORD(SessionIDData)
};

// One recorded file.
struct RecFileInfo : IReturnData {
    std::string FileName;  // key " FileName ", blanks included
    std::string StartTime;
    std::string stopTime;
    int FileSize = 0;
    int FileMainType = 0;
    int FileSubType = 0;
    int FileIndex = 0;
    int TimeDiffH = 0;
    int TimeDiffM = 0;
    PROTOCOL_RECORD(RecFileInfo)
};

struct FarlinkRecFindResult : IReturnData {
    std::vector<RecFileInfo> RecFileInfoList;  // key " RecFileInfoList", leading blank included
    PROTOCOL_RECORD(FarlinkRecFindResult)
};

}  // namespace protocol
