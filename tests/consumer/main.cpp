// Initialises the library with a transport that answers one encryption reply, and enciphers a text.
#include <cstdio>

#include "Application/Framework/EncryptionComm.h"
#include "ServiceBridge/ServiceBridge.h"

namespace {
class CannedTransport : public svcbridge::IHttpTransport {
public:
    bool request(svcbridge::RspInfos& rsp, const svcbridge::RequestParams&, int) override {
        rsp.body = R"({"code":"0-0","data":{"ciphertextList":[{"plaintext":"a","ciphertext":"x"}]}})";
        return true;
    }
};
}  // namespace

int main() {
    svcbridge::ServiceBridgeInitParams params;
    params.transport = new CannedTransport();
    if (!svcbridge::ServiceBridgeInit(params)) return 1;
    protocol::EncryptionInfo in;
    in.plaintextList = {"a"};
    protocol::CiphertextListData out;
    const bool ok = svcbridge::CEncryptionComm::request(out, in, "") && out.ciphertextList.size() == 1 &&
                    out.ciphertextList[0].ciphertext == "x";
    svcbridge::ServiceBridgeUnInit();
    std::printf("consumer: %s\n", ok ? "ok" : "failed");
    return ok ? 0 : 1;
}
