/*
 * Keeps a document as text, so keys without a typed member survive a round trip. A read stores the
 * text and the keys first, then calls readMembers; a write parses a fresh copy and lets
 * writeMembers change that copy, not the kept text.
 */
#include "JSONStruct/AccessControlParameters/CallerDocument.h"

#include <cctype>
#include <cjson/cJSON.h>

namespace protocol {

CallerDocument::CallerDocument(const char* typeName) : m_rootKey(typeName) {
    if (!m_rootKey.empty()) {
        // For example, "RS485Parameters" gives "rS485Parameters". The cast matters because
        // std::tolower is undefined for most negative char values.
        m_rootKey[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(m_rootKey[0])));
    }
}

void CallerDocument::fromJson(const cJSON* object) {
    if (object == nullptr) return;
    char* printed = cJSON_PrintUnformatted(object);
    // On a failed print the earlier document, keys and members stay as they were.
    if (printed == nullptr) return;
    m_document = printed;
    cJSON_free(printed);
    if (cJSON_IsObject(object)) {
        for (const cJSON* child = object->child; child != nullptr; child = child->next) {
            if (child->string != nullptr) presentKeys.insert(child->string);
        }
    }
    readMembers(object);
}

// The caller owns the returned tree. It is null only if cJSON cannot create even an empty object.
cJSON* CallerDocument::toJson() const {
    cJSON* object = m_document.empty() ? nullptr : cJSON_Parse(m_document.c_str());
    if (object == nullptr) object = cJSON_CreateObject();
    if (object != nullptr) writeMembers(object);
    return object;
}

}  // namespace protocol
