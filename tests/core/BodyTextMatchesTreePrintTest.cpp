// Request bodies are printed straight from the key tables: the text must be byte for byte what
// cJSON_Print gives for the tree toJson builds, for every record of the library, every number and
// every tree a custom kind may return.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Application/Core/RequestTemplates.h"
#include "Protocol/JSONStruct/JsonText.h"
#include "Protocol/JSONStruct/Registry.h"
#include "Protocol/JSONStruct/Schema.h"
#include "support/RecordFiller.h"

namespace {

using namespace protocol::schema;

// Ends the life of the tree it prints, so a caller must not touch the tree afterwards. When
// cJSON_Print gives null the result is the empty string, which the test of unprintable items
// relies on.
std::string cjsonText(cJSON* tree) {  // takes the tree
    std::string text;
    if (char* printed = cJSON_Print(tree)) {
        text = printed;
        cJSON_free(printed);
    }
    cJSON_Delete(tree);
    return text;
}

// Takes the number through ScalarForm and JsonText, with no cJSON tree involved, so the result can
// be compared with cjsonText. JsonText writes into the string it was constructed over, hence the
// return of text and not of out.
std::string printedNumber(double value) {
    std::string text;
    JsonText out(text);
    ScalarForm form;
    form.setNumber(value);
    out.value(form);
    return text;
}

TEST(BodyTextNumbers, EveryNumberFormIsCJSONs) {
    // Mostly values at an edge: both zeros, the ends of the int and 64-bit ranges, the limit of
    // exact integers at 2^53, subnormals, NaN and the infinities. 9007199254740993.0 has no double
    // of its own and rounds to 9007199254740992.
    const double table[] = {
        0.0, -0.0, 1.0, -1.0, 42.0, 0.1, 0.5, -0.25, 1.0 / 3.0, 2.0 / 3.0, 100.5, 3.14159, 1e21, 1e-7, 1e15, 1e16, 1e300,
        -1e300, 123456789012345.0, 1234567890123456.0, 9007199254740992.0, 9007199254740993.0 /* 2^53+1 */,
        static_cast<double>((1LL << 53) + 1), static_cast<double>(std::numeric_limits<std::int64_t>::max()),
        static_cast<double>(std::numeric_limits<std::int64_t>::min()), static_cast<double>(std::numeric_limits<std::uint64_t>::max()),
        static_cast<double>(INT_MAX), static_cast<double>(INT_MIN), INT_MAX + 1.0, INT_MIN - 1.0, 4294967295.0,
        static_cast<double>(0.1f), static_cast<double>(3.4e38f), DBL_MAX, -DBL_MAX, DBL_MIN, DBL_MIN / 2, 4.9406564584124654e-324,
        2.2250738585072009e-308, std::numeric_limits<double>::denorm_min(), std::nan(""), INFINITY, -INFINITY,
        0.30000000000000004, 1e-300, 5e-324 * 3, 0.000123, 1e22, 1e23, 8.41e21, 5.0e-5, 1.7976931348623157e308};
    for (double value : table) {
        SCOPED_TRACE(value);
        EXPECT_EQ(printedNumber(value), cjsonText(cJSON_CreateNumber(value)));
    }
}

TEST(BodyTextNumbers, RandomDoublesPrintAsCJSONPrintsThem) {
    // The fixed seed repeats the same sequence on every run, so the index in a failure message
    // leads back to the same value.
    std::mt19937_64 random(20261227);
    std::uniform_int_distribution<int> digits(1, 17);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 60000; ++i) {
        double value;
        // Even rounds take any 64-bit pattern as a double, which reaches NaN, infinities,
        // subnormals and extreme exponents. Odd rounds build decimal values.
        if (i % 2 == 0) {
            const std::uint64_t bits = random();
            // Copying the bytes keeps the pattern exactly and avoids reading an integer through a
            // double pointer.
            std::memcpy(&value, &bits, sizeof(value));
        } else {
            // Decimal values of a few digits, the kind bodies carry.
            const double mantissa = static_cast<double>(random() % 100000000000000000ull) / std::pow(10.0, digits(random));
            // The division is between ints, so -30..30 becomes -10..10 and cuts toward zero: a
            // draw of 20 gives 10^6, while -2..2 all give 10^0.
            value = mantissa * std::pow(10.0, exponent(random) / 3);
            if (random() % 2) value = -value;
        }
        const std::string expected = cjsonText(cJSON_CreateNumber(value));
        ASSERT_EQ(printedNumber(value), expected) << "bits of the value differ at " << i;
    }
}

// Random trees of every item type, printed by the text writer's tree printer and by cJSON.
cJSON* randomTree(std::mt19937& random, int depth) {
    // Below depth 3 only the six leaf kinds are drawn, which ends the recursion: arrays and
    // objects occur at depths 0 to 3, and the deepest items sit at depth 4.
    const int kind = static_cast<int>(random() % (depth > 3 ? 6 : 8));
    auto text = [&random]() {
        std::string s;
        const int n = static_cast<int>(random() % 6);
        // Bytes run from 1 to 255. Zero is left out because the text is passed on as a C string
        // and would be cut there; quotes, control characters and invalid UTF-8 can all occur.
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(1 + random() % 255));
        return s;
    };
    switch (kind) {
        case 0: return cJSON_CreateNull();
        case 1: return cJSON_CreateBool(random() % 2);
        case 2: return cJSON_CreateNumber(static_cast<double>(static_cast<int>(random())) / ((random() % 3) + 1));
        case 3: return cJSON_CreateString(text().c_str());
        case 4: return cJSON_CreateRaw("[1,\t2]");
        case 5: return cJSON_CreateNumber(static_cast<double>(random()) * 1e10);
        case 6: {
            cJSON* array = cJSON_CreateArray();
            const int n = static_cast<int>(random() % 4);
            for (int i = 0; i < n; ++i) cJSON_AddItemToArray(array, randomTree(random, depth + 1));
            return array;
        }
        default: {
            cJSON* object = cJSON_CreateObject();
            const int n = static_cast<int>(random() % 4);
            for (int i = 0; i < n; ++i) cJSON_AddItemToObject(object, text().c_str(), randomTree(random, depth + 1));
            // Adding through the array call leaves the member's key null, a state that parsing an
            // object does not produce.
            if (random() % 5 == 0) cJSON_AddItemToArray(object, cJSON_CreateString("keyless"));
            return object;
        }
    }
}

TEST(BodyTextTrees, TreesOfEveryItemTypePrintAsCJSONPrintsThem) {
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        cJSON* tree = randomTree(random, 0);
        std::string text;
        JsonText out(text);
        // Must come before cjsonText, which deletes the tree.
        out.tree(tree);
        ASSERT_EQ(text, cjsonText(tree)) << "tree " << i;
    }
    // Items cJSON cannot print: no text at all.
    cJSON* raw = cJSON_CreateRaw("x");
    // The text is freed and then set to null, so that cJSON_Print fails on the raw item and the
    // later delete does not free it a second time.
    cJSON_free(raw->valuestring);
    raw->valuestring = nullptr;
    std::string text;
    JsonText out(text);
    out.tree(raw);
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(cjsonText(raw), "");
}

TEST(BodyTextRecords, EveryRecordPrintsAsCJSONPrintsItsTree) {
    // With an empty or nearly empty registry the loop below would pass without comparing much.
    ASSERT_GT(registeredRecords().size(), 500u);
    for (const RecordType& type : registeredRecords()) {
        SCOPED_TRACE(type.name);
        ASSERT_NE(type.print, nullptr);
        std::set<std::string> bodies;  // what the variants print: a filling that changes nothing compares nothing
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE(variant);
            RecordInstance record(type);
            // Variant 0 stays as constructed; variants 1 to 3 are filled with the options 0 to 2.
            if (variant > 0) sbtest::fillRecord(type, record.get(), sbtest::FillOptions{variant - 1});
            for (bool wrap : {true, false}) {
                const std::string expected = svcbridge::detail::printBody(record.write(), record.root(), wrap);
                const std::string printed = printRecord(record.get(), type.print, record.root(), wrap);
                ASSERT_EQ(printed, expected) << (wrap ? "under its root key" : "without root");
                // Only the form without root counts. The wrapped form differs by its root key
                // alone and would make the set grow even if the filling changed nothing.
                if (!wrap) bodies.insert(printed);
            }
        }
        // A single distinct body is accepted only if it has no colon, thus no key, as with a
        // record that prints {}.
        EXPECT_TRUE(bodies.size() > 1 || bodies.begin()->find(':') == std::string::npos)
            << "every variant prints " << *bodies.begin();
    }
}

}  // namespace
