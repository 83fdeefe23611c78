#include "Keel/FileUtil.h"

#include <filesystem>

namespace Keel {
namespace FileUtil {

CFileSlice::CFileSlice(const std::string& path, unsigned int sliceSize)
    : m_file(path, std::ios::in | std::ios::binary), m_sliceSize(sliceSize) {
    // A folder opens as a stream but holds no bytes; its end position is no length.
    std::error_code ignored;
    if (m_file.is_open() && std::filesystem::is_directory(path, ignored)) m_file.close();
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
