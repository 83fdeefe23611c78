#pragma once
// Enrolment-station documents of local card issue, information files, the response status and the
// offline-capture, card and card-operations capabilities.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct LocalIssueCfg : IInboundData {
    std::vector<int> validFP;
    std::string validFacePicture;
    PROTOCOL_INBOUND_RECORD(LocalIssueCfg)
};

// Written: "operation", then "facePic" for the operation "face" or "FPIndex" for "fingerprint".
struct LocalIssueRequest : IInboundData {
    std::string operation;
    int FPIndex = 0;
    std::string facePic;
    PROTOCOL_INBOUND_RECORD(LocalIssueRequest)
};

struct CardIssueStatus : IInboundData {
    std::string status;
    std::string cardNo;
    int cardErrorCode = 0;
    bool face = false;
    bool fingprint1 = false;  // the station's spelling
    bool fingprint2 = false;
    bool customData = false;
    PROTOCOL_INBOUND_RECORD(CardIssueStatus)
};

struct LocalIssueRes : IInboundData {
    std::string status;
    std::string cardNo;
    std::string cardErrorCode;
    PROTOCOL_INBOUND_RECORD(LocalIssueRes)
};

// Its key carries a trailing blank: "dataType ".
struct InfoFileTemplateCond : IInboundData {
    std::string dataType;
    PROTOCOL_INBOUND_RECORD(InfoFileTemplateCond)
};

struct UploadFailedDetails : IInboundData {
    std::string description;
    PROTOCOL_INBOUND_RECORD(UploadFailedDetails)
};

struct InfoFileProgress : IInboundData {
    int percent = 0;
    PROTOCOL_INBOUND_RECORD(InfoFileProgress)
};

struct USBResponseStatus : IInboundData {
    std::string requestURL;
    int statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int errorCode = 0;
    std::string errorMsg;
    int tryTimes = 0;
    PROTOCOL_INBOUND_RECORD(USBResponseStatus)
};

struct OfflineCaptureCap : IInboundData {
    bool isSuportDownloadOfflineCaptureInfoTemplate = false;
    bool isSuportUploadOfflineCaptureInfo = false;
    bool isSupportDownloadCaptureData = false;
    bool isSupportDeleteAllData = false;
    PROTOCOL_INBOUND_RECORD(OfflineCaptureCap)
};

// The card capability's parts read, record and write "opt" as it stands.
struct CardSupportFunction : IInboundData {
    std::vector<std::string> opt;
    PROTOCOL_INBOUND_RECORD(CardSupportFunction)
};

struct CardProtocol : IInboundData {
    std::vector<std::string> opt;
    PROTOCOL_INBOUND_RECORD(CardProtocol)
};

struct CardProto : IInboundData {
    CardSupportFunction supportFunction;
    CardProtocol protocol;
    PROTOCOL_INBOUND_RECORD(CardProto)
};

// The clearing capabilities read their attributes from "@opt", "@size", "@min" and "@max".
struct SupportFunctionCap : IInboundData {
    std::vector<std::string> opt;
    PROTOCOL_INBOUND_RECORD(SupportFunctionCap)
};

#define PROTOCOL_BOOL_OPTIONS_(NAME)     \
    struct NAME : IInboundData {         \
        std::vector<bool> opt;           \
        PROTOCOL_INBOUND_RECORD(NAME)    \
    };
PROTOCOL_BOOL_OPTIONS_(CheckAll)
PROTOCOL_BOOL_OPTIONS_(CheckFingerprint)
PROTOCOL_BOOL_OPTIONS_(CheckFacePicture)
PROTOCOL_BOOL_OPTIONS_(CheckCustom)
#undef PROTOCOL_BOOL_OPTIONS_

struct Fingerprints : IInboundData {
    int size = 0;
    int min = 0;
    int max = 0;
    PROTOCOL_INBOUND_RECORD(Fingerprints)
};

struct ClearDataCap : IInboundData {
    SupportFunctionCap supportFunction;
    CheckAll checkAll;
    CheckFingerprint checkFingerprint;
    Fingerprints fingerprints;
    CheckFacePicture checkFacePicture;
    CheckCustom checkCustom;
    PROTOCOL_INBOUND_RECORD(ClearDataCap)
};

struct CardOperationsCap : IInboundData {
    ClearDataCap ClearData;
    PROTOCOL_INBOUND_RECORD(CardOperationsCap)
};

}  // namespace protocol
