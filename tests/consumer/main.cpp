// A host program: initialises the library with a transport of its own, listens to the log, calls one
// request function and reads its reply, and reads a list member with the attendance list operation.
#include <cjson/cJSON.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Application/Framework/EncryptionComm.h"
#include "JSONStruct/Attendance/AllInOneReport.h"
#include "JSONStruct/Attendance/MemberOperations.h"
#include "JSONStruct/HTTP/ReturnData.h"
#include "Keel/LogListener.h"
#include "ServiceBridge/ServiceBridge.h"

namespace {
class CannedTransport : public svcbridge::IHttpTransport {
public:
    bool request(svcbridge::RspInfos& rsp, const svcbridge::RequestParams& params, int) override {
        if (params.url != "/vireo/v1/internal/framework/encryption") return false;
        rsp.body = R"({"code":"0-0","data":{"ciphertextList":[{"plaintext":"a","ciphertext":"x"}]}})";
        return true;
    }
};
}  // namespace

int main() {
    std::vector<std::string> lines;
    const int listener = Keel::addLogListener([&lines](Keel::LogLevel, const std::string& text) { lines.push_back(text); });
    svcbridge::ServiceBridgeInitParams params;
    params.transport = new CannedTransport();
    if (!svcbridge::ServiceBridgeInit(params)) return 1;
    protocol::EncryptionInfo in;
    in.plaintextList = {"a"};
    protocol::CiphertextListData out;
    bool ok = svcbridge::CEncryptionComm::request(out, in, "") && out.ciphertextList.size() == 1 &&
              out.ciphertextList[0].ciphertext == "x";
    // A reply the library cannot read is logged, and the host's listener sees the line.
    protocol::ReturnData envelope;
    ok = ok && envelope.Parse(R"({"code":"broken"})") && !lines.empty();
    // An operation of a function template, instantiated in the library.
    cJSON* days = cJSON_Parse(R"({"DayStat":[{"Late":true}]})");
    protocol::AllInOneReport row;
    protocol::ParseStructList(row, row.DayStat, "DayStat", days);
    cJSON_Delete(days);
    ok = ok && row.DayStat.size() == 1 && row.DayStat[0].Late && row.presentKeys.count("DayStat") == 1;
    Keel::removeLogListener(listener);
    svcbridge::ServiceBridgeUnInit();
    std::printf("consumer: %s\n", ok ? "ok" : "failed");
    return ok ? 0 : 1;
}
