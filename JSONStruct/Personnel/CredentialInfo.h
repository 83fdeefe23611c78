#pragma once
// Card-number checks, export status, credential information with the device annex, and face data
// batches with their results.
#include "JSONStruct/Personnel/BiometricSubRecords.h"
#include "JSONStruct/Personnel/CardQuery.h"
#include "JSONStruct/Personnel/PersonSubRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

// ---- card-number check ----
// Travels under "cardNoList" and holds its list under the same key again.
struct CardNoList : IInboundData {
    std::vector<CardNo> cardNoList;
    PROTOCOL_INBOUND_RECORD(CardNoList)
};

struct CardNoRes : IReturnData {
    std::string cardNo;
    bool cardNoState = false;
    PROTOCOL_RECORD(CardNoRes)
};

struct CardNoResListData : IReturnData {
    std::vector<CardNoRes> cardNoResList;
    PROTOCOL_RECORD(CardNoResListData)
};

// ---- export status ----
struct ExportStatus : IReturnData {
    int progress = 0;
    PROTOCOL_RECORD(ExportStatus)
};

struct ExportStatusData : IReturnData {
    personnelcommon::ExportStatus exportStatus;
    PROTOCOL_RECORD(ExportStatusData)
};

// ---- credential information: the device annex of a card or a biometric entry ----
struct CardInfo : IInboundData {
    std::string cardNo;
    Ext ext;
    PROTOCOL_INBOUND_RECORD(CardInfo)
};

struct FingerprintInfo : IInboundData {
    Ext ext;
    PROTOCOL_INBOUND_RECORD(FingerprintInfo)
};

struct IrisInfo : IInboundData {
    Ext ext;
    PROTOCOL_INBOUND_RECORD(IrisInfo)
};

struct VoiceprintInfo : IInboundData {
    Ext ext;
    PROTOCOL_INBOUND_RECORD(VoiceprintInfo)
};

struct PPDataInfo : IInboundData {
    Ext ext;
    PROTOCOL_INBOUND_RECORD(PPDataInfo)
};

struct FaceInfo : IInboundData {
    Ext ext;
    PROTOCOL_INBOUND_RECORD(FaceInfo)
};

// ---- face data ----
// Travels under "faceDataList" and holds its list under the same key again.
struct FaceDataList : IInboundData {
    std::vector<FaceData> faceDataList;
    PROTOCOL_INBOUND_RECORD(FaceDataList)
};

struct FaceDataResult : IReturnData {
    std::string guid;
    std::string code;  // kept as text
    PROTOCOL_RECORD(FaceDataResult)
};

struct FaceDataResultListData : IReturnData {
    std::vector<FaceDataResult> faceDataResultList;
    PROTOCOL_RECORD(FaceDataResultListData)
};

}  // namespace personnelcommon
}  // namespace protocol
