// The field validators on any text: each returns a verdict, writes a message exactly when it fails,
// and the length check agrees with the length it is given.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Keel/StringUtil.h"
#include "Protocol/JSONStruct/Validators.h"

namespace {
// The least that makes the reply base concrete: reading and writing do nothing, since the checks
// below need only its presentKeys.
struct Probe : protocol::IReturnData {
    void fromJson(const cJSON*) override {}
    cJSON* toJson() const override { return nullptr; }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sbfuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kPatterns[] = {protocol::kFormatUpTo32Chars, protocol::kFormatUpTo64Chars,
                                            "^[a-zA-Z0-9]{1,9}$", "^[a-z0-9-]{6,32}$"};
    FuzzedDataProvider input(data, size);
    const std::string fieldName = input.ConsumeRandomLengthString(40);
    const int maxLength = input.ConsumeIntegralInRange<int>(-2, 300);
    // Both bounds are inclusive, so the upper one must stay the last index of kPatterns.
    const char* pattern = kPatterns[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const std::string value = input.ConsumeRemainingBytesAsString();
    std::string error;

    SBFUZZ_CHECK(protocol::checkNotEmpty(error, fieldName, value) == error.empty(), error);
    // Tests one direction only: a failure must leave a message. The error string is not cleared
    // between calls, so the equality on the next line also requires a passing format check to
    // leave no earlier message behind.
    SBFUZZ_CHECK(protocol::checkNoInvalidChars(error, fieldName, value) || !error.empty(), value);
    SBFUZZ_CHECK(protocol::checkFormat(error, fieldName, value, pattern) == error.empty(), error);
    const bool fits = protocol::checkMaxLength(error, fieldName, value, maxLength);
    SBFUZZ_CHECK(fits == error.empty(), error);
    // The sign is tested before the cast, because -1 as std::size_t would be a huge limit that any
    // text fits. The length compared is the byte count after conversion to the local encoding, not
    // that of the input.
    SBFUZZ_CHECK(!fits || (maxLength >= 0 && Keel::UTF8ToLocal(value).size() <= static_cast<std::size_t>(maxLength)),
                 value);

    Probe record;
    // An empty value adds no key, so both presence checks must then fail; with "x" both must pass.
    if (!value.empty()) record.presentKeys.insert(value);
    SBFUZZ_CHECK(protocol::checkFieldExists(error, record, value) == !value.empty(), value);
    SBFUZZ_CHECK(protocol::checkAnyField(error, record) == !value.empty(), value);
    return 0;
}
