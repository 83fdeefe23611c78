// The pass-through containers and the app distribution replies: defaults, key orders, the batch
// lists, bool reading, and the records with readers of their own.
#include <cjson/cJSON.h>

#include <functional>

#include "JSONStruct/HTTP/PassThrough.h"
#include "JSONStruct/HTTP/SdkPassThrough.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/TestSupport.h"

using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

namespace ptrecords {
// A parent holding a licence record, to see what the licence record adds to its parent.
struct LicenceHolder : protocol::IReturnData {
    // The two texts enclose the licence, so whatever it added to its parent would show up between
    // them.
    std::string before;
    protocol::LicenseInfoData licence;
    std::string after;
    PROTOCOL_RECORD(LicenceHolder)
};
// The licence is listed like any other member. Its toJson gives null, and the holder then writes
// no "licence" key at all instead of a null value.
PROTOCOL_REPLY_SCHEMA(LicenceHolder) {
    return {
        key("before", &Self::before),
        key("licence", &Self::licence),
        key("after", &Self::after),
    };
}
}  // namespace ptrecords

using namespace ptrecords;

TEST(PassThroughRecords, DefaultRecordsWriteEveryKeyInOrder) {
    struct Case {
        const char* what;
        // Holds its own copy of the text, because the records in the table are temporaries that
        // are gone once their row is built.
        std::string written;
        const char* expected;
    };
    // The defaults that are not empty or zero matter most: "raw" encodings, a recvTimeOut of 15000
    // and the code "0-0". They are not the same everywhere: the device HTTP request starts with
    // "raw" encodings, the network SDK request with empty ones. Reply parts nested in a parent are
    // written in full even when they hold nothing.
    const Case cases[] = {
        {"device HTTP", writeJson(protocol::KorvaPassThroughReq()),
         R"({"requestUrl":"","FileName":"","FilePath":"","inBuffer":"","picBuffer":"","jsonBuffer":"",
             "inBufferEncoding":"raw","outBufferEncoding":"raw","recvTimeOut":15000,"numOfMultiPart":0,
             "forceEncrypt":false,"operateType":"","contentType":""})"},
        {"device command", writeJson(protocol::DagPassThroughReq()), R"({"command":0,"condBuffer":"","inBuffer":""})"},
        {"batch", writeJson(protocol::BatchPassThroughReq()),
         R"({"guid":"","flagGuid":"","cancel":false,"getPreviousData":false,"command":0,"hasNext":false,
             "condBuffer":"","condBufferEncoding":"raw","maxResultNum":0,"batchSendDataList":[]})"},
        {"batch result", writeJson(protocol::BatchReturnData()),
         R"({"id":"","code":"0-0","outBuffer":"","outBufferEncoding":"","statusBuffer":"","statusBufferEncoding":""})"},
        {"batch reply part", writeJson(protocol::BatchPassThroughRsp()),
         R"({"guid":"","isFinish":false,"batchReturnDataList":[]})"},
        {"network SDK", writeJson(protocol::TundraPassThroughReq()),
         R"({"func":"","command":0,"resourceNo":0,"count":0,"outBufferLen":0,"condBuffer":"",
             "condBufferEncoding":"","inBuffer":"","inBufferEncoding":""})"},
        {"network SDK reply part", writeJson(protocol::TundraPassThroughRsp()),
         R"({"outBuffer":"","outBufferEncoding":"","statusBuffer":"","statusBufferEncoding":""})"},
        {"credential condition", writeJson(protocol::CredCfgCond()), R"({"totalNum":0,"enableCardReader":""})"},
        {"device command reply", writeJson(protocol::DagPassThroughRspData()),
         R"({"dagPassThroughRsp":{"outBuffer":"","statusBuffer":""}})"},
        {"alarm SDK reply", writeJson(protocol::SdkPassThroughResponseData()),
         R"({"sdkPassThroughResponse":{"outBufferVura64":""}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.written, c.expected)) << c.what;

    // The names are fixed strings, not derived from the type by one rule: three begin with a small
    // letter where the type has a capital, while CredCfgCond keeps its capital.
    EXPECT_STREQ(protocol::KorvaPassThroughReq().name(), "korvaPassThroughReq");
    EXPECT_STREQ(protocol::BatchPassThroughReq().name(), "batchPassThroughReq");
    EXPECT_STREQ(protocol::CredCfgCond().name(), "CredCfgCond");
    EXPECT_STREQ(protocol::SdkPassThrough().name(), "sdkPassThrough");
}

TEST(PassThroughRecords, DeviceHttpRequestReadsEveryKey) {
    protocol::KorvaPassThroughReq in;
    // The keys come in another order than the one they are written in, and each value differs from
    // its default, so a key that was not read shows up in the written text.
    readJson(in, R"({"contentType":"c","operateType":"o","forceEncrypt":true,"numOfMultiPart":2,"recvTimeOut":500,
        "jsonBuffer":"j","picBuffer":"p","outBufferEncoding":"json","inBufferEncoding":"json","inBuffer":"i",
        "FilePath":"fp","FileName":"fn","requestUrl":"GET /KORVA/x"})");
    // One entry for each of the thirteen members, so every key was recorded as present.
    EXPECT_EQ(in.presentKeys.size(), 13u);
    EXPECT_TRUE(JsonEquals(writeJson(in), R"({"requestUrl":"GET /KORVA/x","FileName":"fn","FilePath":"fp",
        "inBuffer":"i","picBuffer":"p","jsonBuffer":"j","inBufferEncoding":"json","outBufferEncoding":"json",
        "recvTimeOut":500,"numOfMultiPart":2,"forceEncrypt":true,"operateType":"o","contentType":"c"})"));
}

TEST(PassThroughRecords, BatchItemsAndResults) {
    protocol::BatchPassThroughReq request;
    protocol::BatchSendData item;
    item.id = "7";
    item.inBuffer = "doc";
    // The second item is left as constructed, to show that an empty item is still written, with
    // its "raw" encoding, and not dropped from the list.
    request.batchSendDataList = {item, protocol::BatchSendData()};
    cJSON* tree = request.toJson();
    // Points into the tree and owns nothing, so it is valid only until the tree is deleted below.
    const cJSON* list = cJSON_GetObjectItemCaseSensitive(tree, "batchSendDataList");
    ASSERT_TRUE(cJSON_IsArray(list));
    // printAndDelete frees what it is given, while the array still belongs to the tree. The deep
    // copy (second argument 1) keeps the array from being freed twice.
    EXPECT_TRUE(JsonEquals(sbtest::printAndDelete(cJSON_Duplicate(list, 1)),
                           R"([{"id":"7","inBuffer":"doc","inBufferEncoding":"raw"},
                               {"id":"","inBuffer":"","inBufferEncoding":"raw"}])"));
    sbtest::deleteTree(tree);

    protocol::BatchReturnData result;
    readJson(result, R"({"id":"1","outBuffer":"o"})");
    EXPECT_EQ(result.code, "0-0");  // no "code": the default stays
    // The same record is read a second time; a code that is present replaces the default.
    readJson(result, R"({"code":"3-4"})");
    EXPECT_EQ(result.code, "3-4");

    protocol::BatchPassThroughRsp part;
    // The default also holds for list elements: "a" carries no code and gets "0-0", while "b"
    // keeps its own "1-2".
    readJson(part, R"({"guid":"g","batchReturnDataList":[{"id":"a"},{"id":"b","code":"1-2"}]})");
    ASSERT_EQ(part.batchReturnDataList.size(), 2u);
    EXPECT_EQ(part.batchReturnDataList[0].code, "0-0");
    EXPECT_EQ(part.batchReturnDataList[1].code, "1-2");
    readJson(part, R"({"guid":"h"})");  // a reply without results empties the list
    EXPECT_TRUE(part.batchReturnDataList.empty());
    EXPECT_EQ(part.guid, "h");
    readJson(part, R"({"batchReturnDataList":[{"id":"c"}]})");
    ASSERT_EQ(part.batchReturnDataList.size(), 1u);  // replaced, not appended
    EXPECT_EQ(part.batchReturnDataList[0].id, "c");
}

TEST(PassThroughRecords, BoolsReadTrueOnlyForJsonTrueOrOne) {
    struct Flag {
        const char* key;
        std::function<bool(const std::string&)> read;  // reads {"key": value} into a record already true
    };
    // Makes a reader for one bool member of the batch request, so three flags share one body. The
    // returned lambda captures the key and the member pointer by value, since it is called after
    // this one has returned. With "cancel" and "2" it reads {"cancel":2} and gives back false.
    auto batchRequest = [](const char* key, bool protocol::BatchPassThroughReq::*member) {
        return [key, member](const std::string& value) {
            protocol::BatchPassThroughReq r;
            // Starting from true tells a value read as false from one that was ignored, which
            // would leave the true in place.
            r.*member = true;
            readJson(r, std::string("{\"") + key + "\":" + value + "}");
            return r.*member;
        };
    };
    const Flag flags[] = {
        {"cancel", batchRequest("cancel", &protocol::BatchPassThroughReq::cancel)},
        {"getPreviousData", batchRequest("getPreviousData", &protocol::BatchPassThroughReq::getPreviousData)},
        {"hasNext", batchRequest("hasNext", &protocol::BatchPassThroughReq::hasNext)},
        {"isFinish",
         [](const std::string& value) {
             protocol::BatchPassThroughRsp r;
             r.isFinish = true;
             readJson(r, "{\"isFinish\":" + value + "}");
             return r.isFinish;
         }},
        {"forceEncrypt",
         [](const std::string& value) {
             protocol::KorvaPassThroughReq r;
             r.forceEncrypt = true;
             // The key is sent in capitals on purpose: keys are matched without regard to letter
             // case.
             readJson(r, "{\"FORCEENCRYPT\":" + value + "}");
             return r.forceEncrypt;
         }},
    };
    // Only the JSON value true and the number 1 count as true. Other numbers do not, unlike in C++
    // where 2 or -1 would, and neither do the strings "1" and "true" nor a list holding 1.
    const struct {
        const char* json;
        bool expected;
    } values[] = {{"true", true}, {"1", true}, {"false", false}, {"0", false}, {"2", false}, {"-1", false},
                  {"\"1\"", false}, {"\"true\"", false}, {"null", false}, {"[1]", false}, {"1e10", false}};
    for (const Flag& flag : flags) {
        // Each flag meets each value, 5 times 11 reads, and each read uses a fresh record, so no
        // result carries over.
        for (const auto& v : values) EXPECT_EQ(flag.read(v.json), v.expected) << flag.key << " = " << v.json;
    }
}

TEST(PassThroughRecords, ReplyWithoutItsPartLeavesDefaults) {
    protocol::DagPassThroughRspData data;
    // An outBuffer under an unknown key is not picked up: the reply part is looked for by its own
    // key, not by what it contains.
    readJson(data, R"({"other":{"outBuffer":"x"}})");
    EXPECT_EQ(data.dagPassThroughRsp.outBuffer, "");
    EXPECT_TRUE(data.presentKeys.empty());
    readJson(data, R"({"DAGPASSTHROUGHRSP":{"outbuffer":"doc","statusBuffer":7}})");
    EXPECT_EQ(data.dagPassThroughRsp.outBuffer, "doc");
    EXPECT_EQ(data.dagPassThroughRsp.statusBuffer, "");  // a number is no text
    // Presence is recorded under the spelling of the schema, not that of the text, so callers can
    // look up "dagPassThroughRsp" although the reply spelled it in capitals.
    EXPECT_EQ(data.presentKeys.count("dagPassThroughRsp"), 1u);
    EXPECT_EQ(data.dagPassThroughRsp.presentKeys.count("outBuffer"), 1u);
}

TEST(AppDistributionRecords, CommodityIdFromTheNumberValue) {
    // The member is text but is filled from a JSON number. The number is cut to a 64-bit integer
    // and then printed, so 12.9 gives "12" and -12.9 gives "-12". A value past the 64-bit range
    // has to be limited before the conversion, because C++ leaves converting such a double
    // undefined.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {"5000000000", "5000000000"},   // beyond 32 bits, kept whole
        {"12.9", "12"},                 // truncated toward zero
        {"-12.9", "-12"},
        {"-5000000000", "-5000000000"},
        {"\"77\"", "0"},                // a string is no number
        {"true", "0"},
        {"null", "0"},
        {"1e300", "9223372036854775807"},  // saturates at the 64-bit bounds
        {"-1e300", "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        protocol::MerloApp app;
        readJson(app, std::string(R"({"appName":"a","commodityId":)") + c.json + "}");
        EXPECT_EQ(app.commodityId, c.expected) << c.json;
        // The key is recorded even when its value was no number and the text became "0".
        EXPECT_EQ(app.presentKeys.count("commodityId"), 1u);
    }
    protocol::MerloApp app;
    app.appName = "n";
    app.commodityId = "5000000000";
    // The id is written as a quoted string, which the reader does not take as a number: reading
    // this text back would give "0", as in the "77" row above.
    EXPECT_TRUE(JsonEquals(writeJson(app), R"({"appName":"n","commodityId":"5000000000"})"));
    protocol::MerloApp missing;
    readJson(missing, R"({"appName":"a"})");
    // An absent key leaves the text empty, so "" means not sent and "0" means sent without a
    // usable number.
    EXPECT_EQ(missing.commodityId, "");
}

TEST(AppDistributionRecords, ListsReadTheValueAsTheArray) {
    protocol::MerloAppListData list;
    // Three old elements are put in first, so the size of 2 after the read shows that the list is
    // replaced and not merely overwritten from the front.
    list.appList.resize(3);
    readJson(list, R"([{"appName":"a","commodityId":1},{"appName":"b","commodityId":2}])");
    ASSERT_EQ(list.appList.size(), 2u);
    EXPECT_EQ(list.appList[1].appName, "b");
    EXPECT_EQ(list.appList[1].commodityId, "2");
    // The array is the whole value and has no key of its own, so there is nothing to record.
    EXPECT_TRUE(list.presentKeys.empty());
    const std::string written = writeJson(list);
    EXPECT_TRUE(JsonEquals(written, R"({"appList":[{"appName":"a","commodityId":"1"},{"appName":"b","commodityId":"2"}]})"));

    // Its own written form holds one member, which is taken as the only element.
    protocol::MerloAppListData again;
    // The text is an object whose single member is the array of two apps. That array becomes the
    // one element, and since it has no "appName" or "commodityId" key, both texts stay empty.
    readJson(again, written);
    ASSERT_EQ(again.appList.size(), 1u);
    EXPECT_EQ(again.appList[0].appName, "");
    EXPECT_EQ(again.appList[0].commodityId, "");

    protocol::AppVersionListData versions;
    readJson(versions, R"([{"commodityAppPackageId":3,"appPackageUuid":"u","merchantId":4,"commodityAppId":12345678901.5,
        "version":"v","movaLowestVersion":"m","ossFileUrl":"o","appId":"i"}])");
    ASSERT_EQ(versions.AppVersionList.size(), 1u);
    // This id is held as a double, so it keeps its fraction and is not limited to 32 bits;
    // MerloApp's commodityId would have been cut to "12345678901".
    EXPECT_EQ(versions.AppVersionList[0].commodityAppId, 12345678901.5);
    EXPECT_TRUE(JsonEquals(writeJson(versions), R"({"AppVersionList":[{"commodityAppPackageId":3,"appPackageUuid":"u",
        "merchantId":4,"commodityAppId":12345678901.5,"version":"v","movaLowestVersion":"m","ossFileUrl":"o","appId":"i"}]})"));
}

TEST(AppDistributionRecords, CommodityRecords) {
    protocol::CommodityAppIdData app;
    readJson(app, R"({"commodityAppId":42.5,"enableFlag":"1","auditStatus":"ok","packStatus":"done"})");
    EXPECT_EQ(app.auditStatus, "ok");
    EXPECT_EQ(app.packStatus, "done");
    // All four keys are read and recorded, yet the written form below has two: auditStatus and
    // packStatus are taken from replies and not written.
    EXPECT_EQ(app.presentKeys.size(), 4u);
    EXPECT_TRUE(JsonEquals(writeJson(app), R"({"commodityAppId":42.5,"enableFlag":"1"})"));

    protocol::CommodityIdData commodity;
    readJson(commodity, R"({"commodityId":"c9","deviceList":[{"deviceModel":"m","deviceName":"n","deviceSerial":"s"}]})");
    EXPECT_EQ(commodity.commodityId, "c9");
    ASSERT_EQ(commodity.deviceList.size(), 1u);
    EXPECT_EQ(commodity.deviceList[0].deviceSerial, "s");
    EXPECT_TRUE(JsonEquals(writeJson(commodity),
                           R"({"commodityId":"c9","deviceList":[{"deviceModel":"m","deviceName":"n","deviceSerial":"s"}]})"));
    readJson(commodity, R"({"commodityId":77})");  // here the id is read as text: a number gives none
    EXPECT_EQ(commodity.commodityId, "");
    // As with the batch results, a reply without the list empties the one read before.
    EXPECT_TRUE(commodity.deviceList.empty());
}

TEST(AppDistributionRecords, LicenceAddressRules) {
    const struct {
        const char* what;
        const char* json;
        const char* expected;  // licenseInfo afterwards (it starts as "keep")
        // Whether "licenseInfo" is in presentKeys after the read. It goes with the text being set,
        // even when it is set to an empty one.
        bool recorded;
    } cases[] = {
        {"first group wins",
         R"({"distributeInfo":{"noFirstDistributeInfo":[{"ossFileUrl":"second"}],"firstDistributeInfo":[{"ossFileUrl":"first"}]}})",
         "first", true},
        {"children without the address are skipped",
         R"({"distributeInfo":{"firstDistributeInfo":[{"x":1},{"ossFileUrl":"b"},{"ossFileUrl":"c"}]}})", "b", true},
        {"the other group when the first has none",
         R"({"distributeInfo":{"firstDistributeInfo":[{"x":1}],"noFirstDistributeInfo":[{"y":2},{"ossFileUrl":"n"}]}})",
         "n", true},
        {"group keys in other letter case",
         R"({"distributeInfo":{"FIRSTDISTRIBUTEINFO":[{"OSSFILEURL":"u"}]}})", "u", true},
        {"an address that is no text", R"({"distributeInfo":{"firstDistributeInfo":[{"ossFileUrl":5}]}})", "", true},
        {"no distribution info", R"({"firstDistributeInfo":[{"ossFileUrl":"u"}]})", "keep", false},
        {"no group", R"({"distributeInfo":{}})", "keep", false},
        {"groups that are no lists", R"({"distributeInfo":{"firstDistributeInfo":"u","noFirstDistributeInfo":3}})",
         "keep", false},
    };
    for (const auto& c : cases) {
        protocol::LicenseInfoData licence;
        // The marker separates the two kinds of failure: an address that is no text empties it,
        // while a reply without a usable group leaves "keep" alone.
        licence.licenseInfo = "keep";
        readJson(licence, c.json);
        EXPECT_EQ(licence.licenseInfo, c.expected) << c.what;
        EXPECT_EQ(licence.presentKeys.count("licenseInfo"), c.recorded ? 1u : 0u) << c.what;
    }

    protocol::LicenseInfoData licence;
    licence.licenseInfo = "u";
    // The record is read but never written, even with a licence set: it yields no tree, and so its
    // parent writes only its own two texts.
    EXPECT_EQ(licence.toJson(), nullptr);
    LicenceHolder holder;
    holder.licence.licenseInfo = "u";
    EXPECT_TRUE(JsonEquals(writeJson(holder), R"({"before":"","after":""})"));
}
