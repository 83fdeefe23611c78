// The three sliced uploads (device events, punch records, persons) decide by the file's first slice:
// a file without one makes no GUID and sends nothing; a file that yields one is sent under a new GUID,
// whatever length the reader gave.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Application/Attendance/FileImportEventCommAtt.h"
#include "Application/Core/Multipart.h"
#include "Application/DeviceManagement/FileImportEventComm.h"
#include "Application/Personnel/PersonsFileComm.h"
#include "Keel/Error.h"
#include "Keel/FileUtil.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "support/TempFolder.h"
#include "support/TestSupport.h"

namespace {

struct Upload {
    const char* label;
    std::function<bool(std::shared_ptr<int>, std::string&, const std::string&)> call;
    const char* url;
    const char* noSliceError;  // the last error of a file without a first slice, or null when not set
};

const Upload kUploads[] = {
    {"device events",
     [](std::shared_ptr<int> progress, std::string& guid, const std::string& path) {
         std::string errorText = "untouched";
         const bool ok = svcbridge::FileImportEventComm::requestUpload(progress, guid, path, errorText);
         EXPECT_EQ(errorText, "untouched");
         return ok;
     },
     "/vireo/v1/deviceManagement/uploadFile", nullptr},
    {"punch records", &svcbridge::FileImportEventCommAtt::requestUploadByAttendance,
     "/vireo/v1/attendance/orirecord/uploadFile", nullptr},
    {"persons", &svcbridge::PersonsFileComm::requestUpload, "/vireo/v1/personalManagement/uploadFile", "22-204"},
};

class SlicedUploads : public sbtest::TransportTest {
protected:
    sbtest::TempFolder folder;
};

TEST_F(SlicedUploads, FileWithoutAFirstSliceMakesNoGuidAndSendsNothing) {
    std::filesystem::create_directories(folder.file("folder.csv"));
    const std::string paths[] = {folder.write("empty.csv", ""), folder.file("missing.csv"),
                                 folder.file("folder.csv")};
    for (const Upload& upload : kUploads) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(std::string(upload.label) + ", " + path);
            Keel::Error::SetLastError(Keel::Error::ErrorCode(1, 2));
            auto progress = std::make_shared<int>(5);
            std::string guid = "before";
            EXPECT_FALSE(upload.call(progress, guid, path));
            EXPECT_EQ(guid, "before");
            EXPECT_EQ(*progress, 5);
            EXPECT_TRUE(requests().empty());
            if (upload.noSliceError != nullptr) {
                EXPECT_EQ(protocol::ErrorCode2Str(Keel::Error::GetLastError()), upload.noSliceError);
            }
        }
    }
}

TEST_F(SlicedUploads, FileThatYieldsASliceIsSentWhateverItsLength) {
    // A file of the process file system: its length reads 0, yet it yields its bytes.
    const std::string path = "/proc/self/cmdline";
    std::string content;
    {
        Keel::FileUtil::CFileSlice reader(path, svcbridge::kSliceSize);
        char* data = nullptr;
        unsigned int length = 0;
        if (reader.getFileLength() != 0 || !reader.findNext(data, length)) {
            GTEST_SKIP() << path << " does not read as a file of length 0 with bytes";
        }
        content.assign(data, length);
    }
    for (const Upload& upload : kUploads) {
        SCOPED_TRACE(upload.label);
        transport->requests.clear();
        std::string guid = "before";
        ASSERT_TRUE(upload.call(std::make_shared<int>(0), guid, path));
        EXPECT_NE(guid, "before");
        EXPECT_FALSE(guid.empty());
        ASSERT_EQ(requests().size(), 2u);  // the one slice and the closing post
        for (const sbtest::RecordedRequest& sent : requests()) {
            EXPECT_EQ(sent.params.url, upload.url);
            EXPECT_EQ(sent.params.query.at("query"), "uploadGuid=" + guid);
        }
        EXPECT_NE(requests()[0].params.body.find(std::string("\x01\x00\x00\x00", 4) + content), std::string::npos);
    }
}

}  // namespace
