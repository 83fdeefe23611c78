/*
 * Server records are read and written back, wrapped under their root keys, and validated. Tables
 * of cases drive the reading and validation, while a few records are filled directly in code. The
 * contrast matters for validation, because the change request is judged by the keys a read has
 * recorded and the guid list by its content.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/StreamMediaServer.h"
#include "MessageCaseTable.h"

using namespace protocol;
using dmtest::readWrite;

TEST(StreamMediaServerRecords, ReadAndWrite) {
    // Reading converts but doesn't check ranges: port 70000 passes through unchanged, while the
    // text 554 becomes 0 and its key is still recorded. ALIAS is matched without case and recorded
    // as alias.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<SmsAddInfo>("addresses in list order", R"({"alias":"s","ipList":["10.0.0.1","10.0.0.2"],"port":554})",
                              R"({"alias":"s","ipList":["10.0.0.1","10.0.0.2"],"port":554})", {"alias", "ipList", "port"}),
        readWrite<SmsAddInfo>("an empty address list writes an empty array", "{}", R"({"alias":"","ipList":[],"port":0})",
                              {}),
        readWrite<SmsResponse>("a port given as text reads as 0 and is recorded", R"({"port":"554"})",
                               R"({"guid":"","alias":"","ip":"","port":0})", {"port"}),
        readWrite<SmsResponseListData>(
            "servers in reply order",
            R"({"smsResponseList":[{"guid":"a","alias":"A","ip":"1.1.1.1","port":1},{"guid":"b"}]})",
            R"({"smsResponseList":[{"guid":"a","alias":"A","ip":"1.1.1.1","port":1},{"guid":"b","alias":"","ip":"","port":0}]})",
            {"smsResponseList"}),
        readWrite<SmsResponseData>("one server", R"({"smsResponse":{"guid":"a","ip":"h","port":9}})",
                                   R"({"smsResponse":{"guid":"a","alias":"","ip":"h","port":9}})", {"smsResponse"}),
        readWrite<SmsResultListData>(
            "results: a number code reads as empty text",
            R"({"smsResultList":[{"alias":"s","guid":"g","code":"0-0"},{"code":4}]})",
            R"({"smsResultList":[{"alias":"s","guid":"g","code":"0-0"},{"alias":"","guid":"","code":""}]})",
            {"smsResultList"}),
        readWrite<SmsModificationReq>("change keys", R"({"ALIAS":"x","port":70000})", R"({"alias":"x","ip":"","port":70000})",
                                      {"alias", "port"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);
}

TEST(StreamMediaServerRecords, RequestBodiesUnderTheirRootKeys) {
    // Default records show that empty lists and zero ports are written out, not skipped.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(SmsAddInfo{}),
                                   R"({"smsAddInfo":{"alias":"","ipList":[],"port":0}})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(SmsGuidList{}), R"({"smsGuidList":{"guidList":[]}})"));
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(SmsModificationReq{}),
                                   R"({"smsModificationReq":{"alias":"","ip":"","port":0}})"));
}

TEST(StreamMediaServerRecords, Validate) {
    using dmtest::validates;
    // This is the longest alias that passes. The raw string pieces around it close the JSON text,
    // and the cases add one or two letters to get 33 or 34.
    const std::string letters32(32, 'a');
    // The limits are tested on both sides: 32 and 33 letters for the alias, 64 and 65 characters
    // for the address. A run of 64 ones passes, so the form of an address isn't required. When
    // both fields are bad, the alias error is reported even though ip comes first in the JSON. A
    // port on its own counts as a field but its value isn't tested.
    const dmtest::ValidateCase cases[] = {
        validates<SmsModificationReq>("never read", "", false, "no field exist!"),
        validates<SmsModificationReq>("only the port, never tested", R"({"port":70000})", true, ""),
        validates<SmsModificationReq>("empty alias", R"({"alias":""})", false, "alias can't be empty!"),
        validates<SmsModificationReq>("33 letters", R"({"alias":")" + letters32 + R"(a"})", false,
                                      "alias not match format!"),
        validates<SmsModificationReq>("32 letters", R"({"alias":")" + letters32 + R"("})", true, ""),
        validates<SmsModificationReq>("65 characters of address", R"({"ip":")" + std::string(65, '1') + R"("})", false,
                                      "ip not match format!"),
        validates<SmsModificationReq>("64 characters of address", R"({"ip":")" + std::string(64, '1') + R"("})", true,
                                      ""),
        validates<SmsModificationReq>("the alias decides first", R"({"ip":"","alias":")" + letters32 + R"(bb"})", false,
                                      "alias not match format!"),
        validates<SmsModificationReq>("a key in capitals", R"({"ALIAS":"x"})", true, ""),
        validates<SmsGuidList>("no server", R"({"guidList":[]})", false, "guidList can't be empty!"),
        validates<SmsGuidList>("one server", R"({"guidList":["g"]})", true, ""),
        validates<SmsAddInfo>("add accepts anything", "{}", true, "earlier text"),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    SmsModificationReq byCode;
    // Setting the field in code records no key, so validation reports that no field exists even
    // though alias holds x. A change request must have been read from JSON before validate can
    // accept it.
    byCode.alias = "x";
    std::string error;
    EXPECT_FALSE(byCode.validate(error));
    EXPECT_EQ(error, "no field exist!");

    SmsGuidList list;
    // Here no read is needed, because the list itself is examined. Success also clears the earlier
    // error text, unlike SmsAddInfo, which leaves it.
    list.guidList = {"g"};
    error = "earlier";
    EXPECT_TRUE(list.validate(error));
    EXPECT_EQ(error, "");
}
