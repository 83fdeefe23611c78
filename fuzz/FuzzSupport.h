#pragma once
// Shared by the fuzz targets: a silent log and a property check that stops the run with its input.
#include <cstddef>
#include <cstdint>
#include <string>

struct cJSON;

namespace sbfuzz {

// Silences the library's log: the targets feed it broken text on purpose, millions of times.
void quietLog();

// Prints what broke and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char* property, const std::string& detail);

// The unformatted text of a tree, which is deleted; "null" for a null tree.
std::string printAndDelete(cJSON* tree);

}  // namespace sbfuzz

#define SBFUZZ_CHECK(condition, detail)                              \
    do {                                                             \
        if (!(condition)) ::sbfuzz::fail(#condition, (detail));      \
    } while (0)
