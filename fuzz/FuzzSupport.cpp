/*
 * Gives the fuzz targets their shared helpers: logging switched off at the root logger, a failure
 * exit that ends the process, and a JSON printer that consumes its tree.
 */
#include "FuzzSupport.h"

#include <cjson/cJSON.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include <cstdio>
#include <cstdlib>

namespace sbfuzz {

void quietLog() { log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff()); }

void fail(const char* property, const std::string& detail) {
    std::fprintf(stderr, "\nbroken property: %s\n%s\n", property, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string printAndDelete(cJSON* tree) {
    if (tree == nullptr) return "null";
    char* text = cJSON_PrintUnformatted(tree);
    // A failed print yields null, which std::string must not be built from; the result is then
    // empty and the tree is still deleted.
    std::string result = text != nullptr ? text : "";
    cJSON_free(text);
    cJSON_Delete(tree);
    return result;
}

}  // namespace sbfuzz
