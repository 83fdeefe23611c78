/*
 * Declares the data carriers for the pass-through exchanges. A caller fills a request struct,
 * whose key table in the source file gives its JSON form, and the answer comes as a payload struct
 * inside a wrapper with one member. Buffers are held as strings, in some exchanges with a second
 * string that names their encoding. Defaults matter because they differ between the exchanges,
 * above all for encodings and timeouts.
 */
#pragma once
// Containers of the device pass-through exchanges: a device command, a batch command, a device HTTP
// request, an IoT request and a device network SDK request, each with its reply.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- device command ----
struct DagPassThroughReq : IInboundData {
    int command = 0;
    std::string condBuffer;
    std::string inBuffer;
    PROTOCOL_INBOUND_RECORD(DagPassThroughReq)
};

struct DagPassThroughRsp : IReturnData {
    std::string outBuffer;
    std::string statusBuffer;
    PROTOCOL_RECORD(DagPassThroughRsp)
};

struct DagPassThroughRspData : IReturnData {
    DagPassThroughRsp dagPassThroughRsp;
    PROTOCOL_RECORD(DagPassThroughRspData)
};

// ---- device HTTP ----
struct KorvaPassThroughReq : IInboundData {
    std::string operateType;
    std::string requestUrl;  // method word, blank, device path
    std::string inBuffer;
    // Starts as "raw", so a caller who sends another encoding has to set this together with
    // inBuffer.
    std::string inBufferEncoding = "raw";
    std::string outBufferEncoding = "raw";
    std::string picBuffer;
    std::string jsonBuffer;
    // The same starting value as in ZwapPassThroughReq; the other requests have no timeout member.
    int recvTimeOut = 15000;
    int numOfMultiPart = 0;
    bool forceEncrypt = false;
    std::string FileName;
    std::string FilePath;
    std::string contentType;
    PROTOCOL_INBOUND_RECORD(KorvaPassThroughReq)
};

struct KorvaPassThroughRsp : IReturnData {
    std::string outBuffer;
    std::string statusBuffer;
    PROTOCOL_RECORD(KorvaPassThroughRsp)
};

struct KorvaPassThroughRspData : IReturnData {
    KorvaPassThroughRsp korvaPassThroughRsp;
    PROTOCOL_RECORD(KorvaPassThroughRspData)
};

// ---- batch ----
struct BatchSendData : IInboundData {
    std::string id;
    std::string inBuffer;
    std::string inBufferEncoding = "raw";
    PROTOCOL_INBOUND_RECORD(BatchSendData)
};

struct BatchPassThroughReq : IInboundData {
    std::string guid;
    // A second identifier beside guid; the reply BatchPassThroughRsp has a guid but no flagGuid.
    std::string flagGuid;
    bool cancel = false;
    bool getPreviousData = false;
    int command = 0;
    bool hasNext = false;
    std::string condBuffer;
    // Applies to condBuffer only; each BatchSendData entry has an inBufferEncoding of its own,
    // also "raw" at first.
    std::string condBufferEncoding = "raw";
    int maxResultNum = 0;
    std::vector<BatchSendData> batchSendDataList;
    PROTOCOL_INBOUND_RECORD(BatchPassThroughReq)
};

struct BatchReturnData : IReturnData {
    std::string id;
    // A fresh entry already holds this text, so a code that was never assigned cannot be
    // recognised by being empty.
    std::string code = "0-0";
    std::string outBuffer;
    // Empty at first, unlike the "raw" default on the request side, so an unset encoding stays
    // visible as such.
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;
    PROTOCOL_RECORD(BatchReturnData)
};

struct BatchPassThroughRsp : IReturnData {
    std::string guid;
    // False until set, so a fresh reply counts as unfinished even when its list is empty.
    bool isFinish = false;
    std::vector<BatchReturnData> batchReturnDataList;
    PROTOCOL_RECORD(BatchPassThroughRsp)
};

struct BatchPassThroughRspData : IReturnData {
    BatchPassThroughRsp batchPassThroughRsp;
    PROTOCOL_RECORD(BatchPassThroughRspData)
};

// ---- IoT ----
struct ZwapPassThroughReq : IInboundData {
    std::string requestUrl;
    std::string inBuffer;
    int recvTimeOut = 15000;
    std::string operType;
    std::string childID;
    std::string localIndex;
    std::string resType;
    std::string domain;
    std::string identifier;
    std::string extension1;  // carried along, never read or written
    // Like extension1, absent from the key table, so it stays within the program.
    std::string extension2;
    PROTOCOL_INBOUND_RECORD(ZwapPassThroughReq)
};

struct ZwapPassThroughRsp : IReturnData {
    std::string outBuffer;
    PROTOCOL_RECORD(ZwapPassThroughRsp)
};

struct ZwapPassThroughRspData : IReturnData {
    ZwapPassThroughRsp zwapPassThroughRsp;
    PROTOCOL_RECORD(ZwapPassThroughRspData)
};

// ---- device network SDK ----
struct TundraPassThroughReq : IInboundData {
    std::string func;
    int command = 0;
    int resourceNo = 0;
    int count = 0;
    int outBufferLen = 0;
    std::string condBuffer;
    // Starts empty here, not as "raw" as in the batch request, so code shared by the two must not
    // rely on the same default.
    std::string condBufferEncoding;
    std::string inBuffer;
    std::string inBufferEncoding;
    PROTOCOL_INBOUND_RECORD(TundraPassThroughReq)
};

struct TundraPassThroughRsp : IReturnData {
    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;
    PROTOCOL_RECORD(TundraPassThroughRsp)
};

struct TundraPassThroughRspData : IReturnData {
    TundraPassThroughRsp tundraPassThroughRsp;
    PROTOCOL_RECORD(TundraPassThroughRspData)
};

struct CredCfgCond : IInboundData {
    int totalNum = 0;
    // A text despite its name, so an empty string and not false is the unset state.
    std::string enableCardReader;
    PROTOCOL_INBOUND_RECORD(CredCfgCond)
};

}  // namespace protocol
