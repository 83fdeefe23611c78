/*
 * Checks how media search profiles, search conditions and results pass between JSON text and
 * structs. Each test reads JSON into a struct, or fills one by hand, then compares its fields or
 * the JSON written from it. The two directions do not mirror each other for the profile counts:
 * they are read from JSON text but written as JSON numbers, so written output read back gives 0.
 * Keys are matched without regard to letter case, while presentKeys holds the struct's own
 * spelling. Every test builds its own objects, so the tests can run in any order.
 */
#include <string>

#include "Application/Core/RequestTemplates.h"
#include "JSONStruct/DeviceNative/MediaSearch.h"
#include "support/TestSupport.h"

namespace {

struct CountCase {
    const char* value;  // JSON value under "maxSearchTimespans"
    int expected;
};

}  // namespace

TEST(MediaSearch, ProfileCountsAreReadFromDecimalText) {
    // Parsing skips leading space, accepts a sign and stops at the first character that is not a
    // digit, so " 12a" gives 12. Values beyond the int range are held at its limits. The lowest
    // int is spelled as a subtraction because 2147483648 does not itself fit an int.
    const CountCase cases[] = {
        {R"("5")", 5},     {"5", 0},           {R"(" 12a")", 12}, {R"("abc")", 0},
        {R"("-3")", -3},   {R"("+7")", 7},     {"true", 0},       {"null", 0},
        {R"("99999999999")", 2147483647},      {R"("-99999999999")", -2147483647 - 1},
    };
    for (const CountCase& c : cases) {
        protocol::CMSearchProfile profile;
        // Starting from 42 shows that an unusable value overwrites the field with 0 and does not
        // keep what was there.
        profile.maxSearchTimespans = 42;
        sbtest::readJson(profile, std::string(R"({"maxSearchTimespans":)") + c.value + "}");
        EXPECT_EQ(profile.maxSearchTimespans, c.expected) << c.value;
        // The key counts as present even when its value could not be used, so presence alone does
        // not prove that a count was read properly.
        EXPECT_EQ(profile.presentKeys.count("maxSearchTimespans"), 1u) << c.value;
    }
}

TEST(MediaSearch, ProfileWritesCountsAsNumbersSoARereadLosesThem) {
    protocol::CMSearchProfile profile;
    sbtest::readJson(profile, R"({"SEARCHPROFILE":"p","textSearch":"t","maxSearchTracks":"2",)"
                              R"("maxSearchSources":"3","maxSearchMetadatas":"4","maxSearchMatchResults":"5",)"
                              R"("maxSearchTimeout":"6","maxConcurrentSearches":"7","maxSearchTimespans":"1"})");
    const std::string written = sbtest::writeJson(profile);
    EXPECT_TRUE(sbtest::JsonEquals(written,
        R"({"searchProfile":"p","textSearch":"t","maxSearchTimespans":1,"maxSearchTracks":2,"maxSearchSources":3,)"
        R"("maxSearchMetadatas":4,"maxSearchMatchResults":5,"maxSearchTimeout":6,"maxConcurrentSearches":7})"));

    // The written text holds bare numbers such as 1 and 7, which the count reader turns into 0.
    // Texts come back intact, so only the counts are lost.
    protocol::CMSearchProfile again;
    sbtest::readJson(again, written);
    EXPECT_EQ(again.searchProfile, "p");
    EXPECT_EQ(again.textSearch, "t");
    EXPECT_EQ(again.maxSearchTimespans, 0);
    EXPECT_EQ(again.maxConcurrentSearches, 0);
}

TEST(MediaSearch, SearchConditionWritesEveryKeyUnderItsRoot) {
    protocol::SearchRecPicFileParam fresh;
    // StructToJSONString wraps the document in its root name, while sbtest::writeJson, used
    // further down, gives the inner object alone.
    EXPECT_TRUE(sbtest::JsonEquals(svcbridge::StructToJSONString(fresh),
        R"({"SearchRecPicFileParam":{"SearchID":"","TrackIDList":[],"TimeSpanList":[],"ContentTypeList":[],)"
        R"("UploadState":"","LockState":"","MaxResults":0,"searchResultPosition":0,"Metadata":""}})"));

    protocol::SearchRecPicFileParam filled;
    filled.searchID = "s";
    filled.trackIDList = {101, 201};
    // Only three members of the span are set. The unset CarType and IllegalType must still be
    // written, as empty texts.
    protocol::TimeSpan span;
    span.startTime = "2024-01-01T00:00:00Z";
    span.endTime = "2024-01-02T00:00:00Z";
    span.laneNumber = 2;
    filled.timeSpanList.push_back(span);
    filled.contentTypeList = {"video"};
    filled.maxResults = 50;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(filled),
        R"({"SearchID":"s","TrackIDList":[101,201],"TimeSpanList":[{"StartTime":"2024-01-01T00:00:00Z",)"
        R"("EndTime":"2024-01-02T00:00:00Z","LaneNumber":2,"CarType":"","IllegalType":""}],)"
        R"("ContentTypeList":["video"],"UploadState":"","LockState":"","MaxResults":50,"searchResultPosition":0,)"
        R"("Metadata":""})"));
}

TEST(MediaSearch, SearchConditionListsTakeEachItemAndAreEmptiedByEveryRead) {
    protocol::SearchRecPicFileParam param;
    sbtest::readJson(param, R"({"TrackIDList":[1,"2",3,true],"ContentTypeList":["a",5],)"
                            R"("TimeSpanList":[{"startTime":"s","ENDTIME":"e","LaneNumber":"4"},{}]})");
    // A list item of the wrong type keeps its place with a default value and is not dropped: the
    // text "2" becomes 0 and true becomes 1. In the same way the number 5 becomes an empty content
    // type, and the empty object still yields a time span.
    EXPECT_EQ(param.trackIDList, (std::vector<int>{1, 0, 3, 1}));
    EXPECT_EQ(param.contentTypeList, (std::vector<std::string>{"a", ""}));
    ASSERT_EQ(param.timeSpanList.size(), 2u);
    EXPECT_EQ(param.timeSpanList[0].startTime, "s");
    EXPECT_EQ(param.timeSpanList[0].endTime, "e");
    // LaneNumber arrives as the text "4", and this field takes a number only, the opposite of the
    // profile counts.
    EXPECT_EQ(param.timeSpanList[0].laneNumber, 0);
    EXPECT_EQ(param.timeSpanList[0].presentKeys.count("StartTime"), 1u);
    EXPECT_EQ(param.timeSpanList[0].presentKeys.count("EndTime"), 1u);

    // None of the three lists is in this document, yet all are emptied, so a reused object carries
    // no items over from the earlier read.
    sbtest::readJson(param, R"({"SearchID":"x"})");
    EXPECT_TRUE(param.trackIDList.empty());
    EXPECT_TRUE(param.contentTypeList.empty());
    EXPECT_TRUE(param.timeSpanList.empty());
    EXPECT_EQ(param.searchID, "x");
}

TEST(MediaSearch, ResultReadsItsMatches) {
    protocol::CMSearchResult result;
    sbtest::readJson(result,
        R"({"searchID":"id","responseStatus":"true","responseStatusStrg":"OK","numOfMatches":"2","matchList":[)"
        R"({"sourceID":"src","trackID":"101","timeSpan":{"StartTime":"a","EndTime":"b"},)"
        R"("mediaSegmentDescriptor":{"contentType":"wrong","codecType":"H.264","rateType":"vbr",)"
        R"("playbackURI":"rtsp://x","name":"file","size":"2048"},"metadataMatches":{"metadataDescriptor":"m"}},)"
        R"({"trackID":7,"mediaSegmentDescriptor":{"CONTENTYPE":"video","size":2048}},{}]})");
    EXPECT_EQ(result.searchID, "id");
    EXPECT_EQ(result.responseStatusStrg, "OK");
    EXPECT_EQ(result.numOfMatches, 2);
    // The list takes its length from the array, not from numOfMatches: the input says 2 but holds
    // three items, the last an empty object.
    ASSERT_EQ(result.matchList.size(), 3u);

    const protocol::SearchMatchItem& first = result.matchList[0];
    EXPECT_EQ(first.sourceID, "src");
    EXPECT_EQ(first.trackID, 101);
    EXPECT_EQ(first.timeSpan.endTime, "b");
    EXPECT_EQ(first.mediaSegmentDescriptor.contenType, "") << "the device's key has no second t";
    EXPECT_EQ(first.mediaSegmentDescriptor.codecType, "H.264");
    EXPECT_EQ(first.mediaSegmentDescriptor.playbackURI, "rtsp://x");
    EXPECT_EQ(first.mediaSegmentDescriptor.name_, "file");
    EXPECT_EQ(first.mediaSegmentDescriptor.size, 2048);
    EXPECT_EQ(first.metadataMatches.metadataDescriptor, "m");

    const protocol::SearchMatchItem& second = result.matchList[1];
    EXPECT_EQ(second.trackID, 0) << "a number where the device sends text";
    EXPECT_EQ(second.mediaSegmentDescriptor.contenType, "video");
    // The size follows the same rule as trackID: the text "2048" was read in the first match, but
    // the bare number 2048 gives 0 here.
    EXPECT_EQ(second.mediaSegmentDescriptor.size, 0);
    EXPECT_EQ(second.presentKeys.count("trackID"), 1u);
}

TEST(MediaSearch, ResultWritesCountsAsNumbersAndAlwaysItsList) {
    protocol::CMSearchResult empty;
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(empty),
        R"({"searchID":"","responseStatus":"","responseStatusStrg":"","numOfMatches":0,"matchList":[]})"));

    protocol::CMSearchResult result;
    result.numOfMatches = 1;
    // A default match is enough to show the full shape: its nested time span, descriptor and
    // metadata are all written although only three fields are set. trackID and size go out as
    // numbers, a form their reader turns into 0.
    result.matchList.emplace_back();
    result.matchList[0].trackID = 3;
    result.matchList[0].mediaSegmentDescriptor.size = 9;
    result.matchList[0].mediaSegmentDescriptor.name_ = "n";
    EXPECT_TRUE(sbtest::JsonEquals(sbtest::writeJson(result),
        R"({"searchID":"","responseStatus":"","responseStatusStrg":"","numOfMatches":1,"matchList":[)"
        R"({"sourceID":"","trackID":3,"timeSpan":{"StartTime":"","EndTime":"","LaneNumber":0,"CarType":"",)"
        R"("IllegalType":""},"mediaSegmentDescriptor":{"contenType":"","codecType":"","rateType":"",)"
        R"("playbackURI":"","name":"n","size":9},"metadataMatches":{"metadataDescriptor":""}}]})"));
}
