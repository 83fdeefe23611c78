// Map pictures: ranged download into a local file that follows the stated ranges and leaves no file
// behind on failure, and the upload in slices that each carry the file's total length.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "Application/EMap/EmapElementComm.h"
#include "support/RequestTable.h"
#include "support/TempFolder.h"
#include "qrt/File.h"

using svcbridge::CEmapElementComm;

namespace {

// The size of one piece in bytes, which the ranges and slice counts below rest on: the first
// request asks for bytes 0 to 10485759.
constexpr std::size_t kPiece = 10485760;

std::string pattern(std::size_t size) {
    std::string out(size, '\0');
    // The first term repeats every 256 bytes, and a piece is a multiple of 256 long, so on its own
    // it would make all full pieces identical. Adding the piece number sets them apart: byte 0 is
    // 0 and byte 10485760 is 1. Swapped or repeated pieces then fail the content checks.
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 31 + i / kPiece) & 0xFF);
    return out;
}

// Both ends are inclusive, as in the HTTP header: range(0, 2, 5) gives "bytes 0-2/5" for three
// bytes out of five.
std::string range(std::size_t first, std::size_t last, std::size_t total) {
    return "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(total);
}

// Caps the size of the files this process may write (writes past it fail part-way) until lifted.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default this signal ends the process when a write goes past the limit. Ignored, it
        // lets the write return an error that the code under test can handle.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = m_saved;
        // Only the soft limit is lowered. The hard limit stays, so the process can raise the soft
        // one again in lift().
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() { lift(); }
    void lift() {
        // A test may lift the cap before its scope ends; the destructor then calls this a second
        // time and must not restore again.
        if (m_lifted) return;
        // The limit is restored before the signal handler, so there is no moment at which the cap
        // applies while the signal could end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
        m_lifted = true;
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_lifted = false;
};

}  // namespace

// Queued replies are used up in order, one for each request, and the requests are recorded. Both
// outlast a single transfer, so tests that run several clear the record or the queue in between.
class MapPictureTransfer : public sbtest::TransportTest {
protected:
    // Queues the replies of a server that honours the ranges of a picture of `size` bytes.
    void serve(const std::string& picture) {
        for (std::size_t first = 0; first < picture.size(); first += kPiece) {
            // The last piece ends at the picture's end. Two and a half pieces give 0-10485759,
            // 10485760-20971519 and 20971520-26214399. An empty picture queues no reply.
            const std::size_t last = std::min(first + kPiece, picture.size()) - 1;
            reply(picture.substr(first, last - first + 1), {{"Content-Range", range(first, last, picture.size())}});
        }
    }
    sbtest::TempFolder folder;
};

TEST_F(MapPictureTransfer, DownloadFollowsTheStatedRanges) {
    const std::string picture = pattern(kPiece * 2 + kPiece / 2);
    serve(picture);
    const std::string target = folder.file("map.jpg");
    ASSERT_TRUE(CEmapElementComm::getMapPicture(target, "m 1"));
    ASSERT_EQ(requests().size(), 3u);
    // The third request asks for a full piece although the picture ends at byte 26214399: the
    // known total does not shorten the range, and the reply's own range marks the end.
    const char* const ranges[] = {"bytes=0-10485759", "bytes=10485760-20971519", "bytes=20971520-31457279"};
    for (std::size_t i = 0; i < 3; ++i) {
        const svcbridge::RequestParams& p = requests()[i].params;
        EXPECT_EQ(p.url, "/vireo/v1/electronicMap/maps/m%201/pictures");
        EXPECT_EQ(p.method, 2);
        EXPECT_EQ(p.headers.at("Range"), ranges[i]);
        EXPECT_EQ(p.headers.at("Content-Type"), "multipart/form-data; boundary=-----------------------------7e231b2b250806");
    }
    EXPECT_EQ(sbtest::TempFolder::read(target), picture);

    // A server that sends shorter pieces is followed from the byte after the last one it stated.
    transport->requests.clear();
    reply("abc", {{"Content-Range", range(0, 2, 5)}});
    reply("de", {{"Content-Range", range(3, 4, 5)}});
    ASSERT_TRUE(CEmapElementComm::getMapPicture(target, "m"));
    // The next range starts after byte 2, the last one stated, and spans a full piece again: 3 +
    // 10485760 - 1 = 10485762.
    EXPECT_EQ(requests()[1].params.headers.at("Range"), "bytes=3-10485762");
    // The target still held the large picture from the first download. Reading back just five
    // bytes shows that the old content was replaced and not merely overwritten at its start.
    EXPECT_EQ(sbtest::TempFolder::read(target), "abcde");
}

TEST_F(MapPictureTransfer, APieceThatReachesTheStatedTotalCompletesTheDownload) {
    struct Piece {
        std::string body;
        const char* contentRange;
    };
    struct Case {
        const char* label;
        std::vector<Piece> pieces;
    };
    const std::string thousand = pattern(1000);
    // Reaching or passing the total ends the download, and the bytes of the last piece are written
    // in full. In the third case 3 + 7 bytes arrive for a stated total of 5, and all ten are in
    // the file.
    const Case cases[] = {
        {"ends at the last byte", {{thousand, "bytes 0-999/1000"}}},
        {"ends past the total", {{thousand, "bytes 0-999/500"}}},
        {"second piece ends past the total", {{"abc", "bytes 0-2/5"}, {"defghij", "bytes 3-9/5"}}},
    };
    const std::string target = folder.file("map.jpg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        transport->requests.clear();
        std::string written;
        for (const Piece& piece : c.pieces) {
            reply(piece.body, {{"Content-Range", piece.contentRange}});
            written += piece.body;
        }
        ASSERT_TRUE(CEmapElementComm::getMapPicture(target, "m"));
        EXPECT_EQ(requests().size(), c.pieces.size());
        EXPECT_EQ(requests()[0].params.headers.at("Range"), "bytes=0-10485759");
        EXPECT_TRUE(sbtest::TempFolder::read(target) == written);
    }
}

TEST_F(MapPictureTransfer, DownloadFailuresLeaveNoFile) {
    struct Case {
        const char* label;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    // Each reply breaks one condition for accepting a piece. For example, "bytes 1-3/9" starts at
    // 1 while byte 0 is due, and "bytes 0-2/3" promises three bytes while the body has two.
    const Case cases[] = {
        {"no range", "abc", {}},
        {"other unit", "abc", {{"Content-Range", "items 0-2/3"}}},
        {"total not a number", "abc", {{"Content-Range", "bytes 0-2/x"}}},
        {"zero total", "", {{"Content-Range", "bytes 0-0/0"}}},
        {"not the next byte", "abc", {{"Content-Range", "bytes 1-3/9"}}},
        {"body shorter than the range", "ab", {{"Content-Range", "bytes 0-2/3"}}},
    };
    const std::string target = folder.file("map.jpg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A reply left unused by one case would otherwise answer the next case's request.
        transport->replies.clear();
        reply(c.body, c.headers);
        EXPECT_FALSE(CEmapElementComm::getMapPicture(target, "m"));
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    fail();
    EXPECT_FALSE(CEmapElementComm::getMapPicture(target, "m"));
    EXPECT_FALSE(std::filesystem::exists(target));

    // An empty path, an empty map id and a target in a folder that does not exist are all refused
    // before anything is sent, so the request count must not move.
    const std::size_t before = requests().size();
    EXPECT_FALSE(CEmapElementComm::getMapPicture("", "m"));
    EXPECT_FALSE(CEmapElementComm::getMapPicture(target, ""));
    EXPECT_FALSE(CEmapElementComm::getMapPicture(folder.file("missing/map.jpg"), "m"));
    EXPECT_EQ(requests().size(), before);
}

TEST_F(MapPictureTransfer, FailedWritesAreAskedForAgainAFewTimesAndRepeatInPlace) {
    const std::string target = folder.file("map.jpg");
    {
        // Every write fails: the same piece, as the reply stated it, is asked for twice more, then
        // the download gives up and leaves no file.
        FileSizeCap cap(2);
        // More replies are queued than the three that get used, so the download is seen to stop at
        // its own limit and not because the replies ran out.
        for (int i = 0; i < 5; ++i) reply("abc", {{"Content-Range", range(0, 2, 3)}});
        EXPECT_FALSE(CEmapElementComm::getMapPicture(target, "m"));
        cap.lift();
        ASSERT_EQ(requests().size(), 3u);
        EXPECT_EQ(requests()[0].params.headers.at("Range"), "bytes=0-10485759");
        // The repeat asks for the range the reply stated, 0-2, and no longer for the full piece of
        // the first request.
        EXPECT_EQ(requests()[1].params.headers.at("Range"), "bytes=0-2");
        EXPECT_EQ(requests()[2].params.headers.at("Range"), "bytes=0-2");
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    // A write that fails part-way leaves the position where it was: repeated, the bytes land in
    // place instead of after the part that went out.
    const QRT_HANDLE file = QRT_OpenFile(target.c_str(), 0x36, 0x2000);
    ASSERT_NE(file, QRT_INVALID_HANDLE);
    // Starts at a value other than 0, so the check below proves that a failed write sets the count
    // itself.
    unsigned int written = 9;
    {
        FileSizeCap cap(2);
        // The cap leaves room for two of the three bytes. The call still reports failure with a
        // count of 0, so a caller must repeat the whole buffer and not just the rest.
        EXPECT_NE(QRT_WriteFile(file, "abc", 3, &written), 0);
    }
    EXPECT_EQ(written, 0u);
    // Zero means success, and the count pointer may be null. Had the position moved with the two
    // bytes that went out, the file would now hold "ababc".
    EXPECT_EQ(QRT_WriteFile(file, "abc", 3, nullptr), 0);
    QRT_CloseFile(file);
    EXPECT_EQ(sbtest::TempFolder::read(target), "abc");
}

TEST_F(MapPictureTransfer, UploadSendsSlicesWithTheTotalLength) {
    struct Case {
        std::size_t size;
        std::size_t slices;
    };
    // The sizes sit around the slice limit: an exact piece needs one slice, and one byte more
    // needs a second. An empty file counts as a successful upload although nothing is sent.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{kPiece, 1}, Case{kPiece + 1, 2}, Case{kPiece * 2 + kPiece / 2, 3}}) {
        SCOPED_TRACE(c.size);
        transport->requests.clear();
        const std::string content = pattern(c.size);
        const std::string path = folder.write("pic.jpg", content);
        EXPECT_TRUE(CEmapElementComm::putMapPicture(path, "m1"));
        ASSERT_EQ(requests().size(), c.slices);
        std::string sent;
        for (const sbtest::RecordedRequest& r : requests()) {
            EXPECT_EQ(r.params.url, "/vireo/v1/electronicMap/maps/m1/pictures");
            EXPECT_EQ(r.params.method, 1);
            // Each slice states the length of the whole file, not its own, so for one piece plus
            // one byte both requests carry 10485761.
            EXPECT_EQ(r.params.query.at("query"), "totalBytes=" + std::to_string(c.size));
            const std::string& body = r.params.body;
            EXPECT_NE(body.find("filename=\"" + path + "\"\r\nContent-Type: image/jpeg\r\n\r\n"), std::string::npos);
            // The first blank line ends the part's header. The closing boundary is searched for
            // from the back, so picture bytes that look like a line break are not taken for the
            // end. Joining the cut-out parts must give the file again.
            const std::size_t start = body.find("\r\n\r\n") + 4;
            const std::size_t end = body.rfind("\r\n-------------------------------7e231b2b250806--");
            sent += body.substr(start, end - start);
        }
        EXPECT_EQ(sent, content);
    }
    // Data holding the boundary line is not sent: it would end the part early.
    transport->requests.clear();
    const std::string hostile = folder.write("hostile.jpg", "x\r\n-------------------------------7e231b2b250806--\r\ny");
    EXPECT_FALSE(CEmapElementComm::putMapPicture(hostile, "m1"));
    EXPECT_TRUE(requests().empty());
    // The refusal also sets the last error, which a caller can read after the false result.
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(22, 204));

    // A failed slice ends the upload.
    transport->requests.clear();
    // The file needs three slices. The first is answered and the second fails, so exactly two
    // requests show that the third was never tried.
    const std::string path = folder.write("pic.jpg", pattern(kPiece * 3));
    reply("");
    fail();
    EXPECT_FALSE(CEmapElementComm::putMapPicture(path, "m1"));
    EXPECT_EQ(requests().size(), 2u);
}
