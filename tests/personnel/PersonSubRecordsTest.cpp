/*
 * Runs the parts of a person record through writeJson and readJson and compares the result with
 * literal JSON. Each part carries its own key filter, mode and items, and a presentKeys set that
 * reads add to; the tests set or inspect these directly. The field converters belong to the
 * calling thread, so a ScopedConverters object has to be alive on that thread during the write or
 * read that should see it. Expected texts shared with other person tests come from
 * PersonWrittenForms.h.
 */
#include <thread>

#include "JSONStruct/Personnel/PersonSubRecords.h"
#include "PersonSubRecordsTestUtil.h"
#include "PersonWrittenForms.h"
#include "support/TestSupport.h"

using namespace protocol::personnelcommon;
using sbtest::JsonEquals;
using sbtest::readJson;
using sbtest::writeJson;

TEST(PersonSubRecords, DefaultsAndWriteOrder) {
    struct Case {
        const char* what;
        std::string json;
        const char* expected;
    };
    const Case cases[] = {
        {"basic", writeJson(Basic{}), pertest::kDefaultBasic},
        {"accesscontrol", writeJson(Accesscontrol{}), pertest::kDefaultAccess},
        {"resident", writeJson(Resident{}), pertest::kDefaultResident},
        {"addition", writeJson(Addition{}), pertest::kDefaultAddition},
        {"card", writeJson(Card{}),
         R"({"no":"","type":0,"lostStatus":false,"virtualCard":false,"bindCard":false,"smartCard":false,)"
         R"("ext":{"deviceSN":""}})"},
        {"privateData", writeJson(PrivateData{}), R"({"privateGUID":"","content":""})"},
        {"certificate", writeJson(Certificate{}), R"({"personnelGUID":"","cardNo":"","index":0})"},
        {"personnelList", writeJson(PersonnelList{}), R"({"guidList":[]})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(JsonEquals(c.json, c.expected)) << c.what;
    // name() returns the record's label, while the person's own name lives in the member name_.
    // The labels do not share one casing: basic starts small, Card does not.
    EXPECT_STREQ(Basic{}.name(), "basic");
    EXPECT_STREQ(Card{}.name(), "Card");
    EXPECT_STREQ(PersonnelList{}.name(), "personnelList");
}

TEST(PersonSubRecords, BasicConditionalKeys) {
    Basic b;
    // Both members start as "0", so a default Basic writes them. Once cleared they drop out, just
    // as an empty email, phone or remark does; sn and guid are written even when empty.
    b.amount.clear();
    b.recharge.clear();
    EXPECT_TRUE(JsonEquals(writeJson(b),
        R"({"guid":"","orgGUID":"","name":"","gender":1,"sn":"","effectiveTime":"","expireTime":"","remainingTimes":0,"times":0})"));

    // recharge stays cleared from the step above, so it is the one optional amount still absent
    // from the expected text.
    b.name_ = "Ann";
    b.email = "a@b.c";
    b.phone = "123";
    b.amount = "12.50";
    b.remark = "r";
    EXPECT_TRUE(JsonEquals(writeJson(b),
        R"({"guid":"","orgGUID":"","name":"Ann","gender":1,"sn":"","email":"a@b.c","phone":"123",)"
        R"("effectiveTime":"","expireTime":"","amount":"12.50","remainingTimes":0,"times":0,"remark":"r"})"));
}

TEST(PersonSubRecords, BasicReadKeepsMissingAndMatchesCaseOnly) {
    Basic b;
    readJson(b, R"({"EMAIL":"x@y","phone ":"555","Amount":7,"name":"Bo","gender":0})");
    EXPECT_EQ(b.email, "x@y");
    EXPECT_EQ(b.phone, "");      // a key with a trailing blank is another key
    EXPECT_EQ(b.amount, "");     // not a string: empty text, not "7"
    EXPECT_EQ(b.recharge, "0");  // missing: kept
    EXPECT_EQ(b.name_, "Bo");
    EXPECT_EQ(b.gender, 0);
    // Presence is stored in the record's own spelling, so EMAIL in the text counts as email.
    // amount is recorded although its number gave no usable text; phone and recharge are not.
    EXPECT_EQ(b.presentKeys, (std::unordered_set<std::string>{"email", "amount", "name", "gender"}));

    // An absent gender leaves the initial 1 in place, in contrast to the explicit 0 read above.
    Basic fresh;
    readJson(fresh, R"({"guid":"g"})");
    EXPECT_EQ(fresh.gender, 1);
}

TEST(PersonSubRecords, BoolsAreTrueOnlyForOne) {
    struct Case {
        const char* value;
        bool expected;
    };
    // A number counts by its whole part: 1.9 is cut to 1 and gives true, while 2 and -1 give
    // false. Text never converts, so a quoted "true" is false.
    const Case cases[] = {{"1", true}, {"true", true}, {"2", false}, {"\"true\"", false},
                          {"1.9", true}, {"0", false}, {"null", false}, {"-1", false}};
    for (const Case& c : cases) {
        Accesscontrol a;
        // The value is spliced in as a raw JSON token, which is why the text case brings its own
        // quotes.
        readJson(a, std::string(R"({"closeDoorDelay":)") + c.value + "}");
        EXPECT_EQ(a.closeDoorDelay, c.expected) << c.value;
    }
}

TEST(PersonSubRecords, ConvertedFieldsFollowTheCallingThread) {
    Addition a;
    a.address = "street";
    a.credentialsNo = "ID1";
    a.post = "p";
    Accesscontrol ac;
    Basic b;
    b.email = "e";

    {
        // The enclosing braces limit the converters' life, so that the last check of the test runs
        // after their removal.
        pertest::ScopedConverters converters;
        // Of the filled texts only address and credentialsNo go through the write converter; post
        // comes out plain.
        EXPECT_TRUE(JsonEquals(writeJson(a),
            R"j({"birthDate":"","address":"w(street)","credentials":0,"credentialsNo":"w(ID1)","post":"p","hireDate":"","hireDuration":0})j"));
        EXPECT_EQ(a.address, "street");  // the member itself stays as it was
        EXPECT_EQ(a.credentialsNo, "ID1");
        // Converted also when empty, unless the key is written only when not empty.
        EXPECT_NE(writeJson(ac).find(R"j("password":"w()")j"), std::string::npos);
        // phone is empty and therefore left out altogether rather than written as "w()", while the
        // filled email becomes "w(e)".
        EXPECT_TRUE(JsonEquals(writeJson(b),
            R"j({"guid":"","orgGUID":"","name":"","gender":1,"sn":"","email":"w(e)","effectiveTime":"","expireTime":"",)j"
            R"j("amount":"0","recharge":"0","remainingTimes":0,"times":0})j"));

        Addition r;
        readJson(r, R"({"address":"x","credentialsNo":5,"post":"p"})");
        EXPECT_EQ(r.address, "r(x)");
        // The number is first turned into empty text and the converter then runs on that, which
        // gives "r()".
        EXPECT_EQ(r.credentialsNo, "r()");
        EXPECT_EQ(r.post, "p");

        // A record handled on another thread is not touched by this thread's converters.
        std::string other;
        Addition o;
        // The lambda works on a, other and o by reference, so the join has to come before they are
        // checked.
        std::thread([&] {
            other = writeJson(a);
            readJson(o, R"({"address":"x"})");
        }).join();
        EXPECT_NE(other.find(R"("address":"street")"), std::string::npos);
        EXPECT_EQ(o.address, "x");
    }
    EXPECT_NE(writeJson(a).find(R"("address":"street")"), std::string::npos);
}

TEST(PersonSubRecords, CardKeyFilterAndAnnex) {
    Card c;
    c.no = "42";
    c.ext.deviceSN = "SN";
    c.mode = 1;
    // With mode 1 items lists the only keys to write; with mode 0, further down, it lists the keys
    // to leave out.
    c.items = {"no"};
    EXPECT_TRUE(JsonEquals(writeJson(c), R"({"no":"42"})"));
    c.mode = 0;
    c.items = {"ext"};
    EXPECT_TRUE(JsonEquals(writeJson(c),
        R"({"no":"42","type":0,"lostStatus":false,"virtualCard":false,"bindCard":false,"smartCard":false})"));

    Card r;
    r.ext.deviceSN = "keep";
    // ext is given as text, not as an object, so the nested record is not touched, yet the key
    // still counts as present.
    readJson(r, R"({"ext":"text","no":"1"})");
    EXPECT_EQ(r.ext.deviceSN, "keep");
    EXPECT_TRUE(r.presentKeys.count("ext"));
    readJson(r, R"({"EXT":{"deviceSN":"D"}})");
    EXPECT_EQ(r.ext.deviceSN, "D");
    EXPECT_EQ(r.no, "1");  // a second read keeps what it does not find
}

TEST(PersonSubRecords, GuidListIsEmptiedOnEveryRead) {
    PersonnelList l;
    readJson(l, R"({"guidList":["a",3,"b"]})");
    // The number keeps its place as an empty text, so positions in the list match those in the
    // JSON array.
    EXPECT_EQ(l.guidList, (std::vector<std::string>{"a", "", "b"}));
    readJson(l, R"({"other":1})");
    EXPECT_TRUE(l.guidList.empty());
    EXPECT_TRUE(l.presentKeys.count("guidList"));  // presence is never forgotten
    // An object is accepted in place of an array: its values become the elements and its keys are
    // dropped.
    readJson(l, R"({"guidList":{"x":"1","y":"2"}})");
    EXPECT_EQ(l.guidList, (std::vector<std::string>{"1", "2"}));
}

TEST(PersonSubRecords, CopiesAndMoves) {
    Resident r;
    readJson(r, R"({"floorNo":"3","roomNo":"301"})");
    r.mode = 1;
    r.items = {"roomNo"};
    // The copy takes the filter along with the data, so it writes roomNo alone although floorNo
    // was read too.
    Resident copy(r);
    EXPECT_EQ(copy.presentKeys, r.presentKeys);
    EXPECT_EQ(copy.roomNo, "301");
    EXPECT_TRUE(JsonEquals(writeJson(copy), R"({"roomNo":"301"})"));

    // The source is looked at after the move on purpose, to show that its filter list was handed
    // over. The presence set is compared with the earlier copy, since r may no longer hold it.
    Resident moved(std::move(r));
    EXPECT_TRUE(r.items.empty());
    EXPECT_EQ(moved.items, std::vector<std::string>{"roomNo"});
    EXPECT_EQ(moved.mode, 1);
    EXPECT_EQ(moved.presentKeys, copy.presentKeys);
}
