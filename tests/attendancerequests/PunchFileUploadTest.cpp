// The sliced upload of a punch-record file and the import of an uploaded file.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Application/Attendance/FileImportEventCommAtt.h"
#include "Application/Core/Multipart.h"
#include "support/RequestTable.h"

using namespace sbtest;
using svcbridge::FileImportEventCommAtt;

namespace {
// Uploads generated files through a scripted transport and compares the posts byte for byte with
// bodies rebuilt from the remembered content. A file goes out as numbered slices under one GUID,
// followed by a closing post, while a shared counter reports progress. An empty file or a failed
// slice ends the upload early, and the import is a separate request that refers to the uploaded
// file by its GUID.
constexpr std::size_t kMiB = 1024 * 1024;

class PunchFileUpload : public RequestTableTest {
protected:
    std::string writeFile(std::size_t size) {
        // The process id keeps test processes running side by side from overwriting each other's
        // file. Within one test the path stays the same, so a later call replaces the earlier
        // file.
        m_path = "/tmp/punch-" + std::to_string(::getpid()) + ".csv";
        std::string content(size, '\0');
        // The letters repeat every 26 bytes, and 10485760 leaves a remainder of 12, so the second
        // slice starts with m and not a. A wrong offset therefore changes the data.
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>('a' + i % 26);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the upload opens it.
        std::ofstream(m_path, std::ios::binary) << content;
        m_content = content;
        return m_path;
    }
    void TearDown() override {
        if (!m_path.empty()) std::remove(m_path.c_str());
        RequestTableTest::TearDown();
    }
    std::string m_path;
    std::string m_content;
};

// Gives the index as four bytes, lowest first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
// Shifting an unsigned value keeps the sign out of it.
std::string indexBytes(int index) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((static_cast<unsigned>(index) >> (8 * i)) & 0xFF);
    return out;
}
}  // namespace

TEST_F(PunchFileUpload, SlicesProgressAndTheClosingPost) {
    // The sizes sit on both sides of the slice limit: 10485760 bytes fit in one slice, one byte
    // more needs a second, and 25 MiB splits into 10, 10 and 5 MiB.
    const struct {
        std::size_t size;
        std::size_t slices;
    } cases[] = {{1, 1}, {10485760, 1}, {10485761, 2}, {25 * kMiB, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        transport->requests.clear();
        const std::string path = writeFile(c.size);
        auto progress = std::make_shared<int>(0);
        std::string guid;
        ASSERT_TRUE(FileImportEventCommAtt::requestUploadByAttendance(progress, guid, path));
        EXPECT_FALSE(guid.empty());
        ASSERT_EQ(requests().size(), c.slices + 1);
        const std::string head = std::string("--") + svcbridge::kMultipartBoundary +
                                 "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"" + path +
                                 "\"\r\nContent-Type: text/csv\r\n\r\n";
        const std::string tail = std::string("\r\n--") + svcbridge::kMultipartBoundary + "--\r\n";
        for (std::size_t i = 0; i < requests().size(); ++i) {
            const svcbridge::RequestParams& p = requests()[i].params;
            EXPECT_EQ(p.url, "/vireo/v1/attendance/orirecord/uploadFile");
            EXPECT_EQ(p.method, 1);
            EXPECT_EQ(p.timeout, 15000);
            EXPECT_EQ(p.query.at("query"), "uploadGuid=" + guid);
            EXPECT_EQ(p.headers.at("Content-Type"), svcbridge::multipartContentType());
            const bool closing = i == c.slices;
            // The closing post has index -1 and repeats the data from offset 0. For 25 MiB, posts
            // 0 to 2 start at 0, 10 and 20 MiB, and post 3 sends the first 10 MiB again.
            const std::size_t offset = closing ? 0 : i * svcbridge::kSliceSize;
            const std::string data = m_content.substr(offset, std::min<std::size_t>(svcbridge::kSliceSize,
                                                                                    c.size - offset));
            const std::string expected = head + indexBytes(closing ? -1 : static_cast<int>(i + 1)) + data + tail;
            // Comparing inside EXPECT_TRUE keeps a failure from printing two bodies of about 10
            // MiB.
            EXPECT_TRUE(p.body == expected) << "post " << i;
        }
        EXPECT_EQ(*progress, 100);
    }
}

TEST_F(PunchFileUpload, EmptyFileAndFailedSlice) {
    const std::string path = writeFile(0);
    auto progress = std::make_shared<int>(0);
    std::string guid = "before";
    EXPECT_FALSE(FileImportEventCommAtt::requestUploadByAttendance(progress, guid, path));
    EXPECT_EQ(guid, "before");
    EXPECT_TRUE(requests().empty());

    writeFile(25 * kMiB);
    reply("{}");
    fail();
    EXPECT_FALSE(FileImportEventCommAtt::requestUploadByAttendance(progress, guid, m_path));
    EXPECT_EQ(requests().size(), 2u);  // no closing post
    // One 10 MiB slice of 25 MiB was accepted, hence 40. The GUID has already been replaced by
    // then, so a changed GUID does not prove that the upload succeeded.
    EXPECT_EQ(*progress, 40);
    EXPECT_NE(guid, "before");
}

TEST_F(PunchFileUpload, Import) {
    protocol::FileImportReturnData result;
    protocol::ImportAttendanceFiles files;
    files.uploadFileGuid = "u";
    runTable({{"import", [&] { return FileImportEventCommAtt::requestImportFileByAttendance(result, files); },
               "/vireo/v1/attendance/orirecord/ImportEvents", 1, underRoot("importAttendanceFiles", files),
               reads(R"({"totalEvent":4})", [&] { EXPECT_EQ(result.totalEvent, 4); })}},
             kFailurePaths);
}
