#pragma once
// Bases of every message record: key presence, the key filter and the virtual operations that the
// request templates call.
#include <string>
#include <unordered_set>
#include <vector>

struct cJSON;

namespace protocol {
namespace schema {
class JsonText;
}

// Key filter consulted by writers before adding each key.
// mode 0: leave out the keys in `items`; mode 1: write only the keys in `items`; other: no filtering.
class SerializationIgnoreItemFeatures {
public:
    int mode = 0;
    std::vector<std::string> items;

    bool isIgnored(const char* key) const;
    void addBoolUnlessIgnored(cJSON* object, const char* key, bool value) const;
    void addNumberUnlessIgnored(cJSON* object, const char* key, double value) const;
    void addStringUnlessIgnored(cJSON* object, const char* key, const char* value) const;
    // Takes ownership of `item`: it is added, or deleted when the key is left out.
    void addItemUnlessIgnored(cJSON* object, const char* key, cJSON* item) const;
};

struct IJSONStruct {
    // Keys found by the reads of this record since construction, in the record's own spelling.
    std::unordered_set<std::string> presentKeys;

    virtual void fromJson(const cJSON* object) = 0;
    // A new object owned by the caller; null only when memory runs out.
    virtual cJSON* toJson() const = 0;
    // Prints the value toJson would build, as cJSON_Print prints it, without building the tree. Records
    // with a key table print straight from it; a record that writes itself by hand overrides toJson
    // only, and this prints toJson's tree.
    virtual void printJson(schema::JsonText& out) const;

protected:
    IJSONStruct() = default;
    IJSONStruct(const IJSONStruct&) = default;
    // A moved-from record keeps its present keys (a copy; only running out of memory can stop it).
    IJSONStruct(IJSONStruct&& other) noexcept : presentKeys(other.presentKeys) {}
    IJSONStruct& operator=(const IJSONStruct&) = default;
    IJSONStruct& operator=(IJSONStruct&& other) noexcept {
        presentKeys = other.presentKeys;
        return *this;
    }
    ~IJSONStruct() = default;
};

// Base of request records and of the records nested in them.
struct IInboundData : IJSONStruct, virtual SerializationIgnoreItemFeatures {
    // Root key under which the record travels as a request body.
    virtual const char* name() const = 0;
    // Moves construct; a move assignment copies (the key filter is a virtual base, which an implicit
    // move assignment could otherwise move twice).
    IInboundData() = default;
    IInboundData(const IInboundData&) = default;
    IInboundData(IInboundData&&) = default;
    IInboundData& operator=(const IInboundData&) = default;
    virtual ~IInboundData() = default;
    // Checks the record before it is sent; on failure returns false with a message in `error`.
    virtual bool validate(std::string& error) const {
        (void)error;
        return true;
    }
};

// Base of reply records.
struct IReturnData : IJSONStruct, virtual SerializationIgnoreItemFeatures {
    IReturnData() = default;
    IReturnData(const IReturnData&) = default;
    IReturnData(IReturnData&&) = default;
    IReturnData& operator=(const IReturnData&) = default;
    virtual ~IReturnData() = default;
};

struct ILPCData : IJSONStruct, virtual SerializationIgnoreItemFeatures {
    virtual const char* name() const { return nullptr; }
    ILPCData() = default;
    ILPCData(const ILPCData&) = default;
    ILPCData(ILPCData&&) = default;
    ILPCData& operator=(const ILPCData&) = default;
    virtual ~ILPCData() = default;
};

// The item's string value, or an empty text when it holds none.
std::string valueStringOrEmpty(const cJSON* item);

}  // namespace protocol
