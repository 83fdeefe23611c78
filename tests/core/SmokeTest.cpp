/*
 * Serializes an untouched pass-through request and compares it with the expected JSON, so a
 * changed default or a dropped empty key fails.
 */
#include "JSONStruct/HTTP/PassThrough.h"
#include "support/TestSupport.h"

TEST(Smoke, KorvaDefaults) {
    protocol::KorvaPassThroughReq req;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(req),
        R"({"requestUrl":"","FileName":"","FilePath":"","inBuffer":"","picBuffer":"","jsonBuffer":"","inBufferEncoding":"raw","outBufferEncoding":"raw","recvTimeOut":15000,"numOfMultiPart":0,"forceEncrypt":false,"operateType":"","contentType":""})"));
}
