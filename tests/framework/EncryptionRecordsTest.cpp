// The text pairs the framework's cipher service answers with: each in its own key order, no key recorded.
#include "JSONStruct/Framework/Encryption.h"
#include "support/RecordCases.h"

using namespace sbtest;
using namespace protocol;

TEST(EncryptionRecords, PairsWriteInTheirOwnOrderAndRecordNoKey) {
    runRecordCases({
        readWrite<Ciphertext>("enciphered: plain text first", R"({"CIPHERTEXT":"x","plaintext":"a"})",
                              R"({"plaintext":"a","ciphertext":"x"})", {}),
        readWrite<Plaintext>("deciphered: cipher text first; a number reads as an empty text",
                             R"({"plaintext":"a","ciphertext":5})", R"({"ciphertext":"","plaintext":"a"})", {}),
    });
}
