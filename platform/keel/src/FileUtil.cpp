#include "Keel/FileUtil.h"

#include <iconv.h>

#include <filesystem>
#include <vector>

namespace Keel {
namespace FileUtil {
namespace {

// Callers hand paths in the local code page (code page 936); this system's file names are UTF-8.
// A path that is no valid code-page text is used as it is.
std::string localPathToSystem(const std::string& path) {
    bool ascii = true;
    for (unsigned char c : path) ascii = ascii && c < 0x80;
    if (ascii) return path;
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) return path;
    std::vector<char> out(path.size() * 3 + 8);
    char* in = const_cast<char*>(path.data());
    size_t inLeft = path.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || inLeft != 0) return path;
    return std::string(out.data(), static_cast<size_t>(outPtr - out.data()));
}

}  // namespace

CFileSlice::CFileSlice(const std::string& path, unsigned int sliceSize)
    : m_file(localPathToSystem(path), std::ios::in | std::ios::binary), m_sliceSize(sliceSize) {
    // A folder opens as a stream but holds no bytes; its end position is no length.
    std::error_code ignored;
    if (m_file.is_open() && std::filesystem::is_directory(localPathToSystem(path), ignored)) m_file.close();
    if (m_file.is_open()) {
        m_file.seekg(0, std::ios::end);
        std::streamoff end = m_file.tellg();
        m_length = end > 0 ? static_cast<std::int64_t>(end) : 0;
        m_file.seekg(0, std::ios::beg);
    }
}

CFileSlice::~CFileSlice() = default;

bool CFileSlice::findNext(char*& data, unsigned int& length) {
    if (!m_file.is_open() || m_sliceSize == 0 || !m_file.good()) return false;
    m_buffer.resize(m_sliceSize);
    m_file.read(m_buffer.data(), static_cast<std::streamsize>(m_sliceSize));
    std::streamsize got = m_file.gcount();
    if (got <= 0) return false;
    data = m_buffer.data();
    length = static_cast<unsigned int>(got);
    return true;
}

std::int64_t CFileSlice::getFileLength() const { return m_length; }

}  // namespace FileUtil
}  // namespace Keel
