/*
 * Fixes what the field checks return and what they leave in the caller's error text. On failure
 * each check replaces the text with a message naming the field. On a pass checkInSet and
 * checkListNotEmpty empty the text, whereas checkRange keeps it, so after a passed range check old
 * text may still be there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JSONStruct/DeviceManagement/FieldChecks.h"

using protocol::checkInSet;
using protocol::checkListNotEmpty;
using protocol::checkRange;

TEST(FieldChecks, InSetClearsOnPassAndNamesFieldOnFailure) {
    std::string error = "earlier";
    EXPECT_TRUE(checkInSet(error, "upnpMappingMode", 1, {0, 1}));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(checkInSet(error, "upnpMappingMode", 2, {0, 1}));
    EXPECT_EQ(error, "Unknown upnpMappingMode value.");
    // No value belongs to an empty set, so the check fails instead of treating the set as no
    // restriction.
    EXPECT_FALSE(checkInSet(error, "addMode", -1, {}));
    EXPECT_EQ(error, "Unknown addMode value.");
}

TEST(FieldChecks, InSetTextComparesCaseSensitively) {
    const std::set<std::string> commands = {"OPEN", "CLOSE"};
    std::string error = "earlier";
    EXPECT_TRUE(checkInSet(error, "cmd", std::string("CLOSE"), commands));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(checkInSet(error, "cmd", std::string("open"), commands));
    EXPECT_EQ(error, "Unknown cmd value.");
    // The comparison is exact: a trailing space is not trimmed, so "OPEN " is unknown.
    EXPECT_FALSE(checkInSet(error, "cmd", std::string("OPEN "), commands));
}

TEST(FieldChecks, ListNotEmpty) {
    std::string error = "earlier";
    EXPECT_TRUE(checkListNotEmpty(error, "addressList", std::vector<std::string>{"10.0.0.1"}));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(checkListNotEmpty(error, "addressList", std::vector<std::string>{}));
    EXPECT_EQ(error, "addressList can't be empty!");
    // The check works on lists of other element types too, here int.
    EXPECT_FALSE(checkListNotEmpty(error, "noList", std::vector<int>{}));
    EXPECT_EQ(error, "noList can't be empty!");
}

TEST(FieldChecks, RangeReportsTheBoundCrossedAndKeepsTextOnPass) {
    struct Case { int value; bool ok; const char* message; };
    // Both bounds belong to the range: 0 and 32 pass, -1 and 33 fail. The last row spells the
    // smallest int as a subtraction, because 2147483648 does not fit in a 32-bit int.
    const Case cases[] = {
        {-1, false, "offlineCameras is lesser than 0."},
        {0, true, "kept"},
        {32, true, "kept"},
        {33, false, "offlineCameras is greater than 32."},
        {-2147483647 - 1, false, "offlineCameras is lesser than 0."},
    };
    for (const Case& c : cases) {
        // A new text for each row keeps one row's message from reaching the next.
        std::string error = "kept";
        EXPECT_EQ(checkRange(error, "offlineCameras", c.value, 0, 32), c.ok) << c.value;
        EXPECT_EQ(error, c.message) << c.value;
    }
    // Reversed bounds: the lower one is tested first.
    std::string error;
    // The value 5 breaks both bounds, being below 10 and above 1, so the message reveals which
    // test ran first.
    EXPECT_FALSE(checkRange(error, "port", 5, 10, 1));
    EXPECT_EQ(error, "port is lesser than 10.");
}

TEST(FieldChecks, RangeOnCharactersPrintsTheirNumbers) {
    std::string error = "kept";
    EXPECT_TRUE(checkRange(error, "deviceInfo", 'm', 'a', 'z'));
    EXPECT_EQ(error, "kept");
    // The character '7' has code 55, below the 97 of 'a', and '{' has 123, just above the 122 of
    // 'z'. The messages show the bound as a number, not as a letter.
    EXPECT_FALSE(checkRange(error, "deviceInfo", '7', 'a', 'z'));
    EXPECT_EQ(error, "deviceInfo is lesser than 97.");
    EXPECT_FALSE(checkRange(error, "deviceInfo", '{', 'a', 'z'));
    EXPECT_EQ(error, "deviceInfo is greater than 122.");
    // A byte above 0x7F is a negative 8-bit number, so it lies below 'a'.
    EXPECT_FALSE(checkRange(error, "deviceInfo", static_cast<char>(0xE4), 'a', 'z'));
    // As a signed 8-bit number 0xE4 is 228 - 256 = -28, which is less than 97.
    EXPECT_EQ(error, "deviceInfo is lesser than 97.");
}
