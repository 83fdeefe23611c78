#pragma once
// Sign terminals and the material library: screenshots, upgrades, publication progress, materials and
// the parts of a publication (release contents, program insertion, play schedule, material reference).
// The keys are the platform's own, misspellings ("shcedule", "matrialResource", "materialFileLenth",
// "isDefaultSchedual", "supportProtocolStandar") and blanks in two root keys included.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct TerminalScreenShot : IInboundData {
    std::string requestUrl;
    std::string filePath;
    bool supportProtocolStandar = false;
    PROTOCOL_INBOUND_RECORD(TerminalScreenShot)
};

struct TerminalScreenShotRsp : IReturnData {
    std::string code;
    std::string statusBuffer;
    PROTOCOL_RECORD(TerminalScreenShotRsp)
};

struct TerminalUpgrade : IInboundData {
    std::string serverIP;
    std::string upgradeFilePath;
    PROTOCOL_INBOUND_RECORD(TerminalUpgrade)
};

// Root key "terminalUpgradeResult " (trailing blank).
struct TerminalUpgradeResult : IInboundData {
    std::string code;
    PROTOCOL_INBOUND_RECORD(TerminalUpgradeResult)
};

struct TerminalUpgradeProgress : IReturnData {
    int state = 0;
    int progress = 0;
    std::string code;
    PROTOCOL_RECORD(TerminalUpgradeProgress)
};

// Root key " publicReleaseResult " (a blank at each end).
struct publicReleaseResult : IInboundData {
    std::string code;
    PROTOCOL_INBOUND_RECORD(publicReleaseResult)
};

struct PublicReleaseProgress : IReturnData {
    int state = 0;
    int progress = 0;
    std::string code;
    PROTOCOL_RECORD(PublicReleaseProgress)
};

struct BatchCancelPublish : IInboundData {
    std::vector<std::string> deviceGuidList;
    PROTOCOL_INBOUND_RECORD(BatchCancelPublish)
};

struct AddMatrialResourceResult : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(AddMatrialResourceResult)
};

struct MatrialResourceQueryCondition : IInboundData {
    int materialId = 0;
    std::string materialName;
    std::string materialType;
    std::string materialSuffixType;
    std::string fuzzySearch;
    PROTOCOL_INBOUND_RECORD(MatrialResourceQueryCondition)
};

struct MatrialResource : IInboundData {
    std::string guid;
    int materialId = 0;
    std::string materialName;
    std::string materialType;
    std::string materialSuffixType;
    std::string materialModTime;
    std::string materialThumbnailPath;
    std::string materialXmlPath;
    std::string materialFilePath;
    std::string materialFileSize;
    PROTOCOL_INBOUND_RECORD(MatrialResource)
};

struct MatrialResourceRespone : IReturnData {
    std::vector<MatrialResource> matrialResourceList;
    PROTOCOL_RECORD(MatrialResourceRespone)
};

// The file length travels last and is read from the integer value (fraction dropped, 32-bit limits).
struct ReleaseContent : IInboundData {
    int fileType = 0;
    int id = 0;
    int pageId = 0;
    int iIndex = 0;
    double materialFileLenth = 0.0;
    std::string xmLDataPath;
    std::string filePath;
    PROTOCOL_INBOUND_RECORD(ReleaseContent)
};

struct ProgramInsert : IInboundData {
    int textNo = 0;
    std::string playMode;
    int PlayDuration = 0;
    std::string playEndTime;
    int textSeq = 0;
    PROTOCOL_INBOUND_RECORD(ProgramInsert)
};

struct Shcedule : IInboundData {
    std::string serverIP;
    int scheduleID = 0;
    int scheduleSeq = 0;
    bool isDefaultSchedual = false;
    int timingSchedualID = 0;
    std::string effectiveTime;
    PROTOCOL_INBOUND_RECORD(Shcedule)
};

struct Material : IInboundData {
    std::string serverIP;
    int materialId = 0;
    int materialSeq = 0;
    PROTOCOL_INBOUND_RECORD(Material)
};

// Documents whose keys belong to the platform: each keeps the object under its root key whole, as
// JSON text, and writes that text back as its object (an empty or unreadable text as an empty object).
struct PortConfig : IInboundData {
    std::string document;
    PROTOCOL_INBOUND_RECORD(PortConfig)
};

struct GeneralFarlinkKey : IInboundData {
    std::string document;
    PROTOCOL_INBOUND_RECORD(GeneralFarlinkKey)
};

// The outcome text ("success" when the key was taken) read from "result", then the whole object.
struct ModifyGeneralFarlinkKeyResult : IInboundData {
    std::string result;
    std::string document;
    PROTOCOL_INBOUND_RECORD(ModifyGeneralFarlinkKeyResult)
};

}  // namespace protocol
