/*
 * Maps the enciphering and deciphering requests and their answers to keys. Requests carry lists of
 * bare strings, while the answers carry lists of records that pair a source text with its result.
 */
#include "JSONStruct/Framework/Encryption.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// None of these readers records the keys it finds.

PROTOCOL_INBOUND_SCHEMA(EncryptionInfo, "encryptionInfo") {
    return Schema{key("plaintextList", &Self::plaintextList)}.recordNone();
}

PROTOCOL_INBOUND_SCHEMA(DecryptionInfo, "decryptionInfo") {
    return Schema{key("ciphertextList", &Self::ciphertextList)}.recordNone();
}

PROTOCOL_REPLY_SCHEMA(Ciphertext) {
    return Schema{
        key("plaintext", &Self::plaintext),
        key("ciphertext", &Self::ciphertext),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(Plaintext) {
    // The same two keys as Ciphertext in the opposite order: the text that was sent comes first,
    // its result second.
    return Schema{
        key("ciphertext", &Self::ciphertext),
        key("plaintext", &Self::plaintext),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(CiphertextListData) {
    return Schema{key("ciphertextList", &Self::ciphertextList)}.recordNone();
}

PROTOCOL_REPLY_SCHEMA(PlaintextListData) {
    return Schema{key("plaintextList", &Self::plaintextList)}.recordNone();
}

}  // namespace protocol
