// The pass-through exchange alone: the transport's result, with whatever body the exchange left for a
// reply rule of the caller's own.
#include "Application/Core/PassThrough.h"
#include "support/PassThroughBodies.h"
#include "support/TestSupport.h"

namespace {

// Sends one pass-through request three times, with a reply, with a failure and after shutdown, and
// checks that exchange reports the transport's result and leaves the body unparsed.
class PassThroughExchange : public sbtest::TransportTest {};

TEST_F(PassThroughExchange, HandsBackTheTransportsResultAndTheBodyItLeft) {
    svcbridge::DagPassThrough road("d/1", svcbridge::PathForm::Internal, svcbridge::dagCommand(7, "c"));
    svcbridge::RspInfos rsp;
    reply("not even JSON");
    EXPECT_TRUE(road.exchange(rsp));
    EXPECT_EQ(rsp.body, "not even JSON");
    // The slash inside the device id is escaped to %2F, so "d/1" stays a single path segment.
    EXPECT_EQ(last().params.url, "/vireo/v1/internal/deviceManagement/devices/d%2F1/dagPassThrough");
    EXPECT_EQ(last().params.method, 2);
    EXPECT_TRUE(sbtest::JsonEquals(last().params.body, sbtest::dagBody(7, "c")));

    svcbridge::RspInfos failed;
    failWithBody("{\"code\":\"1-2\"}");
    EXPECT_FALSE(road.exchange(failed));
    EXPECT_EQ(failed.body, "{\"code\":\"1-2\"}");

    // This comes last because the exchanges above need the bridge running. Afterwards nothing
    // reaches the transport, hence the unchanged request count.
    svcbridge::ServiceBridgeUnInit();
    svcbridge::RspInfos none;
    const std::size_t sent = requests().size();
    EXPECT_FALSE(road.exchange(none));
    EXPECT_TRUE(none.body.empty());
    EXPECT_EQ(requests().size(), sent);
}

}  // namespace
