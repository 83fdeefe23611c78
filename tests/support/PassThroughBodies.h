#pragma once
// The pass-through envelopes as the platform expects them, spelled out key by key: what a device
// request sends and what the platform answers in the envelope's "data". Rows compare the library's
// bodies with these texts, so a renamed or reordered envelope key fails them.
#include <string>
#include <vector>

namespace sbtest {

// A JSON text holding `text` as a string value, quotes and escapes included.
std::string quoted(const std::string& text);

// `json` printed the way request bodies and device documents are printed: formatted, with tabs and
// newlines (a text that is no JSON gives an empty text).
std::string formatted(const std::string& json);

// {"dagPassThroughReq":{"command":N,"condBuffer":condition,"inBuffer":inBuffer}}; `inBuffer` goes in as
// it is given (wrap a document in formatted() where the road prints it).
std::string dagBody(int command, const std::string& condition = "", const std::string& inBuffer = "");

// The envelope's "data" of a device command's answer:
// {"dagPassThroughRsp":{"outBuffer":outBuffer,"statusBuffer":statusBuffer}}.
std::string dagData(const std::string& outBuffer, const std::string& statusBuffer = "");

// {"batchPassThroughReq":{...}} with all ten keys in their order: the command, its condition (as it is given)
// and its encoding, the exchange's guid and the cancel flag given, the rest at their defaults and
// "batchSendDataList" empty.
std::string batchBody(int command, const std::string& condition = "", const std::string& condEncoding = "raw",
                      const std::string& guid = "", bool cancel = false);

// {"korvaPassThroughReq":{...}} with every key the device HTTP request writes, in its order: the request
// line, the body and the receive timeout given, the rest at their defaults.
std::string korvaBody(const std::string& requestUrl, const std::string& inBuffer = "", int recvTimeOut = 15000);

// The envelope's "data" of a device HTTP answer:
// {"korvaPassThroughRsp":{"outBuffer":outBuffer,"statusBuffer":statusBuffer}}.
std::string korvaData(const std::string& outBuffer, const std::string& statusBuffer = "");

// The envelope's "data" of a batch exchange:
// {"batchPassThroughRsp":{"guid":guid,"isFinish":finished,"batchReturnDataList":[...]}}, one result per device
// document, {"outBuffer":document}, or {"code":codes[i],"outBuffer":document} when codes are given.
std::string batchData(const std::string& guid, bool finished, const std::vector<std::string>& outBuffers,
                      const std::vector<std::string>& codes = {});

}  // namespace sbtest
