/*
 * Sends a local file as a series of multipart posts, and formats and reads the byte ranges of
 * partial downloads. For an upload, postFileInSlices walks a MultipartFileUpload with nextSlice,
 * wraps the current bytes with buildMultipartBody and hands the body to sendThroughTransport.
 * Successive slices share the slicer's buffer, so a body must be built before the next slice is
 * fetched. The range helpers share no state with the upload.
 */
#include "Application/Core/Multipart.h"

#include <algorithm>
#include <string_view>

#include "JSONStruct/HTTP/ReturnData.h"
#include "Keel/StringUtil.h"
#include "Private/Logging.h"
#include "Private/ConfigManager.h"

namespace svcbridge {

const char* const kMultipartBoundary = "-----------------------------7e231b2b250806";

// The header names the bare boundary; buildMultipartBody puts two more hyphens in front of it for
// each delimiter line, as the multipart format requires.
std::string multipartContentType() { return std::string("multipart/form-data; boundary=") + kMultipartBoundary; }

MultipartFileUpload::MultipartFileUpload(const std::string& path, const std::string& partContentType)
    : m_slicer(path, kSliceSize) {
    filename = path;
    contentType = partContentType;
}

// Returns the part itself with data pointing into the slicer's buffer, so the pointer is good only
// until the next call.
MultipartFileUpload* MultipartFileUpload::nextSlice() {
    char* sliceData = nullptr;
    unsigned int sliceLength = 0;
    if (!m_slicer.findNext(sliceData, sliceLength)) return nullptr;
    data = sliceData;
    length = sliceLength;
    return this;
}

std::int64_t MultipartFileUpload::fileLength() const { return m_slicer.getFileLength(); }

namespace {
std::string headerText(const std::string& text, bool quoted) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
        if (quoted && c == '"') c = '\'';
    }
    return out;
}
}  // namespace

std::string buildMultipartBody(const MultipartFormPart* part, int sliceNumber) {
    if (part == nullptr) return std::string();
    const std::string boundary = headerText(part->boundary, false);
    std::string head;
    head += "--" + boundary + "\r\n";
    head += "Content-Disposition: " + headerText(part->disposition, false) + "; name=\"" + headerText(part->name, true) +
            "\"; filename=\"" + headerText(part->filename, true) + "\"\r\n";
    head += "Content-Type: " + headerText(part->contentType, false) + "\r\n";
    head += "\r\n";
    // The leading CRLF belongs to the closing delimiter, not to the data, so the receiver gets the
    // slice bytes unchanged.
    const std::string tail = "\r\n--" + boundary + "--\r\n";
    const std::size_t dataLength = part->data != nullptr ? part->length : 0;
    std::string body;
    body.reserve(head.size() + 4 + dataLength + tail.size());
    body += head;
    if (sliceNumber != 0) {
        // Unsigned, so that shifting a negative number is well defined: slice 1 is written as 01
        // 00 00 00, and the closing -1 as FF FF FF FF.
        const auto value = static_cast<std::uint32_t>(sliceNumber);
        for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    if (dataLength > 0) body.append(part->data, dataLength);
    body += tail;
    return body;
}

std::string buildRangeHeader(unsigned int first, unsigned int last) {
    return "bytes=" + std::to_string(first) + "-" + std::to_string(last);
}

namespace {
// Unsigned decimal read the way a text stream does: leading blanks, optional '+', digits. False
// without digits or beyond the unsigned range.
bool readUnsigned(const std::string& text, unsigned int& value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    std::uint64_t result = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        result = result * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Checked after each digit, so the 64-bit result can't wrap however long the text is.
        // 4294967295 passes, 4294967296 fails, and on failure value keeps what it held.
        if (result > 0xFFFFFFFFull) return false;
    }
    if (digits == 0) return false;
    value = static_cast<unsigned int>(result);
    return true;
}
}  // namespace

bool parseContentRange(unsigned int& first, unsigned int& last, unsigned int& total, const std::string& text) {
    std::vector<std::string> pieces;
    protocol::SplitByChar(pieces, text, ' ');
    if (pieces.size() != 2) return false;
    if (Keel::StringUtil::LowerCase(Keel::StringUtil::StringTrim(pieces[0])) != "bytes") return false;
    std::vector<std::string> parts;
    protocol::SplitByChar(parts, Keel::StringUtil::StringTrim(pieces[1]), '/');
    if (parts.size() != 2) return false;
    unsigned int size = 0;
    total = readUnsigned(Keel::StringUtil::StringTrim(parts[1]), size) ? size : 0;
    std::vector<std::string> numbers;
    protocol::SplitByChar(numbers, Keel::StringUtil::StringTrim(parts[0]), '-');
    if (numbers.size() != 2) return false;
    unsigned int a = 0;
    unsigned int b = 0;
    if (!readUnsigned(numbers[0], a) || !readUnsigned(numbers[1], b)) return false;
    first = a;
    last = b;
    return true;
}

// A 35 MiB file gives 1000 / 35 = 28, so its four slices add 28, 28, 28 and finally 16. A 4 MiB
// file would give 250 and is capped at 100. Above 1000 MiB the step is 0, and the whole 100
// arrives with the last slice.
int sliceProgressStep(std::int64_t fileLength) {
    if (fileLength <= 0) return 0;
    const std::int64_t step = (100LL * kSliceSize) / fileLength;
    return static_cast<int>(std::min<std::int64_t>(step, 100));
}

const Keel::Error::ErrorCode kUploadNotPossible(22, 204);

bool holdsBoundaryLine(const char* data, std::size_t length, const std::string& boundary) {
    if (data == nullptr || length == 0) return false;
    const std::string line = "--" + boundary;
    // The view carries an explicit length, so zero bytes in binary data don't end the search.
    return std::string_view(data, length).find(line) != std::string_view::npos;
}

// `failed` is written only when a post fails in the transport. A missing first slice or a boundary
// hit also returns false but leaves it untouched.
bool postFileInSlices(const std::string& url, const std::string& utf8Path, const std::string& contentType,
                      const std::function<std::string()>& makeGuid, const std::shared_ptr<int>& progress,
                      RspInfos& failed, ClosingSlice closingSlice, const Keel::Error::ErrorCode* noSliceError) {
    MultipartFileUpload upload(Keel::UTF8ToLocal(utf8Path), contentType);
    const std::int64_t length = upload.fileLength();
    if (upload.nextSlice() == nullptr) {
        if (noSliceError != nullptr) Keel::Error::SetLastError(*noSliceError);
        return false;
    }
    // The slicer reuses its buffer, so the closing post's bytes are a copy of their own.
    const std::string firstSlice =
        closingSlice == ClosingSlice::FirstSlice ? std::string(upload.data, upload.length) : std::string();
    // Copies only the part's header fields and the data pointer. That pointer must be replaced,
    // since the loop below overwrites the buffer behind it; firstSlice lives until the closing
    // post is done.
    MultipartFormPart closing = upload;
    closing.data = firstSlice.data();
    closing.length = static_cast<unsigned int>(firstSlice.size());

    RequestParams params(url, 1);
    params.headers["Content-Type"] = multipartContentType();
    // Set once, before the loop: params is reused for each post, so all slices and the closing
    // post carry the same GUID.
    params.query["query"] = "uploadGuid=" + (makeGuid ? makeGuid() : std::string());
    const int step = sliceProgressStep(length);
    int added = 0;
    for (int slice = 1;; ++slice) {
        if (holdsBoundaryLine(upload.data, upload.length, upload.boundary)) {
            SB_LOG_ERROR("Failed to upload the file: slice %d holds the multipart boundary.", slice);
            Keel::Error::SetLastError(kUploadNotPossible);
            return false;
        }
        params.body = buildMultipartBody(&upload, slice);
        RspInfos rsp;
        if (!sendThroughTransport(rsp, params, 1)) {
            failed = std::move(rsp);
            return false;
        }
        // Reading ahead is how the loop learns that the slice just accepted was the last. It must
        // come after the send, because it replaces upload.data.
        const bool more = upload.nextSlice() != nullptr;
        // The last slice brings the counter to exactly 100, whatever the rounding of the steps lost.
        const int increment = more ? std::min(step, 100 - added) : 100 - added;
        if (progress && increment > 0) {
            // The host polls the counter from another thread while the upload runs.
            __atomic_fetch_add(progress.get(), increment, __ATOMIC_SEQ_CST);
        }
        added += increment > 0 ? increment : 0;
        if (!more) break;
    }
    // With ClosingSlice::Empty the length is 0, so the part's content is just the four number
    // bytes.
    params.body = buildMultipartBody(&closing, -1);
    RspInfos rsp;
    if (!sendThroughTransport(rsp, params, 1)) {
        failed = std::move(rsp);
        return false;
    }
    return true;
}

// The returned function keeps a reference, so the caller's string must outlive it.
std::function<std::string()> newUploadGuid(std::string& uploadGuid) {
    return [&uploadGuid] {
        uploadGuid = Keel::GuidUtil::CreateGuid();
        return uploadGuid;
    };
}

// The lambda converts to std::function but not to std::string, so this calls the other overload
// rather than itself. No noSliceError is passed on, so a file without a first slice sets no error
// here.
bool postFileInSlices(const std::string& url, const std::string& utf8Path, const std::string& contentType,
                      const std::string& uploadGuid, const std::shared_ptr<int>& progress, RspInfos& failed,
                      ClosingSlice closingSlice) {
    return postFileInSlices(
        url, utf8Path, contentType, [&uploadGuid] { return uploadGuid; }, progress, failed, closingSlice);
}

}  // namespace svcbridge
