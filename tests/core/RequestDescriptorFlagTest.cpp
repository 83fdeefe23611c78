// The request road sets the request descriptor's own flag apart from the int handed to the transport.
#include "Application/Core/ServiceRequest.h"
#include "support/TestSupport.h"

namespace {

class RequestDescriptorFlagTest : public sbtest::TransportTest {};

TEST_F(RequestDescriptorFlagTest, EachFlagOnItsOwn) {
    EXPECT_TRUE(svcbridge::ServiceRequest("/p", svcbridge::kMethodSet).send());
    EXPECT_EQ(last().params.flag, 1);
    EXPECT_EQ(last().flag, 1);
    EXPECT_TRUE(svcbridge::ServiceRequest("/p", svcbridge::kMethodSet).requestFlag(0).send());
    EXPECT_EQ(last().params.flag, 0);
    EXPECT_EQ(last().flag, 1);
    EXPECT_TRUE(svcbridge::ServiceRequest("/p", svcbridge::kMethodSet).transportFlag(0).send());
    EXPECT_EQ(last().params.flag, 1);
    EXPECT_EQ(last().flag, 0);
}

}  // namespace
