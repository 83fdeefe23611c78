/*
 * Maps the pass-through requests and replies to JSON. The records only carry buffers, with the
 * command, address or options that go with them; the content of a buffer is a plain string to
 * these tables. Each reply has a wrapper whose single key names the exchange, so replies with
 * equal inner keys, such as those of Dag and Korva, are told apart by the outer key. The batch
 * exchange adds lists of entries, and the Korva request has a reading order of its own.
 */
#include "JSONStruct/HTTP/PassThrough.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Has no encoding keys for its buffers, unlike the Tundra and batch requests.
PROTOCOL_INBOUND_SCHEMA(DagPassThroughReq, "dagPassThroughReq") {
    return {
        key("command", &Self::command),
        key("condBuffer", &Self::condBuffer),
        key("inBuffer", &Self::inBuffer),
    };
}

PROTOCOL_REPLY_SCHEMA(DagPassThroughRsp) {
    return {
        key("outBuffer", &Self::outBuffer),
        key("statusBuffer", &Self::statusBuffer),
    };
}

PROTOCOL_REPLY_SCHEMA(DagPassThroughRspData) { return {key("dagPassThroughRsp", &Self::dagPassThroughRsp)}; }

PROTOCOL_INBOUND_SCHEMA(KorvaPassThroughReq, "korvaPassThroughReq") {
    // This list and the readOrder list below must name the same keys. A new key belongs in both,
    // and a renamed one must be changed in both, because the names are plain texts that the
    // compiler cannot match up.
    return Schema{
        key("requestUrl", &Self::requestUrl),
        key("FileName", &Self::FileName),
        key("FilePath", &Self::FilePath),
        key("inBuffer", &Self::inBuffer),
        key("picBuffer", &Self::picBuffer),
        key("jsonBuffer", &Self::jsonBuffer),
        key("inBufferEncoding", &Self::inBufferEncoding),
        key("outBufferEncoding", &Self::outBufferEncoding),
        key("recvTimeOut", &Self::recvTimeOut),
        key("numOfMultiPart", &Self::numOfMultiPart),
        key("forceEncrypt", &Self::forceEncrypt),
        key("operateType", &Self::operateType),
        key("contentType", &Self::contentType),
    }
        .readOrder({"requestUrl", "FileName", "FilePath", "inBuffer", "inBufferEncoding", "outBufferEncoding",
                    "picBuffer", "jsonBuffer", "recvTimeOut", "numOfMultiPart", "forceEncrypt", "operateType",
                    "contentType"});
}

// Same two inner keys as DagPassThroughRsp; only the wrapper's korvaPassThroughRsp key shows which
// exchange the reply belongs to.
PROTOCOL_REPLY_SCHEMA(KorvaPassThroughRsp) {
    return {
        key("outBuffer", &Self::outBuffer),
        key("statusBuffer", &Self::statusBuffer),
    };
}

PROTOCOL_REPLY_SCHEMA(KorvaPassThroughRspData) { return {key("korvaPassThroughRsp", &Self::korvaPassThroughRsp)}; }

// One entry of a batch. Its id is a key of BatchReturnData too, which lets a result be matched to
// the entry that was sent without relying on list position.
PROTOCOL_INBOUND_SCHEMA(BatchSendData, "batchSendData") {
    return {
        key("id", &Self::id),
        key("inBuffer", &Self::inBuffer),
        key("inBufferEncoding", &Self::inBufferEncoding),
    };
}

// The command and the condition buffer stand once for the whole batch, while each entry of
// batchSendDataList brings its own input buffer and encoding. With two entries there is thus one
// condBuffer and two inBuffer values.
PROTOCOL_INBOUND_SCHEMA(BatchPassThroughReq, "batchPassThroughReq") {
    return {
        key("guid", &Self::guid),
        key("flagGuid", &Self::flagGuid),
        key("cancel", &Self::cancel),
        key("getPreviousData", &Self::getPreviousData),
        key("command", &Self::command),
        key("hasNext", &Self::hasNext),
        key("condBuffer", &Self::condBuffer),
        key("condBufferEncoding", &Self::condBufferEncoding),
        key("maxResultNum", &Self::maxResultNum),
        key("batchSendDataList", &Self::batchSendDataList),
    };
}

// Every entry has its own code and its own pair of buffers, so one entry can report a different
// outcome from its neighbour.
PROTOCOL_REPLY_SCHEMA(BatchReturnData) {
    return {
        key("id", &Self::id),
        key("code", &Self::code),
        key("outBuffer", &Self::outBuffer),
        key("outBufferEncoding", &Self::outBufferEncoding),
        key("statusBuffer", &Self::statusBuffer),
        key("statusBufferEncoding", &Self::statusBufferEncoding),
    };
}

// Has no code of its own; outcomes are found in the entries of batchReturnDataList, and isFinish
// concerns the batch as a whole.
PROTOCOL_REPLY_SCHEMA(BatchPassThroughRsp) {
    return {
        key("guid", &Self::guid),
        key("isFinish", &Self::isFinish),
        key("batchReturnDataList", &Self::batchReturnDataList),
    };
}

PROTOCOL_REPLY_SCHEMA(BatchPassThroughRspData) { return {key("batchPassThroughRsp", &Self::batchPassThroughRsp)}; }

// Lists nine keys, while the struct has eleven members: extension1 and extension2 are left out, so
// values put there do not reach the JSON.
PROTOCOL_INBOUND_SCHEMA(ZwapPassThroughReq, "zwapPassThroughReq") {
    return {
        key("requestUrl", &Self::requestUrl),
        key("inBuffer", &Self::inBuffer),
        key("recvTimeOut", &Self::recvTimeOut),
        key("operType", &Self::operType),
        key("childID", &Self::childID),
        key("localIndex", &Self::localIndex),
        key("resType", &Self::resType),
        key("domain", &Self::domain),
        key("identifier", &Self::identifier),
    };
}

// Only outBuffer is carried, with no statusBuffer as in the other pass-through replies.
PROTOCOL_REPLY_SCHEMA(ZwapPassThroughRsp) { return {key("outBuffer", &Self::outBuffer)}; }

PROTOCOL_REPLY_SCHEMA(ZwapPassThroughRspData) { return {key("zwapPassThroughRsp", &Self::zwapPassThroughRsp)}; }

// Here outBufferLen is sent as a number of its own next to the buffers; nothing in the table
// derives it from a buffer.
PROTOCOL_INBOUND_SCHEMA(TundraPassThroughReq, "tundraPassThroughReq") {
    return {
        key("func", &Self::func),
        key("command", &Self::command),
        key("resourceNo", &Self::resourceNo),
        key("count", &Self::count),
        key("outBufferLen", &Self::outBufferLen),
        key("condBuffer", &Self::condBuffer),
        key("condBufferEncoding", &Self::condBufferEncoding),
        key("inBuffer", &Self::inBuffer),
        key("inBufferEncoding", &Self::inBufferEncoding),
    };
}

// Each buffer is followed by the key that tells its encoding, so a reader should look at the
// encoding before using the text.
PROTOCOL_REPLY_SCHEMA(TundraPassThroughRsp) {
    return {
        key("outBuffer", &Self::outBuffer),
        key("outBufferEncoding", &Self::outBufferEncoding),
        key("statusBuffer", &Self::statusBuffer),
        key("statusBufferEncoding", &Self::statusBufferEncoding),
    };
}

PROTOCOL_REPLY_SCHEMA(TundraPassThroughRspData) { return {key("tundraPassThroughRsp", &Self::tundraPassThroughRsp)}; }

// A record by itself with no reply twin; enableCardReader is bound to a string and not to a bool.
PROTOCOL_INBOUND_SCHEMA(CredCfgCond, "CredCfgCond") {
    return {
        key("totalNum", &Self::totalNum),
        key("enableCardReader", &Self::enableCardReader),
    };
}

}  // namespace protocol
