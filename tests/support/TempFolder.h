/*
 * Gives a test a private directory that exists as long as the object does, with helpers that build
 * paths in it and move whole files in and out as raw bytes.
 */
#pragma once
// A folder of its own under the temporary folder, removed with the object.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sbtest {

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps parallel test processes apart, the counter several folders within
        // one process.
        m_dir = std::filesystem::temp_directory_path() /
                ("sb-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_dir);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for file system errors, which would end
        // the program if they left a destructor.
        std::filesystem::remove_all(m_dir, ignored);
    }
    // A copy would remove the same folder a second time, while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return m_dir.string(); }
    std::string file(const std::string& leaf) const { return (m_dir / leaf).string(); }
    // Writes `content` to the file `leaf` and returns its path.
    std::string write(const std::string& leaf, const std::string& content) const {
        const std::string target = file(leaf);
        // The stream closes when the function returns, so the content is flushed before the caller
        // gets the path.
        std::ofstream out(target, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return target;
    }
    static std::string read(const std::string& path) {
        // A file that cannot be opened reads as an empty text, the same as an empty file.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_dir;
};

}  // namespace sbtest
