// Persons files: template, sliced upload, parse, progress and export.
#include "Application/Core/Multipart.h"
#include "Application/Personnel/PersonsFileComm.h"
#include "JSONStruct/HTTP/ReturnData.h"
#include "personnelrequests/CipherResponder.h"
#include "support/RequestTable.h"
#include "support/TempFolder.h"

using namespace sbtest;
using namespace protocol::personnelcommon;

namespace {

// Checks how persons files are fetched, uploaded and parsed. An upload is cut into slices numbered
// from 1, each sent as one multipart request, and ends with a closing request numbered -1 that
// repeats the first slice; all of them carry the same generated guid. Parsing takes an upload guid
// and yields a job guid, which the progress request then puts in its path. Template and export
// hand back the reply text as it is, and export first has a face key enciphered. Two helpers take
// the multipart bodies apart so that the tests can look at slice numbers and data.
class PersonsFileRequestsTest : public RequestTableTest {};

// Template, parse and export all use this URL. Parse has its own method number, and template and
// export are told apart by fileType in the body.
const std::string kFiles = "/vireo/v1/personalManagement/configurationFiles";

TEST_F(PersonsFileRequestsTest, TemplateParseProgressAndExport) {
    // Shared by the template and export rows, whose replies differ so that each check proves its
    // own reply was copied.
    std::string text = "old";
    std::string job;
    ProgressData progress;
    PersonnelDataFile file;
    file.fileName = "persons.csv";
    // Template and export replies are plain text, not JSON, and must arrive unchanged. The parse
    // and progress replies are wrapped in an envelope by hand, because kWholeReply passes a row's
    // text on as the complete reply.
    runTable(
        {
            {"template", [&] { return svcbridge::PersonsFileComm::requestTemplate(text); }, kFiles, 2,
             R"({"personnelDataFile":{"fileType":"template","fileName":"","exportFaceKey":"","fieldList":[]}})",
             command("raw,csv").check([&] { EXPECT_EQ(text, "raw,csv"); })},
            {"parse", [&] { return svcbridge::PersonsFileComm::requestParseFile(job, "u1"); }, kFiles, 1,
             R"({"importPersons":{"uploadFileGuid":"u1"}})", reads(envelope(R"({"guid":"j1"})"),
                                                                   [&] { EXPECT_EQ(job, "j1"); })},
            {"progress", [&] { return svcbridge::PersonsFileComm::requestImportProgress(progress, "j1"); },
             kFiles + "/j1", 2, "", reads(envelope(R"({"percent":30})"), [&] { EXPECT_EQ(progress.percent, 30); })},
            {"export", [&] { return svcbridge::PersonsFileComm::requestExport(text, file); }, kFiles, 2,
             R"({"personnelDataFile":{"fileType":"","fileName":"persons.csv","exportFaceKey":"","fieldList":[]}})",
             command("exported").check([&] { EXPECT_EQ(text, "exported"); })},
        },
        kFailurePaths | kWholeReply);
}

TEST_F(PersonsFileRequestsTest, FailuresOfTemplateAndParse) {
    std::string text = "old";
    fail();
    EXPECT_FALSE(svcbridge::PersonsFileComm::requestTemplate(text));
    // A failed template request clears the old text, so a caller cannot take it for a new
    // template.
    EXPECT_EQ(text, "");
    std::string job = "kept";
    fail();
    EXPECT_FALSE(svcbridge::PersonsFileComm::requestParseFile(job, "u1"));
    // A failed request leaves the job guid alone, but the unreadable reply below clears it.
    // Callers must therefore go by the return value and not by whether the guid is empty.
    EXPECT_EQ(job, "kept");
    reply("not JSON");
    EXPECT_FALSE(svcbridge::PersonsFileComm::requestParseFile(job, "u1"));
    EXPECT_EQ(job, "");
}

TEST_F(PersonsFileRequestsTest, ExportEnciphersTheFaceKeyInACopy) {
    auto cipher = std::make_shared<CipherLog>();
    // Has to be in place before the export, which sends a cipher request of its own ahead of the
    // file request.
    installCipherResponder(*transport, cipher);
    PersonnelDataFile file;
    file.exportFaceKey = "k1";
    std::string text;
    reply("ok");
    EXPECT_TRUE(svcbridge::PersonsFileComm::requestExport(text, file));
    // The enciphered key goes into a copy, so the caller's record keeps the plain one and can be
    // exported again without being enciphered twice.
    EXPECT_EQ(file.exportFaceKey, "k1");
    EXPECT_TRUE(JsonEquals(last().params.body, R"J({"personnelDataFile":{"fileType":"","fileName":"",
                                                   "exportFaceKey":"enc(k1)","fieldList":[]}})J"));
    // From here on the cipher request for this key fails.
    cipher->failing = {"k1"};
    const std::size_t before = requests().size();
    text = "kept";
    EXPECT_FALSE(svcbridge::PersonsFileComm::requestExport(text, file));
    EXPECT_EQ(requests().size(), before + 1);  // the cipher request only
    // The export stops before it touches the output, unlike a failed template request, which
    // empties its text.
    EXPECT_EQ(text, "kept");
}

// The slice number a multipart body carries: four little-endian bytes after the part's blank line.
int sliceNumber(const std::string& body) {
    // The first blank line ends the part's headers. Later matches inside the file data do not
    // matter, because the search stops at the first.
    const std::size_t at = body.find("\r\n\r\n");
    // Eight bytes are needed from here: four for the blank line and four for the number. The
    // fallback 0 equals no expected slice number, so a malformed body fails the comparison.
    if (at == std::string::npos || body.size() < at + 8) return 0;
    unsigned int n = 0;
    // Goes from the highest byte down to the lowest: 02 00 00 00 gives 2, and FF FF FF FF gives
    // 0xFFFFFFFF, which becomes -1 as an int. The cast to unsigned char keeps a byte of 0x80 or
    // more from being sign-extended over the bits already gathered.
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(body[at + 4 + i]);
    return static_cast<int>(n);
}

// The bytes a multipart body carries after its slice number, up to its closing boundary.
std::string sliceData(const std::string& body) {
    const std::size_t at = body.find("\r\n\r\n");
    const std::string tail = "\r\n-------------------------------7e231b2b250806--\r\n";
    // Without this check the unsigned length below could wrap round to a huge value. For a body of
    // 200 bytes with the blank line at 100 and a tail of 50, the data is 200 - 100 - 8 - 50 = 42
    // bytes.
    if (at == std::string::npos || body.size() < at + 8 + tail.size()) return std::string();
    return body.substr(at + 8, body.size() - at - 8 - tail.size());
}

TEST_F(PersonsFileRequestsTest, UploadSlicesAndProgress) {
    TempFolder folder;
    const unsigned int mib = 1024 * 1024;
    struct Case {
        const char* label;
        std::size_t size;
        std::vector<int> slices;  // numbers sent, closing included
        int progress;
    };
    // The sizes sit on the slice boundary: exactly 10 MiB must not produce an empty second slice,
    // and one byte more must produce a second slice of a single byte. 25 MiB gives two full slices
    // and one of 5 MiB.
    const std::vector<Case> cases = {
        {"10 MiB", 10 * mib, {1, -1}, 100},
        {"10 MiB + 1", 10 * mib + 1, {1, 2, -1}, 100},
        {"25 MiB", 25 * mib, {1, 2, 3, -1}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each slice of its own letter: the closing request must carry the first slice, not the last.
        std::string content(c.size, 'a');
        // The first slice is already all 'a', so filling starts at the second. Division by the
        // slice size gives 'b' for the second slice and 'c' for the third.
        for (std::size_t at = svcbridge::kSliceSize; at < content.size(); ++at)
            content[at] = static_cast<char>('a' + at / svcbridge::kSliceSize);
        const std::string path = folder.write("persons.csv", content);
        auto progress = std::make_shared<int>(0);
        std::string guid;
        // Requests pile up over the cases, so each case counts and indexes from here.
        const std::size_t before = requests().size();
        EXPECT_TRUE(svcbridge::PersonsFileComm::requestUpload(progress, guid, path));
        EXPECT_EQ(*progress, c.progress);
        // Must stop the test on a mismatch, since the loop below indexes the requests by the
        // expected count.
        ASSERT_EQ(requests().size() - before, c.slices.size());
        EXPECT_FALSE(guid.empty());
        for (std::size_t i = 0; i < c.slices.size(); ++i) {
            const svcbridge::RequestParams& p = requests()[before + i].params;
            EXPECT_EQ(p.url, "/vireo/v1/personalManagement/uploadFile");
            EXPECT_EQ(p.method, 1);
            // The call makes up the guid itself and returns it; every slice and the closing
            // request must name the same one.
            EXPECT_EQ(p.query.at("query"), "uploadGuid=" + guid);
            EXPECT_EQ(p.headers.at("Content-Type"),
                      "multipart/form-data; boundary=-----------------------------7e231b2b250806");
            EXPECT_EQ(sliceNumber(p.body), c.slices[i]);
        }
        const std::string closing = sliceData(requests().back().params.body);
        // Compared inside EXPECT_TRUE so that a mismatch prints only the size and not megabytes of
        // data.
        EXPECT_TRUE(closing == content.substr(0, svcbridge::kSliceSize)) << "closing data of " << closing.size()
                                                                          << " bytes";
    }
}

TEST_F(PersonsFileRequestsTest, EmptyFileOrFailedSlice) {
    TempFolder folder;
    std::string guid = "kept";
    auto progress = std::make_shared<int>(0);
    // Resets the last error, so the code checked below must have been set by this upload.
    Keel::Error::SetLastError(Keel::Error::ErrorCode(0, 0));
    EXPECT_FALSE(svcbridge::PersonsFileComm::requestUpload(progress, guid, folder.write("empty.csv", "")));
    EXPECT_EQ(protocol::ErrorCode2Str(Keel::Error::GetLastError()), "22-204");
    // No guid is handed out for a file that was never sent.
    EXPECT_EQ(guid, "kept");
    EXPECT_TRUE(requests().empty());

    // The second slice fails: no closing request, one slice counted.
    reply("");
    // Replies are used in order: the first slice succeeds and the second fails.
    fail();
    EXPECT_FALSE(svcbridge::PersonsFileComm::requestUpload(
        progress, guid, folder.write("big.csv", std::string(20 * 1024 * 1024, 'y'))));
    // Counts from the start of the test, which works because the empty file sent nothing.
    EXPECT_EQ(requests().size(), 2u);
    // 20 MiB makes two slices and one got through, hence 50.
    EXPECT_EQ(*progress, 50);
}

}  // namespace
