#pragma once
// Device documents whose keys belong to the caller: each type keeps the document it read whole and
// writes it back unchanged, under a root key the host may set. A host sends and reads any device
// document through them, or derives a typed record of its own.
#include <string>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

class CallerDocument : public IInboundData {
public:
    // The document as its JSON text ("" before any read: written as an empty object).
    const std::string& document() const { return m_document; }
    // Replaces the document; a text that is no JSON is written as an empty object.
    void setDocument(std::string json) { m_document = std::move(json); }
    // The root key; by default the type's name with a lower-case first letter.
    void setRootKey(std::string rootKey) { m_rootKey = std::move(rootKey); }

    // Keeps the object as it came (a null object leaves the record as it was) and records its keys.
    void fromJson(const cJSON* object) override;
    // The kept document, or an empty object.
    cJSON* toJson() const override;
    const char* name() const override { return m_rootKey.c_str(); }

protected:
    explicit CallerDocument(const char* typeName);
    // Typed members a type adds read themselves from the document after each read, and write
    // themselves into the copy that toJson returns.
    virtual void readMembers(const cJSON* object) { (void)object; }
    virtual void writeMembers(cJSON* object) const { (void)object; }

private:
    std::string m_rootKey;
    std::string m_document;
};

}  // namespace protocol

// One caller's document type.
#define PROTOCOL_CALLER_DOCUMENT(T)                            \
    struct T : ::protocol::CallerDocument {                    \
        T() : ::protocol::CallerDocument(#T) {}                \
    }
