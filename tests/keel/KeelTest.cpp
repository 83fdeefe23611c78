// The base-library stand-in: code-page conversion, formatting, GUIDs, file slices, the per-thread
// last error and the log's listeners.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include "Keel/Error.h"
#include "Keel/FileUtil.h"
#include "JSONStruct/HTTP/ReturnData.h"
#include "Keel/Log.h"
#include "Keel/LogListener.h"
#include "Keel/StringUtil.h"
#include "support/TestSupport.h"

namespace keeltest {

// A count of zero or less gives an empty string. The conversion tests use it to build long inputs
// whose converted form is known without a second converter.
std::string repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// Owns one scratch directory for the length of a test. The name depends only on the process id, so
// two objects alive at once in one process would share the directory, and the first to be
// destroyed would delete the other's files. Keep to one at a time.
class TempDir {
public:
    TempDir() {
        m_dir = std::filesystem::temp_directory_path() / ("sb-keel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    // The overload taking an error code is used because the throwing one could let an exception
    // leave the destructor, which ends the program.
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    // Binary mode keeps every byte as given, and truncation lets a test reuse one leaf name for
    // several contents. The stream is closed when the function returns, so the content is flushed
    // before the caller opens the path.
    std::string file(const std::string& leaf, const std::string& content) const {
        const std::string path = (m_dir / leaf).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }
    // Only builds the name and creates nothing, which is what the missing-file case relies on. An
    // empty leaf gives the directory itself.
    std::string path(const std::string& leaf) const { return (m_dir / leaf).string(); }

private:
    std::filesystem::path m_dir;
};

}  // namespace keeltest

using namespace keeltest;

TEST(KeelText, Utf8ToLocalCodePage) {
    // Some literals are split, as in "\xE4\xB8\xAD" "b", because a hex escape takes in every hex
    // digit that follows it: unsplit, the b would become part of the escape. A y or an x needs no
    // split.
    const struct {
        const char* what;
        std::string utf8;
        std::string local;
    } cases[] = {
        {"empty", "", ""},
        {"ASCII unchanged", "abc /:*?", "abc /:*?"},
        {"two-byte character", "\xE4\xB8\xAD", "\xD6\xD0"},                         // U+4E2D
        {"left double quotation mark", "\xE2\x80\x9C", "\xA1\xB0"},                 // U+201C
        {"mixed", "a\xE4\xB8\xAD" "b\xE6\x96\x87", "a\xD6\xD0" "b\xCE\xC4"},        // U+4E2D, U+6587
        {"outside the code page", "x\xF0\x9F\x98\x80y", "x?y"},                     // U+1F600
        {"invalid byte kept", "a\xFF" "b", "a\xFF" "b"},
        {"truncated sequence kept", "a\xE4\xB8", "a\xE4\xB8"},
    };
    for (const auto& c : cases) EXPECT_EQ(Keel::UTF8ToLocal(c.utf8), c.local) << c.what;

    // Each character shrinks from three bytes to two, so 15000 bytes in must give 10000 bytes out,
    // all in one call.
    const std::string wide = repeat("\xE4\xB8\xAD", 5000);
    ASSERT_EQ(wide.size(), 15000u);
    EXPECT_EQ(Keel::UTF8ToLocal(wide), repeat("\xD6\xD0", 5000));
    // 16 characters are 48 bytes in and exactly 32 out: the returned size counts the text alone,
    // with no padding or terminator.
    EXPECT_EQ(Keel::UTF8ToLocal(repeat("\xE4\xB8\xAD", 16)).size(), 32u);
}

TEST(KeelText, Utf8ToLocalKeepsNoStateBetweenCallsOrThreads) {
    // The converter is kept per thread: a truncated or invalid text leaves nothing behind for the next
    // call, and threads converting at once do not disturb each other.
    auto convertAll = [] {
        bool same = true;
        // The order matters: the text cut off after two of three bytes comes first, so bytes held
        // back by the converter would spoil the next two results. Once one comparison fails, the
        // && skips the remaining conversions and false is returned.
        for (int i = 0; i < 200; ++i) {
            same = same && Keel::UTF8ToLocal("a\xE4\xB8") == "a\xE4\xB8";
            same = same && Keel::UTF8ToLocal("\xFF\xE4\xB8\xAD") == "\xFF\xD6\xD0";
            same = same && Keel::UTF8ToLocal("x\xE6\x96\x87y") == "x\xCE\xC4y";
        }
        return same;
    };
    std::vector<std::thread> threads;
    // Each thread writes its own element and the results are read only after all joins, so no lock
    // is needed. The loop variable is a reference to the array element, which makes capturing it
    // by reference valid after the loop step ends.
    bool results[4] = {};
    for (bool& r : results) threads.emplace_back([&r, &convertAll] { r = convertAll(); });
    for (auto& t : threads) t.join();
    for (bool r : results) EXPECT_TRUE(r);
    // Runs once more on the test's own thread, after the others have ended and their per-thread
    // converters are gone.
    EXPECT_TRUE(convertAll());
}

TEST(KeelText, FormatString) {
    // Long enough that a result cut to a modest fixed buffer would differ: with the brackets, 5002
    // characters are expected.
    const std::string longText(5000, 'x');
    EXPECT_EQ(Keel::StringUtil::FormatString("%s-%d", "ab", 42), "ab-42");
    EXPECT_EQ(Keel::StringUtil::FormatString("%s length is greater than %d.", "name", -3),
              "name length is greater than -3.");
    EXPECT_EQ(Keel::StringUtil::FormatString("[%s]", longText.c_str()), "[" + longText + "]");
    EXPECT_EQ(Keel::StringUtil::FormatString("%s", "%d %s %n"), "%d %s %n");  // arguments are not formats
    EXPECT_EQ(Keel::StringUtil::FormatString("100%%"), "100%");
    EXPECT_EQ(Keel::StringUtil::FormatString("%s", ""), "");
    const char* noFormat = nullptr;
    EXPECT_EQ(Keel::StringUtil::FormatString(noFormat), "");
}

TEST(KeelText, CreateGuidFormAndUniqueness) {
    // The whole string must match: braces, 32 upper-case hex digits and four hyphens, 38
    // characters in all. Lower-case digits fail.
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string guid = Keel::GuidUtil::CreateGuid();
        ASSERT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so its size equals the number of rounds only if no value came
    // twice.
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(KeelFileSlice, SlicesCoverTheFileInOrder) {
    TempDir dir;
    // Each row gives file size, slice size and the expected slice lengths. The last slice holds
    // the remainder, 13 bytes by 5 giving 5, 5 and 3. An exact multiple, 12 by 4, has no empty
    // slice at its end, and an empty file has no slice at all.
    const struct {
        std::size_t size;
        unsigned int sliceSize;
        std::vector<unsigned int> lengths;
    } cases[] = {
        {0, 4, {}},
        {1, 4, {1}},
        {4, 4, {4}},
        {5, 4, {4, 1}},
        {12, 4, {4, 4, 4}},
        {13, 5, {5, 5, 3}},
        {3, 1, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::string content(c.size, '\0');
        // The bytes run 1, 38, 75, 112 and so on without repeating at these sizes, so slices that
        // are swapped, repeated or shifted change the joined content.
        for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 37 + 1);
        // A zero byte inside the data shows that slices are handled by length and not as
        // terminated text.
        if (c.size > 2) content[2] = '\0';
        const std::string path = dir.file("slices.bin", content);
        Keel::FileUtil::CFileSlice slicer(path, c.sliceSize);
        EXPECT_EQ(slicer.getFileLength(), static_cast<std::int64_t>(c.size));
        std::vector<unsigned int> lengths;
        std::string joined;
        char* data = nullptr;
        unsigned int length = 0;
        // The guard ends the loop after 100 slices, so a slicer that never reports the end fails
        // the comparison below instead of hanging the test.
        for (int guard = 0; guard < 100 && slicer.findNext(data, length); ++guard) {
            lengths.push_back(length);
            // The bytes are copied before the next call, so the test does not depend on the
            // pointer staying valid after it.
            joined.append(data, length);
        }
        EXPECT_EQ(lengths, c.lengths) << c.size << "/" << c.sliceSize;
        EXPECT_TRUE(joined == content) << c.size << "/" << c.sliceSize;
        EXPECT_FALSE(slicer.findNext(data, length)) << "stays at the end";
    }

    Keel::FileUtil::CFileSlice missing(dir.path("none.bin"), 4);
    char* data = nullptr;
    unsigned int length = 0;
    EXPECT_EQ(missing.getFileLength(), 0);
    EXPECT_FALSE(missing.findNext(data, length));
    // The file has content here, so it is the slice size of zero alone that must make the first
    // call return false.
    Keel::FileUtil::CFileSlice zeroSlice(dir.file("z.bin", "abc"), 0);
    EXPECT_FALSE(zeroSlice.findNext(data, length));
    Keel::FileUtil::CFileSlice folder(dir.path(""), 4);  // a folder is no file: no length, no slice
    EXPECT_EQ(folder.getFileLength(), 0);
    EXPECT_FALSE(folder.findNext(data, length));
}

TEST(KeelFileSlice, OpensPathsGivenInTheLocalCodePage) {
    TempDir dir;
    const std::string utf8Path = dir.file("\xE4\xBA\x8B\xE4\xBB\xB6.csv", "a,b\n");  // two CJK characters
    // The file was created under its UTF-8 name, while the slicer is given the same path in
    // code-page bytes. It can find the file only by converting the path back.
    Keel::FileUtil::CFileSlice slicer(Keel::UTF8ToLocal(utf8Path), 1024);
    EXPECT_EQ(slicer.getFileLength(), 4);
    char* data = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(slicer.findNext(data, length));
    EXPECT_EQ(std::string(data, length), "a,b\n");
}

TEST(KeelFileSlice, LengthBeyondThirtyTwoBits) {
    TempDir dir;
    // Resizing needs an existing file, so an empty one is created first and its stream closed by
    // the inner scope.
    const std::string path = dir.path("sparse.bin");
    { std::ofstream create(path, std::ios::binary); }
    // 5 GiB plus 3 is 5368709123. Cut to 32 bits it would be 1073741827, so a length kept in a
    // narrower type fails the comparison.
    const std::uintmax_t size = 5ull * 1024 * 1024 * 1024 + 3;
    std::error_code error;
    std::filesystem::resize_file(path, size, error);
    if (error) GTEST_SKIP() << "no sparse file: " << error.message();
    Keel::FileUtil::CFileSlice slicer(path, 0xA00000);
    EXPECT_EQ(slicer.getFileLength(), static_cast<std::int64_t>(size));
    char* data = nullptr;
    unsigned int length = 0;
    // Only the first slice of 10485760 bytes is read, as reading the whole file would be slow. Its
    // bytes are zero because extending a file fills the new range with zeros.
    ASSERT_TRUE(slicer.findNext(data, length));
    EXPECT_EQ(length, 0xA00000u);
    EXPECT_EQ(data[0], '\0');
}

TEST(KeelError, LastErrorIsPerThread) {
    Keel::Error::SetLastError(Keel::Error::ErrorCode(3, 4));
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(3, 4));
    EXPECT_EQ(Keel::Error::GetLastErrorText(), "");
    Keel::Error::SetLastErrorJson("{\"code\":\"5-6\"}", 5, 6);
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(5, 6));
    EXPECT_EQ(Keel::Error::GetLastErrorText(), "{\"code\":\"5-6\"}");

    // The starting values differ from what is expected later, so a value the other thread never
    // assigned cannot pass by chance.
    Keel::Error::ErrorCode seenFirst(-1, -1);
    std::string seenText = "unset";
    Keel::Error::ErrorCode seenAfterSet;
    std::thread other([&] {
        seenFirst = Keel::Error::GetLastError();
        seenText = Keel::Error::GetLastErrorText();
        Keel::Error::SetLastError(Keel::Error::ErrorCode(26, 17));
        seenAfterSet = Keel::Error::GetLastError();
    });
    // The join must come before the checks: it ends the other thread's writes to the captured
    // variables.
    other.join();
    EXPECT_EQ(seenFirst, Keel::Error::ErrorCode(0, 0));
    EXPECT_EQ(seenText, "");
    EXPECT_EQ(seenAfterSet, Keel::Error::ErrorCode(26, 17));
    EXPECT_EQ(Keel::Error::GetLastError(), Keel::Error::ErrorCode(5, 6));  // untouched by the other thread

    Keel::Error::SetLastError(Keel::Error::ErrorCode(7, 8));  // a plain set clears the text
    EXPECT_EQ(Keel::Error::GetLastErrorText(), "");
    // The last error belongs to the thread and outlives the test, so it is reset for tests that
    // run later on this thread.
    Keel::Error::SetLastError(Keel::Error::ErrorCode());
}

TEST(KeelLog, ListenersSeeEveryRecordUntilRemoved) {
    struct Seen {
        Keel::details::LogLevel level;
        std::string message;
        std::string file;
        std::string method;
        std::string owner;
        int line;
    };
    auto& log = Keel::CSingleton<Keel::details::CLog>::Instance();
    EXPECT_EQ(&log, &Keel::CSingleton<Keel::details::CLog>::Instance());
    std::vector<Seen> first;
    std::vector<Seen> second;
    // Returns a listener holding a reference to the given vector. The vector must therefore
    // outlive the registration, which is why both listeners are removed before the test ends.
    auto collect = [](std::vector<Seen>& into) {
        return [&into](Keel::details::LogLevel level, const std::string& message, const log4cxx::spi::LocationInfo& at) {
            into.push_back(Seen{level, message, at.getFileName(), at.getMethodName(), at.getClassName(), at.getLineNumber()});
        };
    };
    const int a = log.addListener(collect(first));
    const int b = log.addListener(collect(second));
    EXPECT_NE(a, b);
    // The Error call must stay on the very next line. Anything put between the two, even a
    // comment, makes the line-number check fail.
    const int errorLine = __LINE__ + 1;
    log.Error("", "first record", KEEL_LOCATION);
    log.Info("", "second record", KEEL_LOCATION);
    log.removeListener(a);
    log.Error("named", "third record", KEEL_LOCATION);
    log.removeListener(b);
    log.Error("", "unseen", KEEL_LOCATION);

    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].level, Keel::details::LogLevel::Error);
    EXPECT_EQ(first[0].message, "first record");
    EXPECT_NE(first[0].file.find("KeelTest.cpp"), std::string::npos);
    // GoogleTest turns each test into a class named after it, with the code in its TestBody
    // method. So the method name is fixed and the test's name shows up in the class name.
    EXPECT_EQ(first[0].method, "TestBody");
    EXPECT_NE(first[0].owner.find("ListenersSeeEveryRecordUntilRemoved"), std::string::npos) << first[0].owner;
    EXPECT_EQ(first[0].line, errorLine);
    EXPECT_EQ(first[1].level, Keel::details::LogLevel::Info);
    EXPECT_EQ(first[1].message, "second record");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[2].message, "third record");

    // A listener may remove itself while it is being called.
    int self = 0;
    int calls = 0;
    // The id is known only after addListener returns. The listener captures it by reference, so by
    // the time of the first record it holds the real id and not 0.
    self = log.addListener([&](Keel::details::LogLevel, const std::string&, const log4cxx::spi::LocationInfo&) {
        ++calls;
        log.removeListener(self);
    });
    log.Info("", "once", KEEL_LOCATION);
    log.Info("", "twice", KEEL_LOCATION);
    EXPECT_EQ(calls, 1);
    log.removeListener(12345);  // an unknown id is ignored
}

TEST(KeelLog, HostListenerTakesLevelAndTextOfTheLibrarysLines) {
    std::vector<std::pair<Keel::LogLevel, std::string>> seen;
    const int id = Keel::addLogListener(
        [&seen](Keel::LogLevel level, const std::string& text) { seen.emplace_back(level, text); });
    EXPECT_NE(id, 0);
    EXPECT_EQ(Keel::addLogListener(Keel::LogListener()), 0);  // an empty listener is not added
    // A text that is no return code makes the library log an error itself, so the listener is
    // tested with a line the test did not write. The same call after the removal must add nothing.
    protocol::Str2ErrorCode("no code");
    Keel::CSingleton<Keel::details::CLog>::Instance().Info("", "information", KEEL_LOCATION);
    Keel::removeLogListener(id);
    protocol::Str2ErrorCode("unseen");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, Keel::LogLevel::Error);
    EXPECT_EQ(seen[0].second, "Invalid return code. code: [no code].");
    EXPECT_EQ(seen[1].first, Keel::LogLevel::Info);
    EXPECT_EQ(seen[1].second, "information");
    Keel::removeLogListener(0);
}
