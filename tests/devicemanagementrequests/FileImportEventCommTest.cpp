/*
 * Checks the upload of an event file and the requests that start, follow and stop its import. An
 * upload reads the file in slices of at most kSlice bytes, sends each as a numbered multipart body
 * under one upload GUID and ends with a closer numbered -1. The fixture writes real files into a
 * temporary directory and keeps the bytes of the latest one in content, from which partBody builds
 * the expected bodies. Failure tests follow what the caller gets back: the progress counter, the
 * GUIDs and the error text.
 */
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "Application/DeviceManagement/FileImportEventComm.h"
#include "Keel/StringUtil.h"
#include "support/RequestTable.h"

using sbtest::command;
using sbtest::reads;
using sbtest::RequestCase;

namespace {

// The value as the Content-Type header names it. Within a body each delimiter puts two more
// hyphens in front, and the last one adds two behind, as multipart requires.
const std::string kBoundary = "-----------------------------7e231b2b250806";
const std::string kUploadPath = "/vireo/v1/deviceManagement/uploadFile";
const std::string kImportPath = "/vireo/v1/deviceManagement/ImportEvents";
const std::string kGuid = "0A1B2C3D-0000-4000-8000-00000000ABCD";
// 10 * 1024 * 1024 bytes, the longest slice the upload is expected to send. The tables below are
// worked out from it and must change with it.
constexpr std::size_t kSlice = 10485760;

// Gives the four bytes of a slice number, lowest first, whatever the byte order of the host: 1
// becomes 01 00 00 00 and -1 becomes FF FF FF FF. The cast to unsigned keeps the shifts well
// defined for the negative closer number.
std::string littleEndian(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    return bytes;
}

// The whole body of one upload request: the part headers, the slice number and the slice's bytes.
std::string partBody(const std::string& fileName, std::int32_t sliceNumber, const std::string& data) {
    // The number follows the blank line directly and belongs to the part's content, so a slice of
    // 1 byte makes a content of 5. The file name goes in as given; callers pass it already
    // converted where the upload would change it.
    return "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"" + fileName +
           "\"\r\nContent-Type: text/csv\r\n\r\n" + littleEndian(sliceNumber) + data + "\r\n--" + kBoundary + "--\r\n";
}

// Gives each test a directory of its own and removes it with the files made through makeFile. A
// file created some other way would make the rmdir in TearDown fail.
class FileImportEventComm : public sbtest::RequestTableTest {
protected:
    void SetUp() override {
        sbtest::RequestTableTest::SetUp();
        // A writable array because mkdtemp replaces the X characters in place. If it fails, the
        // ASSERT ends SetUp and the test body is skipped.
        char pattern[] = "/tmp/eventimportXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The files go first, since rmdir removes only an empty directory. A path made several
        // times is listed several times; the later unlink calls fail and are ignored.
        for (const std::string& file : files) unlink(file.c_str());
        rmdir(dir.c_str());
        sbtest::RequestTableTest::TearDown();
    }

    // A file of `size` bytes whose bytes differ from slice to slice; its content is kept in `content`.
    std::string makeFile(std::size_t size, const std::string& name = "events.csv") {
        content.resize(size);
        // kSlice is a multiple of 256, so i * 131 alone would give every slice the same bytes.
        // Adding the slice index separates them: byte 0 is 0 and byte kSlice is 1, so a slice sent
        // twice or out of order shows up.
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131 + i / kSlice) & 0xFF);
        const std::string path = dir + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the path is returned. Opening it also truncates an earlier file of that name.
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(size));
        files.push_back(path);
        return path;
    }

    std::string dir;
    std::vector<std::string> files;
    std::string content;
};

}  // namespace

// Each case expects one request per slice plus the closer, all with the same URL, header and
// upload GUID.
TEST_F(FileImportEventComm, UploadSendsTheFileInNumberedSlicesAndACloser) {
    struct Case {
        std::size_t size;
        std::vector<std::size_t> slices;  // lengths of the slices sent
    };
    // The sizes sit around the slice limit. Exactly kSlice bytes must give one slice with no empty
    // one after it, one byte more gives a second slice of 1 byte, and 25 MiB splits into 10, 10
    // and 5 MiB.
    const Case cases[] = {
        {1, {1}},
        {kSlice, {kSlice}},
        {kSlice + 1, {kSlice, 1}},
        {25 * 1024 * 1024, {kSlice, kSlice, 5 * 1024 * 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("file of " + std::to_string(c.size) + " bytes");
        // The requests are counted and indexed from 0 for each case, so those of the previous case
        // have to go.
        transport->requests.clear();
        const std::string path = makeFile(c.size);
        // Starts above zero so that adding can be told from assigning: the upload has to leave
        // 105.
        auto progress = std::make_shared<int>(5);
        std::string uploadGuid = "old";
        std::string errorText = "untouched";

        EXPECT_TRUE(svcbridge::FileImportEventComm::requestUpload(progress, uploadGuid, path, errorText));
        EXPECT_NE(uploadGuid, "old");
        EXPECT_FALSE(uploadGuid.empty());
        EXPECT_EQ(errorText, "untouched");
        EXPECT_EQ(*progress, 5 + 100) << "the counter grows by 100 at most for one upload";

        ASSERT_EQ(requests().size(), c.slices.size() + 1);
        std::size_t offset = 0;
        // Runs one step past the slices; the last step checks the closer. For kSlice + 1 bytes,
        // steps 0 and 1 are slices and step 2 is the closer.
        for (std::size_t i = 0; i <= c.slices.size(); ++i) {
            SCOPED_TRACE("request " + std::to_string(i + 1));
            const svcbridge::RequestParams& p = requests()[i].params;
            EXPECT_EQ(p.url, kUploadPath);
            EXPECT_EQ(p.method, 1);
            EXPECT_EQ(p.timeout, 15000);
            EXPECT_EQ(p.flag, 1);
            EXPECT_EQ(requests()[i].flag, 1);
            EXPECT_EQ(p.headers, (std::map<std::string, std::string>{
                                     {"Content-Type", "multipart/form-data; boundary=" + kBoundary}}));
            // The map has the single key "query", and its value is the whole text "uploadGuid=..."
            // with the GUID handed back to the caller, which ties the requests of one upload
            // together.
            EXPECT_EQ(p.query, (std::map<std::string, std::string>{{"query", "uploadGuid=" + uploadGuid}}));
            if (i < c.slices.size()) {
                // Slice numbers start at 1. Comparing into a bool first keeps a mismatch from
                // printing two bodies of 10 MiB.
                const bool same = p.body == partBody(path, static_cast<std::int32_t>(i + 1),
                                                     content.substr(offset, c.slices[i]));
                EXPECT_TRUE(same) << "slice body of " << p.body.size() << " bytes";
                offset += c.slices[i];
            } else {
                EXPECT_EQ(p.body, partBody(path, -1, ""));
                // Looks for the closer's number as literal bytes, so this check does not depend on
                // littleEndian.
                EXPECT_NE(p.body.find("\r\n\r\n\xFF\xFF\xFF\xFF\r\n--" + kBoundary + "--\r\n"), std::string::npos);
            }
        }
        // offset grows by the lengths in the table, so this confirms that the expected slices add
        // up to the file size.
        EXPECT_EQ(offset, c.size);
    }
}

// With nothing to read, the upload gives up before it touches its outputs: the old GUID, the error
// text and the counter all stay as they were.
TEST_F(FileImportEventComm, UploadOfAnEmptyOrMissingFileSendsNothing) {
    const std::string paths[] = {makeFile(0), dir + "/missing.csv"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto progress = std::make_shared<int>(5);
        std::string uploadGuid = "old";
        std::string errorText = "untouched";
        EXPECT_FALSE(svcbridge::FileImportEventComm::requestUpload(progress, uploadGuid, path, errorText));
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(uploadGuid, "old");
        EXPECT_EQ(errorText, "untouched");
        EXPECT_EQ(*progress, 5);
    }
}

// The replies are scripted in sending order, first the accepted ones and then the rejection. The
// request count shows that a rejected slice is neither repeated nor followed by the closer.
TEST_F(FileImportEventComm, UploadStopsAtTheFirstRejectedRequest) {
    struct Case {
        const char* label;
        int acceptedBefore;      // requests accepted before the rejected one
        std::string rejectBody;  // the reply left by the rejected request
        // A slice counts once it is accepted: one slice of 10 out of 25 MiB gives 40. The closer
        // adds nothing, so a rejection there leaves the counter at 100.
        int progress;            // the counter afterwards, from 0
        // Taken from the code member when the reply parses as JSON, with "0-0" standing in when
        // that member is missing. Without a JSON reply the caller's text stays.
        const char* errorText;
    };
    // A file of 25 MiB: three slices of 40, 40 and 20 per cent, then the closer.
    const Case cases[] = {
        {"first slice rejected", 0, R"({"code":"12-34","msg":"full"})", 0, "12-34"},
        {"second slice rejected", 1, R"({"code":"12-34"})", 40, "12-34"},
        {"closer rejected", 3, R"({"code":"5-6"})", 100, "5-6"},
        {"rejected with a reply that is no JSON", 1, "<html>", 40, "untouched"},
        {"rejected without a reply", 1, "", 40, "untouched"},
        {"rejected with an envelope without code", 1, R"({"msg":"x"})", 40, "0-0"},
    };
    const std::string path = makeFile(25 * 1024 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        transport->requests.clear();
        // An empty reply body on a successful exchange is enough for a slice to count as accepted.
        for (int i = 0; i < c.acceptedBefore; ++i) reply("");
        failWithBody(c.rejectBody);
        auto progress = std::make_shared<int>(0);
        std::string uploadGuid;
        std::string errorText = "untouched";
        EXPECT_FALSE(svcbridge::FileImportEventComm::requestUpload(progress, uploadGuid, path, errorText));
        EXPECT_EQ(requests().size(), static_cast<std::size_t>(c.acceptedBefore + 1)) << "nothing after the rejection";
        EXPECT_EQ(*progress, c.progress);
        // Differs from the empty or missing file, where the caller's old GUID survives.
        EXPECT_FALSE(uploadGuid.empty()) << "the GUID stays once the upload began";
        EXPECT_EQ(errorText, c.errorText);
    }
}

// In the header the quote becomes an apostrophe, and CR and LF become one blank each, hence the
// two blanks in the expected name. Left alone they would end the quoted name or begin a new header
// line. The null counter shows that a caller may do without progress.
TEST_F(FileImportEventComm, UploadFileNameCannotBreakThePartHeaders) {
    const std::string path = makeFile(3, "ev\"il\r\nX-Injected: 1.csv");
    std::string uploadGuid;
    std::string errorText;
    EXPECT_TRUE(svcbridge::FileImportEventComm::requestUpload(nullptr, uploadGuid, path, errorText));
    ASSERT_EQ(requests().size(), 2u);
    const std::string& body = requests()[0].params.body;
    const std::string headers = body.substr(0, body.find("\r\n\r\n"));
    EXPECT_EQ(headers, "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"" + dir +
                           "/ev'il  X-Injected: 1.csv\"\r\nContent-Type: text/csv");
    // Only the name in the header is changed; the file is still opened under its real name.
    EXPECT_NE(body.find(littleEndian(1) + content), std::string::npos) << "the file itself is read";
}

TEST_F(FileImportEventComm, UploadNamesThePartAfterTheWholePathInTheLocalCodePage) {
    const std::string path = makeFile(4, "\xE4\xBA\x8B\xE4\xBB\xB6.csv");  // two CJK characters
    std::string uploadGuid;
    std::string errorText;
    EXPECT_TRUE(svcbridge::FileImportEventComm::requestUpload(nullptr, uploadGuid, path, errorText));
    ASSERT_EQ(requests().size(), 2u);
    // If the conversion left the path alone, the two checks below would pass without proving
    // anything, so the test needs a local code page in which these characters have other bytes
    // than in UTF-8.
    ASSERT_NE(Keel::UTF8ToLocal(path), path);
    EXPECT_EQ(requests()[0].params.body, partBody(Keel::UTF8ToLocal(path), 1, content));
    EXPECT_EQ(requests()[1].params.body, partBody(Keel::UTF8ToLocal(path), -1, ""));
}

TEST_F(FileImportEventComm, ImportRequestsSendTheirPathMethodAndBody) {
    std::string importGuid;
    std::string errorText;
    protocol::personnelcommon::SynchronouProgressData progress;
    protocol::personnelcommon::SynchronousQuery stop;
    stop.isCancel = true;
    stop.orgGUID = "org";

    const std::vector<RequestCase> cases = {
        {"start import",
         [&] {
             // Cleared on every call, so "job-1" can only come from the reply to this one.
             importGuid.clear();
             return svcbridge::FileImportEventComm::requestImportFile(importGuid, "up-1", kGuid, "secret", errorText);
         },
         kImportPath, 1,
         R"({"importFiles":{"uploadFileGuid":"up-1","password":"secret","deviceGuid":")" + kGuid + R"("}})",
         reads(R"({"guid":"job-1"})", [&] { EXPECT_EQ(importGuid, "job-1"); })},
        {"progress", [&] { return svcbridge::FileImportEventComm::requestImportProgress(progress, kGuid, errorText); },
         kImportPath + "/" + kGuid + "/progress", 2, "",
         reads(R"({"synchronouProgress":{"totalCnt":10,"processCnt":5,"percent":50,"messageList":[{"guid":"g",)"
               R"("contentList":[{"module":1,"errorCode":2,"no":"3","index":4}]}]}})")
             .check([&] {
                 EXPECT_EQ(progress.synchronouProgress.percent, 50);
                 ASSERT_EQ(progress.synchronouProgress.messageList.size(), 1u);
                 ASSERT_EQ(progress.synchronouProgress.messageList[0].contentList.size(), 1u);
                 EXPECT_EQ(progress.synchronouProgress.messageList[0].contentList[0].no, "3");
             })},
        {"stop import", [&] { return svcbridge::FileImportEventComm::requestStopImport(stop, kGuid, errorText); },
         kImportPath + "/" + kGuid, 1,
         R"({"synchronousQuery":{"isCancel":true,"offlineCapture":false,"orgGUID":"org","employNumbers":[]}})",
         command()},
    };
    runTable(cases, sbtest::kFailurePaths);
    EXPECT_EQ(errorText, "") << "no failure so far left an envelope";
}

// Three outcomes for a GUID that held "old": a reply without the member succeeds and empties it, a
// body that is no JSON fails and empties it too, and a failed exchange leaves it alone. A caller
// therefore has to look for an empty GUID even after success.
TEST_F(FileImportEventComm, ImportGuidComesFromTheReplyEvenWhenItIsMissing) {
    std::string importGuid = "old";
    std::string errorText;
    replyData(R"({"other":1})");
    EXPECT_TRUE(svcbridge::FileImportEventComm::requestImportFile(importGuid, "up", kGuid, "", errorText));
    EXPECT_EQ(importGuid, "");

    importGuid = "old";
    reply("no JSON");
    EXPECT_FALSE(svcbridge::FileImportEventComm::requestImportFile(importGuid, "up", kGuid, "", errorText));
    EXPECT_EQ(importGuid, "");

    importGuid = "old";
    fail();
    EXPECT_FALSE(svcbridge::FileImportEventComm::requestImportFile(importGuid, "up", kGuid, "", errorText));
    EXPECT_EQ(importGuid, "old");
}

TEST_F(FileImportEventComm, FailedRequestsHandBackTheReplysCode) {
    protocol::personnelcommon::SynchronouProgressData progress;
    protocol::personnelcommon::SynchronousQuery stop;
    std::string importGuid;
    // Brings three requests with different arguments to one signature, so the same two failures
    // can be run on each.
    const std::function<bool(std::string&)> calls[] = {
        [&](std::string& e) {
            return svcbridge::FileImportEventComm::requestImportFile(importGuid, "u", kGuid, "", e);
        },
        [&](std::string& e) { return svcbridge::FileImportEventComm::requestImportProgress(progress, kGuid, e); },
        [&](std::string& e) { return svcbridge::FileImportEventComm::requestStopImport(stop, kGuid, e); },
    };
    for (const auto& call : calls) {
        std::string errorText = "untouched";
        failWithBody(R"({"code":"3-17","msg":"busy"})");
        EXPECT_FALSE(call(errorText));
        EXPECT_EQ(errorText, "3-17");

        // Reset because "3-17" from the first failure would otherwise still be there. Only the
        // code is handed back, never the msg, and a body that is no JSON leaves the text
        // untouched.
        errorText = "untouched";
        failWithBody("<html>");
        EXPECT_FALSE(call(errorText));
        EXPECT_EQ(errorText, "untouched");
    }
}

// Braces are encoded as well as the slash, so a GUID written in braces does not pass unchanged:
// "{A1}/x" becomes %7BA1%7D%2Fx.
TEST_F(FileImportEventComm, ImportIdsOutsideTheGuidFormArePercentEncoded) {
    protocol::personnelcommon::SynchronouProgressData progress;
    protocol::personnelcommon::SynchronousQuery stop;
    std::string errorText;
    replyData("{}");
    EXPECT_TRUE(svcbridge::FileImportEventComm::requestImportProgress(progress, "{A1}/x", errorText));
    EXPECT_EQ(last().params.url, kImportPath + "/%7BA1%7D%2Fx/progress");
    EXPECT_TRUE(svcbridge::FileImportEventComm::requestStopImport(stop, "{A1}/x", errorText));
    EXPECT_EQ(last().params.url, kImportPath + "/%7BA1%7D%2Fx");
}
