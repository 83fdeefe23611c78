/*
 * Recording and preview records are read from JSON and written back, with special attention to
 * keys that carry blanks or unusual spellings. Request bodies are then built in code and compared
 * in full, nested records included. The record names are checked separately, since they serve as
 * root keys when a body is wrapped.
 */
#include <functional>
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceManagement/StreamPlatform.h"
#include "support/TestSupport.h"

namespace {

template <class T>
std::string reread(const std::string& json) {
    // The record starts from its defaults, so the output lists its full set of keys whatever the
    // input held.
    T record;
    sbtest::readJson(record, json);
    return sbtest::writeJson(record);
}

struct Case {
    // This text is printed only when a case fails, to tell which row of the table it was.
    const char* what;
    std::function<std::string(const std::string&)> reread;
    const char* in;
    const char* out;
};

}  // namespace

TEST(StreamPlatform, RecordsReadAndWriteTheirKeys) {
    // Blanks are part of a key and case is not: FileName misses the key " FileName ", while "
    // filename " finds it. The same holds for the result list, which stays empty when its leading
    // blank is missing. FileSize 1024.9 is cut to 1024, not rounded.
    const Case cases[] = {
        {"file name without its blanks is not read", reread<protocol::RecFileInfo>,
         R"({"FileName":"a.mp4","FileSize":1024.9})",
         R"({" FileName ":"","StartTime":"","stopTime":"","FileSize":1024,"FileMainType":0,"FileSubType":0,)"
         R"("FileIndex":0,"TimeDiffH":0,"TimeDiffM":0})"},
        {"file name in other case, blanks kept, is read", reread<protocol::RecFileInfo>,
         R"({" filename ":"a.mp4","STOPTIME":"t"})",
         R"({" FileName ":"a.mp4","StartTime":"","stopTime":"t","FileSize":0,"FileMainType":0,"FileSubType":0,)"
         R"("FileIndex":0,"TimeDiffH":0,"TimeDiffM":0})"},
        {"result list without its leading blank is not read", reread<protocol::FarlinkRecFindResult>,
         R"({"RecFileInfoList":[{}]})", R"({" RecFileInfoList":[]})"},
        {"preview flag from 1", reread<protocol::FarlinkPreview>, R"({"isDailPreview":1,"strIP":"h"})",
         R"({"channel":0,"linkMode":0,"streamType":0,"strIP":"h","videoPort":0,"isDailPreview":true})"},
        {"ports", reread<protocol::FarlinkSMSPortData>, R"({"farlinkSMSPort":{"videoPortVIC":7,"strIP":"h"}})",
         R"({"farlinkSMSPort":{"strIP":"h","videoPort":0,"videoPortVIC":7,"audioPort":0,"playbackPort":0}})"},
        {"session", reread<protocol::SessionIDData>, R"({"deviceID":"d","SessionID":4})",
         R"({"sessionID":4,"deviceID":"d"})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(sbtest::JsonEquals(c.reread(c.in), c.out)) << c.what;
}

TEST(StreamPlatform, RecordedFileKeyWithBlanksIsRecordedOnlyWhenFound) {
    protocol::RecFileInfo file;
    // The first read leaves nothing recorded under the padded key, so the count of 1 after the
    // second read can come only from " FILENAME ".
    sbtest::readJson(file, R"({"FileName":"a"})");
    EXPECT_EQ(file.presentKeys.count(" FileName "), 0u);
    sbtest::readJson(file, R"({" FILENAME ":"a"})");
    // The lookup uses the record's own spelling with both blanks, because that form is stored, not
    // the capitals that arrived.
    EXPECT_EQ(file.presentKeys.count(" FileName "), 1u);
    EXPECT_EQ(file.FileName, "a");
}

TEST(StreamPlatform, RequestBodiesKeepTheServiceSpellings) {
    // An untouched record is enough to show the whole nesting: the three inner records are written
    // with their defaults even though nothing was set. Spellings such as StreamSever and
    // PlayBackbyName are part of the body and must stay as they are.
    protocol::FarlinkPlayBackParam playBack;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(playBack),
        R"({"FarlinkPlayBackParam":{"Channel":0,"PlayBackMode":0,"StreamPackage":0,)"
        R"("PlayBackbyName":{"FileName":"","SeekType":0,"FileOffset":0,"FileSpan":0},)"
        R"("PlayBackbyTime":{"StartTime":"","StopTime":"","LocalOrUTC":0,"DuplicateSegment":0},)"
        R"("StreamSever":{"StreamIP":"","StreamPlayBackPort":0}}})"));

    protocol::FarlinkFindRecFileParam find;
    // StartTime and stopTime differ in the case of their first letter, and the written keys keep
    // that difference.
    find.StartTime = "s";
    find.stopTime = "e";
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(find),
        R"({"FarlinkFindRecFileParam":{"SearchType":0,"Channel":0,"RecordType":0,"StartTime":"s","stopTime":"e",)"
        R"("StartIndex":0,"MaxFileCountPer":0,"TimeType":0}})"));

    protocol::FarlinkPreview preview;
    preview.isDailPreview = true;
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(preview),
        R"({"farlinkPreview":{"channel":0,"linkMode":0,"streamType":0,"strIP":"","videoPort":0,"isDailPreview":true}})"));

    // Storing the names as std::string makes the comparison below go by text, not by pointer.
    const std::pair<std::string, std::string> roots[] = {
        {protocol::FarlinkVoice().name(), "farlinkVoice"},
        {protocol::PushStream().name(), "pushStream"},
        {protocol::StreamSever().name(), "StreamSever"},
        {protocol::PlayBackbyTime().name(), "PlayBackbyTime"},
        {protocol::PlayBackbyName().name(), "PlayBackbyName"},
        {protocol::FarlinkPlayBackOperateParam().name(), "FarlinkPlayBackOperateParam"},
    };
    for (const auto& r : roots) EXPECT_EQ(r.first, r.second);
    // writeJson adds no root key, so the record's name doesn't appear here.
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(protocol::FarlinkPlayBackOperateParam()),
                                   R"({"OperateMode":0,"SessionID":0})"));
}
