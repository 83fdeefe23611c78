#pragma once
// Multipart/form-data parts for file uploads in 10 MiB slices, the upload road of the sliced
// imports, and the byte-range helpers of ranged downloads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Keel/Error.h"
#include "Keel/FileUtil.h"
#include "ServiceBridge/Transport.h"

namespace svcbridge {

constexpr unsigned int kSliceSize = 0xA00000;  // 10 MiB
extern const char* const kMultipartBoundary;      // 29 hyphens and 7e231b2b250806
// "multipart/form-data; boundary=" + the boundary, for the request header "Content-Type".
std::string multipartContentType();

struct MultipartFormPart {
    std::string boundary = kMultipartBoundary;
    std::string disposition = "form-data";
    std::string name = "upload";
    std::string filename;
    std::string contentType;
    const char* data = nullptr;  // the current slice, not owned
    unsigned int length = 0;
};

// A part over a local file, walked slice by slice.
class MultipartFileUpload : public MultipartFormPart {
public:
    MultipartFileUpload(const std::string& path, const std::string& partContentType);
    // The next slice, or null when none is left (data and length then keep the previous slice).
    MultipartFileUpload* nextSlice();
    std::int64_t fileLength() const;

private:
    Keel::FileUtil::CFileSlice m_slicer;
};

// The complete body for the part's current slice. A non-zero slice number precedes the data as four
// little-endian bytes. Header texts cannot break the part's headers: CR and LF become blanks, and a
// double quote inside a quoted value becomes a single quote.
std::string buildMultipartBody(const MultipartFormPart* part, int sliceNumber);

// "bytes=first-last".
std::string buildRangeHeader(unsigned int first, unsigned int last);
// Reads "bytes first-last/total". total is written whenever the text has the unit and the slash.
bool parseContentRange(unsigned int& first, unsigned int& last, unsigned int& total, const std::string& text);

// Percentage that one slice of a file of `fileLength` bytes carries: 100 times the slice size over the
// length, whole part, at most 100; 0 for an empty file.
int sliceProgressStep(std::int64_t fileLength);

// The last error of an upload that cannot be made: nothing to send, or data that holds the boundary.
extern const Keel::Error::ErrorCode kUploadNotPossible;  // 22-204

// Whether `length` bytes at `data` hold the boundary line "--" + boundary, which would end the part early.
bool holdsBoundaryLine(const char* data, std::size_t length, const std::string& boundary);

// What the closing post of a sliced upload carries after its number -1: no data, or the bytes of the
// first slice (kept by the upload for it).
enum class ClosingSlice { Empty, FirstSlice };

// The upload road of the sliced imports: the file (UTF-8 path) posted to `url` with method code 1 in
// slices numbered 1, 2, ..., then a closing post numbered -1; every post carries "query" =
// "uploadGuid=" + the upload GUID. The file is opened once. When it yields no first slice (empty or
// unreadable) the road returns false at once: nothing is sent, `makeGuid` is not called, and the last
// error becomes `*noSliceError` when one is given. Otherwise `makeGuid` gives the upload GUID, once.
// The progress counter grows by the slice step per accepted slice, never beyond 100 in all, and the
// last accepted slice adds what is left up to 100. A slice whose data holds the boundary line is never
// sent: the road logs an Error line, sets the last error kUploadNotPossible and returns false (no later
// slice and no closing post follow). Otherwise the result is that of the last post made; `failed`
// holds the reply of a failed post. The closing post carries `closingSlice`.
bool postFileInSlices(const std::string& url, const std::string& utf8Path, const std::string& contentType,
                      const std::function<std::string()>& makeGuid, const std::shared_ptr<int>& progress,
                      RspInfos& failed, ClosingSlice closingSlice = ClosingSlice::Empty,
                      const Keel::Error::ErrorCode* noSliceError = nullptr);
// The GUID maker of an upload that hands its GUID out: a new GUID (Keel::GuidUtil::CreateGuid), stored
// in `uploadGuid` as it is made. A file without a first slice leaves `uploadGuid` as it was.
std::function<std::string()> newUploadGuid(std::string& uploadGuid);
// The same with a GUID made beforehand.
bool postFileInSlices(const std::string& url, const std::string& utf8Path, const std::string& contentType,
                      const std::string& uploadGuid, const std::shared_ptr<int>& progress, RspInfos& failed,
                      ClosingSlice closingSlice = ClosingSlice::Empty);

}  // namespace svcbridge
