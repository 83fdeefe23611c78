/*
 * Defines two mirrored request and answer pairs: EncryptionInfo with CiphertextListData, and
 * DecryptionInfo with PlaintextListData.
 */
#pragma once
// Texts sent to the framework service to be enciphered or deciphered, and its answers.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct EncryptionInfo : IInboundData {
    std::vector<std::string> plaintextList;
    PROTOCOL_INBOUND_RECORD(EncryptionInfo)
};

struct DecryptionInfo : IInboundData {
    std::vector<std::string> ciphertextList;
    PROTOCOL_INBOUND_RECORD(DecryptionInfo)
};

// Carries the source text along with the result, so a caller can match an answer to its input by
// content.
struct Ciphertext : IReturnData {
    std::string plaintext;
    std::string ciphertext;
    PROTOCOL_RECORD(Ciphertext)
};

struct Plaintext : IReturnData {
    std::string ciphertext;
    std::string plaintext;
    PROTOCOL_RECORD(Plaintext)
};

struct CiphertextListData : IReturnData {
    // Elements are records here, whereas the list of the same name in DecryptionInfo holds
    // strings; to decipher these, pass on only their ciphertext members.
    std::vector<Ciphertext> ciphertextList;
    PROTOCOL_RECORD(CiphertextListData)
};

struct PlaintextListData : IReturnData {
    std::vector<Plaintext> plaintextList;
    PROTOCOL_RECORD(PlaintextListData)
};

}  // namespace protocol
