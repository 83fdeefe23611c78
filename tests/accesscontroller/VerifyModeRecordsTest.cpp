/*
 * Checks the records used to query and set personnel verify modes. The table fixes how keys, flags
 * and wrong kinds are read and what is written back, including lists that are filled without their
 * key being recorded. Two direct checks follow: a read lacking the list key empties an old list,
 * and a default condition is written in full under its root key.
 */
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/AccessController/VerifyMode.h"
#include "devicemanagement/MessageCaseTable.h"

using dmtest::readWrite;
using namespace protocol;

TEST(VerifyModeRecords, ReadAndWritten) {
    // The flag sendToDevice turns true from the number 1 but stays false from the text "true",
    // though its key is recorded both times. In the page and the set request the list is filled
    // while its key is missing from the expected set, so presentKeys cannot tell whether those
    // lists arrived.
    const dmtest::ReadWriteCase cases[] = {
        readWrite<PersonnelVerifyModeRsp>("page: list key not recorded",
            R"({"total":2,"personnelVerifyModeList":[{"name":"A"},{"errorCode":0}]})",
            R"({"total":2,"pageSize":0,"pageNo":0,"personnelVerifyModeList":[{"name":"A","personnelGuid":"","userVerifyMode":"","downStatus":"","errorCode":""},{"name":"","personnelGuid":"","userVerifyMode":"","downStatus":"","errorCode":""}]})",
            {"total"}),
        readWrite<PersonnelVerifyModeSet>("set entry: personnelGuid is not its key, flag only from 1 or true",
            R"({"personnelGuid":"p","sendToDevice":"true"})",
            R"({"personGuid":"","userVerifyMode":"","sendToDevice":false})", {"sendToDevice"}),
        readWrite<PersonnelVerifyValuesData>("count: capital key, number only",
            R"({"personnelVerifyValues":{"count":"12"}})", R"({"PersonnelVerifyValues":{"count":0}})",
            {"PersonnelVerifyValues"}),
        readWrite<SetVerifyModeRspData>("set reply: numeric code is empty", R"({"setVerifyModeRsp":{"code":0,"operateType":3}})",
            R"({"setVerifyModeRsp":{"operateType":3,"code":""}})", {"setVerifyModeRsp"}),
        readWrite<SetVerifyModeReq>("set request: list key not recorded",
            R"({"operateType":1,"personnelVerifyModeSetList":[{"sendToDevice":1}]})",
            R"({"operateType":1,"personnelVerifyModeSetList":[{"personGuid":"","userVerifyMode":"","sendToDevice":true}]})",
            {"operateType"}),
        readWrite<PersonnelVerifyModeQueryCondition>("verify modes are one text", R"({"verifyModeList":["a"]})",
            R"({"verifyModeList":"","downStatus":""})", {"verifyModeList"}),
    };
    for (const auto& c : cases) dmtest::expectCase(c);

    PersonnelVerifyModeRsp page;
    // Three old entries are put in first, so an empty list afterwards proves that the read cleared
    // them even though the JSON has no list key.
    page.personnelVerifyModeList.resize(3);
    sbtest::readJson(page, R"({"total":1})");
    EXPECT_TRUE(page.personnelVerifyModeList.empty());

    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(PersonnelVerifyModeCondition{}),
        R"({"personnelVerifyModeCondition":{"isQuery":false,"personnelVerifyModeQueryCondition":{"verifyModeList":"","downStatus":""},"personnelVerifyModeFilterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,"filterKeyWord":"","sortRole":"","descending":false}}})"));
}
