// Multipart bodies byte by byte, the range helpers, the progress step and the sliced upload road over
// files on either side of the slice size.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "Application/Core/Multipart.h"
#include "support/TestSupport.h"

namespace multipart {

// 29 hyphens and 14 further characters. A delimiter line puts two more hyphens in front, which
// decides below which data counts as holding it.
const std::string kBoundary = "-----------------------------7e231b2b250806";

// Builds the expected part head independently of the code under test, up to and including the
// empty line; a slice number or the data follows directly.
std::string headFor(const std::string& filename, const std::string& contentType) {
    return "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"" + filename +
           "\"\r\nContent-Type: " + contentType + "\r\n\r\n";
}
// The leading CR LF belongs to the delimiter, not to the data, so it is there even when a part has
// no data.
const std::string kTail = "\r\n--" + kBoundary + "--\r\n";

// Gives the four bytes expected before the data, lowest byte first: 1 becomes 01 00 00 00. Number
// 0 stands for a body without a slice number and gives nothing.
std::string sliceBytes(int number) {
    if (number == 0) return std::string();
    // Made unsigned first, so that -1 becomes 0xFFFFFFFF and shifts into four FF bytes.
    const auto value = static_cast<std::uint32_t>(number);
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                       static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
}

// Splits at CR LF only, so a bare CR or LF stays inside its line. Text after the last CR LF is
// added even when empty: "a\r\n" gives "a" and "".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
        out.push_back(text.substr(start, at - start));
    }
    out.push_back(text.substr(start));
    return out;
}

// A file in a folder of its own under the temporary folder, removed with the object.
class TempFile {
public:
    TempFile(const std::string& leaf, const std::string& content) {
        // The process id keeps test processes that run side by side apart, and the counter does so
        // for objects within one process.
        m_dir = std::filesystem::temp_directory_path() /
                ("sb-multipart-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / leaf).string();
        // The stream is local, so it is flushed and closed before the constructor returns and the
        // file is complete for the first reader.
        std::ofstream out(m_path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    ~TempFile() {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    static int s_counter;
    std::filesystem::path m_dir;
    std::string m_path;
};
int TempFile::s_counter = 0;

// Bytes that differ from slice to slice, zeros included.
std::string pattern(std::size_t size) {
    std::string out(size, '\0');
    // i * 131 alone repeats every 256 bytes, and 10485760 is a multiple of 256, so each slice
    // would look the same. The i / 4099 term shifts the run by one every 4099 bytes, so a slice
    // sent twice or out of order shows up.
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    return out;
}

constexpr std::size_t kMiB = 1024 * 1024;

}  // namespace multipart

using namespace multipart;

TEST(MultipartBody, DocumentedExampleByteForByte) {
    svcbridge::MultipartFormPart part;
    EXPECT_EQ(part.boundary, kBoundary);
    EXPECT_EQ(part.boundary.size(), 43u);
    EXPECT_EQ(part.disposition, "form-data");
    EXPECT_EQ(part.name, "upload");
    EXPECT_EQ(svcbridge::multipartContentType(), "multipart/form-data; boundary=" + kBoundary);
    part.filename = "a.csv";
    part.contentType = "text/csv";
    // The zero in the middle shows that the length decides how much is copied, not a terminator.
    const char data[] = {'x', '\0', 'y'};
    part.data = data;
    part.length = 3;
    const std::string body = svcbridge::buildMultipartBody(&part, 1);
    // 138 bytes of head, 4 of slice number, 3 of data and 51 of tail.
    ASSERT_EQ(body.size(), 196u);
    const std::string head = headFor("a.csv", "text/csv");
    EXPECT_EQ(head.size(), 138u);
    EXPECT_EQ(kTail.size(), 51u);
    EXPECT_EQ(body, head + std::string("\x01\x00\x00\x00", 4) + std::string(data, 3) + kTail);
    EXPECT_EQ(svcbridge::buildMultipartBody(nullptr, 1), "");
}

TEST(MultipartBody, SliceNumbersAndLengths) {
    svcbridge::MultipartFormPart part;
    part.filename = "f";
    part.contentType = "image/jpeg";
    // The explicit length keeps the zero byte. Cases pass at most 6 bytes, and the boundary lies
    // right behind them, so a copy that ran past the length would show in the body.
    const std::string data = std::string("\xFF\x00\r\n--", 6) + kBoundary;
    const struct {
        int slice;
        unsigned int length;
        const char* prefix;  // bytes between the empty line and the data
    } cases[] = {
        {0, 6, ""},
        {1, 6, "\x01\x00\x00\x00"},
        {-1, 6, "\xFF\xFF\xFF\xFF"},
        {0x01020304, 6, "\x04\x03\x02\x01"},
        {0, 0, ""},
        {1, 0, "\x01\x00\x00\x00"},
        {-1, 0, "\xFF\xFF\xFF\xFF"},
    };
    for (const auto& c : cases) {
        part.data = data.data();
        part.length = c.length;
        // The length is given because the prefix 01 00 00 00 would otherwise end at its first
        // zero.
        const std::string prefix(c.prefix, c.slice == 0 ? 0 : 4);
        EXPECT_EQ(svcbridge::buildMultipartBody(&part, c.slice),
                  headFor("f", "image/jpeg") + prefix + data.substr(0, c.length) + kTail)
            << c.slice << "/" << c.length;
    }
    part.data = nullptr;  // no bytes: the length is not followed
    part.length = 100;
    EXPECT_EQ(svcbridge::buildMultipartBody(&part, -1), headFor("f", "image/jpeg") + "\xFF\xFF\xFF\xFF" + kTail);
}

TEST(MultipartBody, HeaderTextsCannotAddLinesOrEndTheirQuotes) {
    const struct {
        const char* what;
        // A pointer to the member lets each row spoil one text while the others keep harmless
        // values.
        std::string svcbridge::MultipartFormPart::*member;
        const char* value;
    } cases[] = {
        {"file name with CR LF", &svcbridge::MultipartFormPart::filename, "a.csv\r\nX-Injected: 1"},
        {"file name with LF", &svcbridge::MultipartFormPart::filename, "a\nb"},
        {"file name with CR", &svcbridge::MultipartFormPart::filename, "a\rb"},
        {"file name with a quote", &svcbridge::MultipartFormPart::filename, "a\"; name=\"other"},
        {"field name with a quote and CR LF", &svcbridge::MultipartFormPart::name, "up\"\r\n\r\nload"},
        {"content type with CR LF", &svcbridge::MultipartFormPart::contentType, "text/csv\r\n\r\nbody"},
    };
    for (const auto& c : cases) {
        svcbridge::MultipartFormPart part;
        part.filename = "a.csv";
        part.contentType = "text/csv";
        part.*(c.member) = c.value;
        // Slice 0 and no data leave only text in the body, so it can be split into lines.
        const std::string body = svcbridge::buildMultipartBody(&part, 0);
        const std::vector<std::string> parts = lines(body);
        // boundary, disposition, type, empty line, (no data), closing boundary, end
        ASSERT_EQ(parts.size(), 7u) << c.what;
        EXPECT_EQ(parts[0], "--" + kBoundary) << c.what;
        EXPECT_EQ(parts[1].rfind("Content-Disposition: form-data; name=\"", 0), 0u) << c.what;
        // Two quotes around the field name and two around the file name. A quote passed through
        // from a value would make five or more.
        EXPECT_EQ(std::count(parts[1].begin(), parts[1].end(), '"'), 4) << c.what;
        EXPECT_EQ(parts[2].rfind("Content-Type: ", 0), 0u) << c.what;
        EXPECT_EQ(parts[3], "") << c.what;
        EXPECT_EQ(parts[4], "") << c.what;
        EXPECT_EQ(parts[5], "--" + kBoundary + "--") << c.what;
        EXPECT_EQ(body.find('\n'), body.find("\r\n") + 1) << c.what;  // no bare LF before the first line end
    }
    svcbridge::MultipartFormPart plain;
    plain.filename = "C:\\data\\it's a.csv";  // other characters pass unchanged
    EXPECT_NE(svcbridge::buildMultipartBody(&plain, 0).find("filename=\"C:\\data\\it's a.csv\"\r\n"), std::string::npos);
}

TEST(RangeHelpers, RangeHeader) {
    // Both ends are inclusive, so the first 10485760 bytes end at 10485759 and the next range
    // starts one higher.
    EXPECT_EQ(svcbridge::buildRangeHeader(0, 10485759), "bytes=0-10485759");
    EXPECT_EQ(svcbridge::buildRangeHeader(10485760, 20971519), "bytes=10485760-20971519");
    EXPECT_EQ(svcbridge::buildRangeHeader(4294967295u, 4294967295u), "bytes=4294967295-4294967295");
}

TEST(RangeHelpers, ContentRangeTexts) {
    constexpr unsigned int kUntouched = 777;
    const struct {
        const char* text;
        bool ok;
        unsigned int first, last, total;
    } cases[] = {
        {"bytes 0-99/100", true, 0, 99, 100},
        {"Bytes  0-99/100", true, 0, 99, 100},
        {" BYTES 10485760-20971519/26214400 ", true, 10485760, 20971519, 26214400},
        {"bytes\t 0-99/100", true, 0, 99, 100},
        {"bytes 0-99/*", true, 0, 99, 0},
        {"bytes */100", false, kUntouched, kUntouched, 100},
        {"bytes 0-99-5/100", false, kUntouched, kUntouched, 100},
        {"bytes -99/100", false, kUntouched, kUntouched, 100},
        {"bytes=0-99/100", false, kUntouched, kUntouched, kUntouched},
        {"items 0-99/100", false, kUntouched, kUntouched, kUntouched},
        {"bytes 0-99", false, kUntouched, kUntouched, kUntouched},
        {"bytes 0-99/100/7", false, kUntouched, kUntouched, kUntouched},
        {"bytes 0-99/100 more", false, kUntouched, kUntouched, kUntouched},
        {"", false, kUntouched, kUntouched, kUntouched},
    };
    for (const auto& c : cases) {
        unsigned int first = kUntouched, last = kUntouched, total = kUntouched;
        EXPECT_EQ(svcbridge::parseContentRange(first, last, total, c.text), c.ok) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(last, c.last) << c.text;
        EXPECT_EQ(total, c.total) << c.text;
    }
}

TEST(SliceProgress, StepPerSlice) {
    // The step is the share of one slice in whole per cent, cut down and capped at 100. For 25 MiB
    // that is 10485760 of 26214400 bytes, so 40; one byte over a slice already gives 99. From 4
    // GiB on it is 0, so the steps alone cannot fill the counter.
    const struct {
        std::int64_t length;
        int step;
    } cases[] = {
        {0, 0},
        {-5, 0},
        {1, 100},
        {3 * static_cast<std::int64_t>(kMiB), 100},
        {10485760, 100},
        {10485761, 99},
        {25 * static_cast<std::int64_t>(kMiB), 40},
        {1048576000, 1},
        {4294967296LL, 0},  // 4 GiB: no division by zero
        {std::numeric_limits<std::int64_t>::max(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(svcbridge::sliceProgressStep(c.length), c.step) << c.length;
}

class SlicedUpload : public sbtest::TransportTest {
protected:
    // Queues a failed send whose reply body is `body`, as the road's transport reports it.
    void failWith(const std::string& body) {
        sbtest::ScriptedReply r;
        r.ok = false;
        r.rsp.body = body;
        transport->replies.push_back(r);
    }
};

TEST_F(SlicedUpload, FilesAroundTheSliceSize) {
    // One byte, exactly one slice, one byte more than a slice, and two slices with a half one: the
    // sizes where counting or cutting slices could go wrong.
    const struct {
        std::size_t size;
        int progress;
    } cases[] = {{1, 100}, {10485760, 100}, {10485761, 100}, {25 * kMiB, 100}};
    for (const auto& c : cases) {
        // The transport keeps its requests from case to case, so the count below needs an empty
        // list.
        transport->requests.clear();
        const std::string content = pattern(c.size);
        TempFile file("import.csv", content);
        auto progress = std::make_shared<int>(0);
        svcbridge::RspInfos failed;
        ASSERT_TRUE(svcbridge::postFileInSlices("/vireo/v1/deviceManagement/uploadFile", file.path(), "text/csv",
                                                "{G-1}", progress, failed))
            << c.size;
        // Rounds up, so 10485761 bytes make two slices. One closing post follows the slices,
        // giving three requests.
        const std::size_t slices = (c.size + svcbridge::kSliceSize - 1) / svcbridge::kSliceSize;
        ASSERT_EQ(requests().size(), slices + 1) << c.size;
        // The file name in the head is the whole path handed in, not just its last part.
        const std::string head = headFor(file.path(), "text/csv");
        for (std::size_t i = 0; i < requests().size(); ++i) {
            const svcbridge::RequestParams& p = requests()[i].params;
            EXPECT_EQ(p.url, "/vireo/v1/deviceManagement/uploadFile");
            EXPECT_EQ(p.method, 1);
            EXPECT_EQ(requests()[i].flag, 1);
            EXPECT_EQ(p.headers.at("Content-Type"), svcbridge::multipartContentType());
            EXPECT_EQ(p.query.at("query"), "uploadGuid={G-1}");
            EXPECT_EQ(p.query.count("SID"), 0u);
            // The closing post carries the number -1 and no data; the same head and tail surround
            // it.
            const bool closing = i == slices;
            const std::size_t offset = i * svcbridge::kSliceSize;
            const std::string expected =
                closing ? head + "\xFF\xFF\xFF\xFF" + kTail
                        : head + sliceBytes(static_cast<int>(i + 1)) +
                              content.substr(offset, std::min<std::size_t>(svcbridge::kSliceSize, c.size - offset)) + kTail;
            // Compared as a bool so that a mismatch prints the sizes and not two bodies of up to
            // 10 MiB.
            EXPECT_TRUE(p.body == expected) << c.size << " post " << i << " of " << requests().size()
                                            << ", size " << p.body.size() << " where " << expected.size();
        }
        EXPECT_EQ(*progress, c.progress) << c.size;
    }
}

TEST_F(SlicedUpload, EmptyMissingAndFailedUploads) {
    auto progress = std::make_shared<int>(0);
    svcbridge::RspInfos failed;
    {
        TempFile empty("empty.csv", "");
        EXPECT_FALSE(svcbridge::postFileInSlices("/u", empty.path(), "text/csv", "g", progress, failed));
    }
    EXPECT_FALSE(svcbridge::postFileInSlices("/u", "/nonexistent/folder/x.csv", "text/csv", "g", progress, failed));
    // Neither file yields a slice, so not even the closing post goes out.
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(*progress, 0);

    // 25 MiB: three slices at 40 each, the counter capped at 100. A failed post ends the road at once.
    const std::string content = pattern(25 * kMiB);
    TempFile file("big.csv", content);
    // Progress moves only after a post succeeds: failing at post 2 leaves 40 and at post 3 leaves
    // 80. The third slice fills the counter, so a failed closing post returns false with the
    // counter at 100. Callers must go by the result, not by the counter.
    const struct {
        int failingPost;  // 1-based; 4 is the closing post
        int progress;
    } cases[] = {{1, 0}, {2, 40}, {3, 80}, {4, 100}};
    for (const auto& c : cases) {
        transport->requests.clear();
        transport->replies.clear();
        // Queues a good reply for each post before the one that fails, as replies are used in
        // order.
        for (int i = 1; i < c.failingPost; ++i) reply("{}");
        failWith("denied " + std::to_string(c.failingPost));
        *progress = 0;
        // Reset so that the body left by the case before cannot satisfy the check below.
        failed = svcbridge::RspInfos();
        EXPECT_FALSE(svcbridge::postFileInSlices("/u", file.path(), "text/csv", "g", progress, failed));
        EXPECT_EQ(requests().size(), static_cast<std::size_t>(c.failingPost));  // nothing after the failure
        EXPECT_EQ(*progress, c.progress) << c.failingPost;
        EXPECT_EQ(failed.body, "denied " + std::to_string(c.failingPost));
    }

    // A null progress counter is allowed.
    transport->requests.clear();
    transport->replies.clear();
    EXPECT_TRUE(svcbridge::postFileInSlices("/u", file.path(), "text/csv", "g", nullptr, failed));
    EXPECT_EQ(requests().size(), 4u);
}

TEST_F(SlicedUpload, DataHoldingTheBoundaryLineIsNeverSent) {
    // Begins with the CR LF that ends the data and goes on with a complete part head, so a
    // receiver would take it for a new part.
    const std::string line = "\r\n--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"injected\"\r\n\r\nx";
    struct Case {
        const char* what;
        std::string content;
        std::size_t sent;  // posts made before the road stopped
    };
    // The second row has no CR LF before the delimiter and is refused all the same. In the third
    // the line starts exactly at the second slice; each slice is checked just before its own post,
    // so the first one has already gone out.
    const Case cases[] = {
        {"in a one-slice file", "a,b\n" + line, 0},
        {"at the very start", "--" + kBoundary, 0},
        {"in the second slice", pattern(svcbridge::kSliceSize) + line, 1},
    };
    for (const Case& c : cases) {
        transport->requests.clear();
        TempFile file("import.csv", c.content);
        auto progress = std::make_shared<int>(0);
        svcbridge::RspInfos failed;
        int guids = 0;
        sbtest::CapturingLog log;
        // Cleared so that the code set by an earlier case cannot pass for this one.
        Keel::Error::SetLastError(Keel::Error::ErrorCode());
        EXPECT_FALSE(svcbridge::postFileInSlices("/u", file.path(), "text/csv",
                                                 [&guids] { return "g" + std::to_string(++guids); }, progress, failed))
            << c.what;
        EXPECT_EQ(requests().size(), c.sent) << c.what << ": no closing post either";
        // The guid is made before the first slice is checked, so it is used up even when nothing
        // is sent, and it is not made anew for the second slice.
        EXPECT_EQ(guids, 1) << c.what;
        EXPECT_EQ(Keel::Error::GetLastError(), svcbridge::kUploadNotPossible) << c.what;
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_EQ(log.lines()[0].level, Keel::details::LogLevel::Error);
        EXPECT_NE(log.lines()[0].message.find("holds the multipart boundary"), std::string::npos);
    }
    // A boundary without its leading hyphens, or cut by a slice end, ends nothing.
    for (const std::string& content : {"a" + kBoundary + "b", pattern(svcbridge::kSliceSize - 4) + "----" + kBoundary}) {
        transport->requests.clear();
        TempFile file("import.csv", content);
        svcbridge::RspInfos failed;
        EXPECT_TRUE(svcbridge::postFileInSlices("/u", file.path(), "text/csv", "g", nullptr, failed));
        // In the longer content four hyphens end the first slice and the second starts with the 29
        // of the boundary, two short of a delimiter, so neither slice holds one. Two slices and
        // the closing post make 3; the short content makes 2.
        EXPECT_EQ(requests().size(), content.size() > svcbridge::kSliceSize ? 3u : 2u);
    }
}

TEST_F(SlicedUpload, GuidIsMadeOnlyOnceTheFileYieldedASlice) {
    int guids = 0;
    // Counts its calls, so the test can tell that no guid was requested as well as which one was
    // sent.
    const auto makeGuid = [&guids] { return "g" + std::to_string(++guids); };
    svcbridge::RspInfos failed;
    TempFile empty("empty.csv", "");
    EXPECT_FALSE(svcbridge::postFileInSlices("/u", empty.path(), "text/csv", makeGuid, nullptr, failed));
    EXPECT_FALSE(svcbridge::postFileInSlices("/u", "/nonexistent/x.csv", "text/csv", makeGuid, nullptr, failed));
    EXPECT_EQ(guids, 0);
    EXPECT_TRUE(requests().empty());
    TempFile file("a.csv", "abc");
    EXPECT_TRUE(svcbridge::postFileInSlices("/u", file.path(), "text/csv", makeGuid, nullptr, failed));
    EXPECT_EQ(guids, 1);
    ASSERT_EQ(requests().size(), 2u);
    // The closing post repeats the guid of the slice; a second call would have given g2.
    EXPECT_EQ(requests()[1].params.query.at("query"), "uploadGuid=g1");
}

TEST_F(SlicedUpload, SuccessfulUploadEndsAtExactlyOneHundred) {
    // 100 MiB and one byte: eleven slices whose step of 9 lost one per cent each; the last slice adds
    // what is left.
    const std::int64_t sizes[] = {104857601, 10485761, 30 * static_cast<std::int64_t>(kMiB)};
    for (const std::int64_t size : sizes) {
        transport->requests.clear();
        TempFile file("big.csv", "");
        // Growing an empty file avoids holding 100 MiB of content in memory.
        std::filesystem::resize_file(file.path(), static_cast<std::uintmax_t>(size));  // sparse, read as zeros
        auto progress = std::make_shared<int>(0);
        svcbridge::RspInfos failed;
        ASSERT_TRUE(svcbridge::postFileInSlices("/u", file.path(), "text/csv", "g", progress, failed)) << size;
        EXPECT_EQ(*progress, 100) << size;
        EXPECT_EQ(requests().size(), static_cast<std::size_t>((size + svcbridge::kSliceSize - 1) / svcbridge::kSliceSize) + 1);
    }
}
