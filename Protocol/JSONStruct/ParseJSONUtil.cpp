#include "Protocol/JSONStruct/ParseJSONUtil.h"

#include <cjson/cJSON.h>

#include "Private/Logging.h"

namespace protocol {
namespace detail {

cJSON* parseLogged(const std::string& text) {
    if (text.empty()) return nullptr;
    const char* end = nullptr;
    cJSON* tree = cJSON_ParseWithOpts(text.c_str(), &end, 0);
    if (tree == nullptr) {
        // The text may carry credentials and person data: only its size and the failure offset are logged.
        std::string length = "length " + std::to_string(text.size());
        std::string offset = "offset " + std::to_string(end != nullptr ? end - text.c_str() : 0);
        SB_LOG_ERROR("Failed to cJSON_Parse( [%s] ). Error info: [%s].", length.c_str(), offset.c_str());
    }
    return tree;
}

bool parseText(const std::string& text, bool withRoot, const char* rootKey, void* record, ReadFn read) {
    cJSON* tree = parseLogged(text);
    if (tree == nullptr) return false;
    const cJSON* item = tree;
    if (withRoot) {
        item = rootKey != nullptr ? cJSON_GetObjectItem(tree, rootKey) : nullptr;
        if (item == nullptr) {
            SB_LOG_ERROR("Failed to cJSON_GetObjectItem([%s]). Error info: [%s].", rootKey != nullptr ? rootKey : "", "");
            cJSON_Delete(tree);
            return false;
        }
    }
    read(record, item);
    cJSON_Delete(tree);
    return true;
}

}  // namespace detail
}  // namespace protocol
