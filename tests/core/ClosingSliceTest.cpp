// The closing post of a sliced upload: empty, or carrying the first slice's bytes.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Application/Core/Multipart.h"
#include "support/TestSupport.h"

namespace {

class ClosingSlice : public sbtest::TransportTest {
protected:
    std::string writeFile(const std::string& content) {
        m_path = "/tmp/closing-slice-" + std::to_string(::getpid()) + ".csv";
        std::ofstream(m_path, std::ios::binary) << content;
        return m_path;
    }
    void TearDown() override {
        if (!m_path.empty()) std::remove(m_path.c_str());
        sbtest::TransportTest::TearDown();
    }
    // The bytes after the closing post's number -1 and before its closing boundary.
    std::string closingData() const {
        const std::string& body = requests().back().params.body;
        const std::string number = "\xFF\xFF\xFF\xFF";
        const std::size_t start = body.find(number) + number.size();
        const std::string tail = std::string("\r\n--") + svcbridge::kMultipartBoundary + "--\r\n";
        return body.substr(start, body.size() - tail.size() - start);
    }
    std::string m_path;
};

}  // namespace

TEST_F(ClosingSlice, EmptyByDefaultOrTheFirstSlicesBytes) {
    std::string content(svcbridge::kSliceSize + 3, 'a');
    content[0] = 'F';
    content[svcbridge::kSliceSize] = 'S';  // the second slice's first byte
    const std::string path = writeFile(content);
    svcbridge::RspInfos failed;

    ASSERT_TRUE(svcbridge::postFileInSlices("/u", path, "text/csv", "g", nullptr, failed));
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(closingData(), "");

    transport->requests.clear();
    auto progress = std::make_shared<int>(0);
    ASSERT_TRUE(svcbridge::postFileInSlices("/u", path, "text/csv", "g", progress, failed,
                                            svcbridge::ClosingSlice::FirstSlice));
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_TRUE(closingData() == content.substr(0, svcbridge::kSliceSize));  // not the reader's reused buffer
    EXPECT_EQ(*progress, 100);
}
