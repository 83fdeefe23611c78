// Person deletion and download documents of a terminal: orders, answers, credential packets, persons.
#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/Consumption/PersonDeletion.h"
#include "JSONStruct/Consumption/PersonDownload.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

// Checks the JSON documents used to delete and download persons: credential packets, answers and
// the complete person record. Some types come out of their construction with a key filter already
// set, so the first test compares output before and after clearing items. The other tests read
// into records that already hold values, to show what a later read keeps, overwrites or empties.
// The last one builds the whole document and checks that the filter of a nested packet still
// applies there.
TEST(PersonDownloadRecords, PacketsLeaveOutTheKeyTheirConstructionFilters) {
    FacePacket face;
    EXPECT_TRUE(JsonEquals(writeJson(face),
                           R"({"FDID":"","faceID":0,"deleteFace":false,"faceName":"","facePicURL":""})"));
    // Clearing items lifts the filter, and modelData appears even though it is empty. Code that
    // wants this key in the output has to do the same.
    face.items.clear();
    EXPECT_TRUE(JsonEquals(
        writeJson(face), R"({"FDID":"","faceID":0,"deleteFace":false,"modelData":"","faceName":"","facePicURL":""})"));

    EXPECT_TRUE(JsonEquals(writeJson(FPPacket()),
                           R"({"fingerID":0,"deleteFP":false,"enableCardReader":[],"fingerType":"","fingerData":""})"));
    CardPacket card;
    // Mode is changed and items is left as constructed, which selects no key of the card at all.
    card.mode = 1;
    EXPECT_TRUE(JsonEquals(writeJson(card), "{}"));

    UserInfoBatchDeleteDetail deletion;
    // mode_ is data written under "mode"; it is separate from the filter's own mode.
    deletion.mode_ = "all";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(deletion), R"({"UserInfoDetail":{"mode":"all"}})"));
    // Until this call the filter hides EmployeeNoList, so filling the list alone would not bring
    // it into the output.
    deletion.items.clear();
    EXPECT_TRUE(JsonEquals(writeJson(deletion), R"({"mode":"all","EmployeeNoList":[]})"));
    deletion.EmployeeNoList.resize(1);
    deletion.EmployeeNoList[0].employeeNo = "e1";
    EXPECT_TRUE(JsonEquals(writeJson(deletion), R"({"mode":"all","EmployeeNoList":[{"employeeNo":"e1"}]})"));
    // The root key is the one the element type uses, "EmployeeNo"; inside the list above the same
    // element has no root.
    EXPECT_TRUE(
        JsonEquals(svcbridge::StructToJSONString(deletion.EmployeeNoList[0]), R"({"EmployeeNo":{"employeeNo":"e1"}})"));

    // Elements a read appends carry their type's filter.
    FaceDataPacket faces;
    // The filter concerns writing only: modelData is read and stored as "m", then left out again
    // when the list is written.
    readJson(faces, R"({"List":[{"modelData":"m"}]})");
    ASSERT_EQ(faces.List.size(), 1u);
    EXPECT_EQ(faces.List[0].modelData, "m");
    EXPECT_TRUE(JsonEquals(writeJson(faces), R"({"deleteAllFace":false,"List":[{"FDID":"","faceID":0,"deleteFace":false,
        "faceName":"","facePicURL":""}]})"));
}

TEST(PersonDownloadRecords, AnswerReadUnderItsRoot) {
    PersonDownloadResponse answer;
    // The answer has no employeeNo, so this value must outlast the read.
    answer.employeeNo = "kept";
    // The fields sit below "DetailInfo", and the parse has to step through that root before it
    // finds errorCode.
    ASSERT_TRUE(TParseJSONStr(answer, R"({"DetailInfo":{"errorCode":1,"FPInfo":{"List":[{"fingerID":2},5]}}})"));
    EXPECT_EQ(answer.errorCode, 1);
    EXPECT_EQ(answer.employeeNo, "kept");
    ASSERT_EQ(answer.FPInfo.List.size(), 2u);
    EXPECT_EQ(answer.FPInfo.List[0].fingerID, 2);
    // The second list element is the number 5, which becomes a default packet, so its fingerID is
    // 0.
    EXPECT_EQ(answer.FPInfo.List[1].fingerID, 0);

    // This reads into the same record again without a List key, and the two packets from before
    // are dropped.
    readJson(answer.FPInfo, R"({"deleteAllFP":1})");
    EXPECT_TRUE(answer.FPInfo.List.empty());
    // Present keys add up over several reads, so a count of 1 does not prove that the latest
    // document had the key. Use a fresh record where that matters.
    EXPECT_EQ(answer.FPInfo.presentKeys.count("List"), 1u);  // from the earlier read

    runRecordCases({
        readWrite<FaceContentRes>("bools and ints", R"({"deleteFace":"true","faceID":3.9})",
                                  R"({"FDID":"","faceID":3,"deleteFace":false,"faceErrorCode":0,"faceErrorMsg":""})",
                                  {"deleteFace", "faceID"}),
        readWrite<CardContentRes>("a number card is empty", R"({"cardNo":5,"deleteCard":1})",
                                  R"({"cardNo":"","deleteCard":true,"cardErrorCode":0,"cardErrorMsg":""})",
                                  {"cardNo", "deleteCard"}),
        writes<DownloadCardData>("empty list written", nullptr,
                                 R"({"deleteAllCard":false,"deleteErrorCode":0,"deleteErrorMsg":"","List":[]})"),
        readWrite<UserInfoDetailDeleteProcessData>("progress keeps a status the answer lacks",
                                                   R"({"UserInfoDetailDeleteProcess":{}})",
                                                   R"({"UserInfoDetailDeleteProcess":{"status":"running"}})",
                                                   {"UserInfoDetailDeleteProcess"},
                                                   [](UserInfoDetailDeleteProcessData& r) {
                                                       // The answer contains the outer object but no status
                                                       // in it, so the nested record is read in place and
                                                       // not replaced by a new one.
                                                       r.UserInfoDetailDeleteProcess.status = "running";
                                                   }),
        writes<UserInfoAndRightCond>("id a number", nullptr, R"({"employeeNo":"","cardNo":"","id":0})"),
    });
}

TEST(PersonDownloadRecords, PersonDocument) {
    UserInfoAndRightWithData person;
    person.faceContent = "kept";
    // The outer faceContent is absent here and stays "kept", while the number 1 switches
    // localUIRight on.
    readJson(person, R"({"UserInfoAndRight":{"RightPlan":[{"doorNo":1,"planTemplateNo":[2,3]}],"localUIRight":1}})");
    ASSERT_EQ(person.UserInfoAndRight.RightPlan.size(), 1u);
    EXPECT_EQ(person.UserInfoAndRight.RightPlan[0].doorNo, 1);
    EXPECT_EQ(person.UserInfoAndRight.RightPlan[0].planTemplateNo, (std::vector<int>{2, 3}));
    EXPECT_TRUE(person.UserInfoAndRight.localUIRight);
    EXPECT_EQ(person.faceContent, "kept");
    // A key with a value of the wrong kind is not treated like a missing one: faceContent 5 clears
    // the text, and "1" as text turns the earlier true back to false.
    readJson(person, R"({"faceContent":5,"UserInfoAndRight":{"localUIRight":"1"}})");
    EXPECT_EQ(person.faceContent, "");
    EXPECT_FALSE(person.UserInfoAndRight.localUIRight);

    UserInfoAndRightWithData document;
    // A default face in the list brings its own filter along, so modelData is missing even this
    // deep in the document.
    document.UserInfoAndRight.FaceInfo.List.resize(1);
    // The closing brace is left off on purpose, so that the same text can be ended directly below
    // or extended by one more key at the end.
    const std::string person_ = R"({"employeeNo":"","deleteUser":false,"name":"","userType":"",
        "Valid":{"enable":false,"beginTime":"","endTime":""},"password":"","RightPlan":[],"localUIRight":false,
        "userVerifyMode":"","FaceInfo":{"deleteAllFace":false,"List":[{"FDID":"","faceID":0,"deleteFace":false,
        "faceName":"","facePicURL":""}]},"CardInfo":{"deleteAllCard":false,"List":[]})";
    EXPECT_TRUE(JsonEquals(svcbridge::StructToJSONString(document),
                           R"({"UserInfoAndRightWithData":{"UserInfoAndRight":)" + person_ +
                               R"(},"faceContent":"","faceSize":0}})"));
    // operationType is absent from the document above and appears once it is set, unlike the other
    // empty texts, which are written as "".
    document.UserInfoAndRight.operationType = "add";
    EXPECT_TRUE(JsonEquals(writeJson(document.UserInfoAndRight), person_ + R"(,"operationType":"add"})"));
}
