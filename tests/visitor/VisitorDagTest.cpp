// The visitor device pass-through and the visitor configuration documents.
#include <unordered_set>

#include "Application/Core/RequestTemplates.h"
#include "Application/Visitor/VisitorDagComm.h"
#include "JSONStruct/Visitor/VisitorConfigDocuments.h"
#include "Keel/Error.h"
#include "support/RequestTable.h"

using sbtest::reads;
using sbtest::RequestCase;

namespace {

using Keys = std::unordered_set<std::string>;

// Visitor configuration records follow rules of their own for flags and empty strings, which the
// first test sets out by reading and writing them directly. The rest covers the device
// pass-through request: a table checks path, body and timeout, and a final test separates a bad
// result code from a failed exchange. In that last test the last-error value and the reply record
// are filled beforehand, so that it shows which of them a call touches.
TEST(VisitorConfigDocuments, RightsReadAndWriteByTheirOwnRules) {
    struct Case {
        const char* json;
        bool isDefault;
        Keys keys;
    };
    // The number is cut to an int and must then equal 1, so 1.7 counts as true and 2 does not. The
    // string "true" and null give false, yet the key is still recorded as present.
    for (const Case& c : std::vector<Case>{{R"({"UUID":"r1","default":1})", true, {"uuid", "default"}},
                                           {R"({"default":1.7})", true, {"default"}},
                                           {R"({"default":"true"})", false, {"default"}},
                                           {R"({"default":null})", false, {"default"}},
                                           {R"({"default":2})", false, {"default"}}}) {
        protocol::VisitorRight right;
        sbtest::readJson(right, c.json);
        EXPECT_EQ(right.default_, c.isDefault) << c.json;
        EXPECT_EQ(right.presentKeys, c.keys) << c.json;
    }

    protocol::VisitorRight right;
    // Empty uuid and remark are left out of the output, while default is written even when false.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(right), R"({"default":false})"));
    right.uuid = "u";
    right.remark = "r";
    right.default_ = true;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(right), R"({"uuid":"u","remark":"r","default":true})"));
    // Mode 1 keeps just the listed keys, so default goes too, although it is true.
    right.mode = 1;
    right.items = {"remark"};
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(right), R"({"remark":"r"})"));

    // The root takes the name VisitorRight, not the type's name VisitorRightList, and the member
    // inside has the same name, hence the doubled key.
    protocol::VisitorRightList single;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(single),
                                   R"({"VisitorRight":{"VisitorRight":{"default":false}}})"));

    protocol::VisitorRightListCfg list;
    // Here the root does follow the type name, and the empty list is written as [].
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(list),
                                   R"({"VisitorRightListCfg":{"VisitorRightList":[]}})"));
    // The 5 still takes a slot and becomes a default entry, so the real one lands at index 1.
    sbtest::readJson(list, R"({"VisitorRightList":[5,{"uuid":"a"}]})");
    ASSERT_EQ(list.VisitorRightList.size(), 2u);
    EXPECT_EQ(list.VisitorRightList[0].uuid, "");
    EXPECT_EQ(list.VisitorRightList[1].uuid, "a");
    // An object stands in for the array: its one member value becomes the one entry, and the name
    // "x" is lost.
    sbtest::readJson(list, R"({"VisitorRightList":{"x":{"uuid":"b"}}})");
    ASSERT_EQ(list.VisitorRightList.size(), 1u);
    EXPECT_EQ(list.VisitorRightList[0].uuid, "b");
    // An absent list key clears what the previous read left.
    sbtest::readJson(list, "{}");
    EXPECT_TRUE(list.VisitorRightList.empty());

    struct Interval {
        const char* json;
        int value;
    };
    // Out-of-range numbers stop at the largest int, 12.9 is cut to 12 and true becomes 1. The
    // quoted "30" is not parsed and gives 0.
    for (const Interval& c : std::vector<Interval>{{R"({"autoSyncInfoTimeInterval":1e12})", 2147483647},
                                                   {R"({"autoSyncInfoTimeInterval":12.9})", 12},
                                                   {R"({"autoSyncInfoTimeInterval":true})", 1},
                                                   {R"({"autoSyncInfoTimeInterval":"30"})", 0}}) {
        protocol::VisitorAdvanceParamCfg cfg;
        sbtest::readJson(cfg, c.json);
        EXPECT_EQ(cfg.autoSyncInfoTimeInterval, c.value) << c.json;
    }
    EXPECT_TRUE(sbtest::JsonEquals(
        svcbridge::StructToJSONString(protocol::VisitorAdvanceParamCfg{}),
        R"({"VisitorAdvanceParamCfg":{"autoSyncInfoEnabled":false,"autoSyncInfoTimeInterval":0,)"
        R"("visitorAppointEnabled":false,"currentEventConfirmEnabled":false}})"));
}

class VisitorDagComm : public sbtest::RequestTableTest {
protected:
    // Builds the request used throughout this fixture. condBuffer stays empty on purpose of the
    // expected body in the table test, which repeats 12 and "{}" literally and must change
    // together with these values.
    protocol::DagPassThroughReq request() {
        protocol::DagPassThroughReq r;
        r.command = 12;
        r.inBuffer = "{}";
        return r;
    }
};

TEST_F(VisitorDagComm, SendsTheCallersRequestWithTheCallersTimeout) {
    protocol::DagPassThroughRspData reply;
    const protocol::DagPassThroughReq in = request();
    const std::string body = R"({"dagPassThroughReq":{"command":12,"condBuffer":"","inBuffer":"{}"}})";
    // The timeouts 0 and -5 have to arrive exactly as passed, with no default or lower limit
    // applied. The device id is escaped as one segment, and an empty one leaves two slashes in a
    // row.
    runTable(
        {
            {"device", [&] { return svcbridge::VisitorDagComm::dagThroughRequest(in, "d/1", reply, 0); },
             "/vireo/v1/internal/deviceManagement/devices/d%2F1/dagPassThrough", 2, body,
             reads(R"({"dagPassThroughRsp":{"outBuffer":"A","statusBuffer":"B"}})",
                   [&] {
                       EXPECT_EQ(reply.dagPassThroughRsp.outBuffer, "A");
                       EXPECT_EQ(reply.dagPassThroughRsp.statusBuffer, "B");
                   })
                 .timeout(0)},
            {"empty device id", [&] { return svcbridge::VisitorDagComm::dagThroughRequest(in, "", reply, -5); },
             "/vireo/v1/internal/deviceManagement/devices//dagPassThrough", 2, body,
             reads(R"({"dagPassThroughRsp":{"outBuffer":"C"}})",
                   [&] { EXPECT_EQ(reply.dagPassThroughRsp.outBuffer, "C"); })
                 .timeout(-5)},
        },
        sbtest::kFailurePaths);
}

TEST_F(VisitorDagComm, OnlyTheSecondNumberOfTheCodeDecidesAndTheReplyIsCopiedFirst) {
    struct Case {
        const char* code;
        bool result;
    };
    // The first number is ignored, so "7-0" succeeds and "0-3" fails. A code that can't be split
    // into numbers, such as "bad", counts as success.
    for (const Case& c : std::vector<Case>{{"7-0", true}, {"0-3", false}, {"bad", true}}) {
        protocol::DagPassThroughRspData reply;
        // A known value set before the call. It must still be there afterwards, even for "0-3": a
        // failure reported by the code returns false without setting the last error.
        Keel::Error::SetLastError({1, 1});
        replyData(R"({"dagPassThroughRsp":{"outBuffer":"A"}})", c.code);
        EXPECT_EQ(svcbridge::VisitorDagComm::dagThroughRequest(request(), "d", reply, 100), c.result) << c.code;
        // The reply is filled in for "0-3" as well, so a caller that gets false may still find
        // data in it.
        EXPECT_EQ(reply.dagPassThroughRsp.outBuffer, "A") << c.code;
        EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(1, 1)) << c.code;
    }

    protocol::DagPassThroughRspData reply;
    reply.dagPassThroughRsp.outBuffer = "old";
    // The class name is needed because the local variable reply hides the fixture's method of that
    // name.
    TransportTest::reply(R"({"code":"0-0","msg":""})");
    EXPECT_TRUE(svcbridge::VisitorDagComm::dagThroughRequest(request(), "d", reply, 100));
    // With no data in the envelope the call succeeds and still replaces the record, so "old" is
    // gone.
    EXPECT_EQ(reply.dagPassThroughRsp.outBuffer, "");

    reply.dagPassThroughRsp.outBuffer = "old";
    // The exchange fails although a complete body arrived. That body must not be used, so the
    // record keeps "old", in contrast to a bad code, where the data is copied.
    failWithBody(sbtest::envelope(R"({"dagPassThroughRsp":{"outBuffer":"A"}})"));
    EXPECT_FALSE(svcbridge::VisitorDagComm::dagThroughRequest(request(), "d", reply, 100));
    EXPECT_EQ(reply.dagPassThroughRsp.outBuffer, "old");
    fail();
    EXPECT_FALSE(svcbridge::VisitorDagComm::dagThroughRequest(request(), "d", reply, 100));
    // A failed exchange does set the last error, here to 7 and 9, which lets a caller tell it
    // apart from a refusal by code.
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(7, 9));
}

}  // namespace
