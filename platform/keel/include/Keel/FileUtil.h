#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Keel {
namespace FileUtil {

// Reads a file front to back in slices of at most sliceSize bytes.
class CFileSlice {
public:
    CFileSlice(const std::string& path, unsigned int sliceSize);
    ~CFileSlice();
    CFileSlice(const CFileSlice&) = delete;
    CFileSlice& operator=(const CFileSlice&) = delete;

    // Next slice; data stays valid until the next call or destruction. False at the end of the file,
    // for an empty file and for a file that cannot be read.
    bool findNext(char*& data, unsigned int& length);
    // Length of the file in bytes (0 when it cannot be opened).
    std::int64_t getFileLength() const;

private:
    std::ifstream m_file;
    std::vector<char> m_buffer;
    unsigned int m_sliceSize;
    std::int64_t m_length = 0;
};

}  // namespace FileUtil
}  // namespace Keel
