// Sets the record codec beside raw cJSON on the same texts and prints the ratios.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Application/Core/RequestTemplates.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"
#include "Protocol/JSONStruct/Schema.h"

namespace bench {

struct Item : protocol::IReturnData {
    std::string guid;
    std::string name;
    int type = 0;
    bool enabled = false;
    double value = 0.0;
    std::string description;
    PROTOCOL_RECORD(Item)
};
PROTOCOL_REPLY_SCHEMA(Item) {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name),
        key("type", &Self::type),
        key("enabled", &Self::enabled),
        key("value", &Self::value),
        key("description", &Self::description),
    };
}

struct ItemListData : protocol::IReturnData {
    std::vector<Item> itemList;
    PROTOCOL_RECORD(ItemListData)
};
PROTOCOL_REPLY_SCHEMA(ItemListData) { return {key("itemList", &Self::itemList)}; }

struct ItemUpload : protocol::IInboundData {
    std::vector<Item> itemList;
    PROTOCOL_INBOUND_RECORD(ItemUpload)
};
PROTOCOL_INBOUND_SCHEMA(ItemUpload, "itemUpload") { return {key("itemList", &Self::itemList)}; }

// A capability document of 90 text keys sharing a long prefix.
struct Capabilities : protocol::IReturnData {
    std::string isSupportRemoteControlCapability00;
    std::string isSupportRemoteControlCapability01;
    std::string isSupportRemoteControlCapability02;
    std::string isSupportRemoteControlCapability03;
    std::string isSupportRemoteControlCapability04;
    std::string isSupportRemoteControlCapability05;
    std::string isSupportRemoteControlCapability06;
    std::string isSupportRemoteControlCapability07;
    std::string isSupportRemoteControlCapability08;
    std::string isSupportRemoteControlCapability09;
    std::string isSupportRemoteControlCapability10;
    std::string isSupportRemoteControlCapability11;
    std::string isSupportRemoteControlCapability12;
    std::string isSupportRemoteControlCapability13;
    std::string isSupportRemoteControlCapability14;
    std::string isSupportRemoteControlCapability15;
    std::string isSupportRemoteControlCapability16;
    std::string isSupportRemoteControlCapability17;
    std::string isSupportRemoteControlCapability18;
    std::string isSupportRemoteControlCapability19;
    std::string isSupportRemoteControlCapability20;
    std::string isSupportRemoteControlCapability21;
    std::string isSupportRemoteControlCapability22;
    std::string isSupportRemoteControlCapability23;
    std::string isSupportRemoteControlCapability24;
    std::string isSupportRemoteControlCapability25;
    std::string isSupportRemoteControlCapability26;
    std::string isSupportRemoteControlCapability27;
    std::string isSupportRemoteControlCapability28;
    std::string isSupportRemoteControlCapability29;
    std::string isSupportRemoteControlCapability30;
    std::string isSupportRemoteControlCapability31;
    std::string isSupportRemoteControlCapability32;
    std::string isSupportRemoteControlCapability33;
    std::string isSupportRemoteControlCapability34;
    std::string isSupportRemoteControlCapability35;
    std::string isSupportRemoteControlCapability36;
    std::string isSupportRemoteControlCapability37;
    std::string isSupportRemoteControlCapability38;
    std::string isSupportRemoteControlCapability39;
    std::string isSupportRemoteControlCapability40;
    std::string isSupportRemoteControlCapability41;
    std::string isSupportRemoteControlCapability42;
    std::string isSupportRemoteControlCapability43;
    std::string isSupportRemoteControlCapability44;
    std::string isSupportRemoteControlCapability45;
    std::string isSupportRemoteControlCapability46;
    std::string isSupportRemoteControlCapability47;
    std::string isSupportRemoteControlCapability48;
    std::string isSupportRemoteControlCapability49;
    std::string isSupportRemoteControlCapability50;
    std::string isSupportRemoteControlCapability51;
    std::string isSupportRemoteControlCapability52;
    std::string isSupportRemoteControlCapability53;
    std::string isSupportRemoteControlCapability54;
    std::string isSupportRemoteControlCapability55;
    std::string isSupportRemoteControlCapability56;
    std::string isSupportRemoteControlCapability57;
    std::string isSupportRemoteControlCapability58;
    std::string isSupportRemoteControlCapability59;
    std::string isSupportRemoteControlCapability60;
    std::string isSupportRemoteControlCapability61;
    std::string isSupportRemoteControlCapability62;
    std::string isSupportRemoteControlCapability63;
    std::string isSupportRemoteControlCapability64;
    std::string isSupportRemoteControlCapability65;
    std::string isSupportRemoteControlCapability66;
    std::string isSupportRemoteControlCapability67;
    std::string isSupportRemoteControlCapability68;
    std::string isSupportRemoteControlCapability69;
    std::string isSupportRemoteControlCapability70;
    std::string isSupportRemoteControlCapability71;
    std::string isSupportRemoteControlCapability72;
    std::string isSupportRemoteControlCapability73;
    std::string isSupportRemoteControlCapability74;
    std::string isSupportRemoteControlCapability75;
    std::string isSupportRemoteControlCapability76;
    std::string isSupportRemoteControlCapability77;
    std::string isSupportRemoteControlCapability78;
    std::string isSupportRemoteControlCapability79;
    std::string isSupportRemoteControlCapability80;
    std::string isSupportRemoteControlCapability81;
    std::string isSupportRemoteControlCapability82;
    std::string isSupportRemoteControlCapability83;
    std::string isSupportRemoteControlCapability84;
    std::string isSupportRemoteControlCapability85;
    std::string isSupportRemoteControlCapability86;
    std::string isSupportRemoteControlCapability87;
    std::string isSupportRemoteControlCapability88;
    std::string isSupportRemoteControlCapability89;
    PROTOCOL_RECORD(Capabilities)
    const char* name() const { return "Capabilities"; }
};
PROTOCOL_REPLY_SCHEMA(Capabilities) {
    return {
        key("isSupportRemoteControlCapability00", &Self::isSupportRemoteControlCapability00),
        key("isSupportRemoteControlCapability01", &Self::isSupportRemoteControlCapability01),
        key("isSupportRemoteControlCapability02", &Self::isSupportRemoteControlCapability02),
        key("isSupportRemoteControlCapability03", &Self::isSupportRemoteControlCapability03),
        key("isSupportRemoteControlCapability04", &Self::isSupportRemoteControlCapability04),
        key("isSupportRemoteControlCapability05", &Self::isSupportRemoteControlCapability05),
        key("isSupportRemoteControlCapability06", &Self::isSupportRemoteControlCapability06),
        key("isSupportRemoteControlCapability07", &Self::isSupportRemoteControlCapability07),
        key("isSupportRemoteControlCapability08", &Self::isSupportRemoteControlCapability08),
        key("isSupportRemoteControlCapability09", &Self::isSupportRemoteControlCapability09),
        key("isSupportRemoteControlCapability10", &Self::isSupportRemoteControlCapability10),
        key("isSupportRemoteControlCapability11", &Self::isSupportRemoteControlCapability11),
        key("isSupportRemoteControlCapability12", &Self::isSupportRemoteControlCapability12),
        key("isSupportRemoteControlCapability13", &Self::isSupportRemoteControlCapability13),
        key("isSupportRemoteControlCapability14", &Self::isSupportRemoteControlCapability14),
        key("isSupportRemoteControlCapability15", &Self::isSupportRemoteControlCapability15),
        key("isSupportRemoteControlCapability16", &Self::isSupportRemoteControlCapability16),
        key("isSupportRemoteControlCapability17", &Self::isSupportRemoteControlCapability17),
        key("isSupportRemoteControlCapability18", &Self::isSupportRemoteControlCapability18),
        key("isSupportRemoteControlCapability19", &Self::isSupportRemoteControlCapability19),
        key("isSupportRemoteControlCapability20", &Self::isSupportRemoteControlCapability20),
        key("isSupportRemoteControlCapability21", &Self::isSupportRemoteControlCapability21),
        key("isSupportRemoteControlCapability22", &Self::isSupportRemoteControlCapability22),
        key("isSupportRemoteControlCapability23", &Self::isSupportRemoteControlCapability23),
        key("isSupportRemoteControlCapability24", &Self::isSupportRemoteControlCapability24),
        key("isSupportRemoteControlCapability25", &Self::isSupportRemoteControlCapability25),
        key("isSupportRemoteControlCapability26", &Self::isSupportRemoteControlCapability26),
        key("isSupportRemoteControlCapability27", &Self::isSupportRemoteControlCapability27),
        key("isSupportRemoteControlCapability28", &Self::isSupportRemoteControlCapability28),
        key("isSupportRemoteControlCapability29", &Self::isSupportRemoteControlCapability29),
        key("isSupportRemoteControlCapability30", &Self::isSupportRemoteControlCapability30),
        key("isSupportRemoteControlCapability31", &Self::isSupportRemoteControlCapability31),
        key("isSupportRemoteControlCapability32", &Self::isSupportRemoteControlCapability32),
        key("isSupportRemoteControlCapability33", &Self::isSupportRemoteControlCapability33),
        key("isSupportRemoteControlCapability34", &Self::isSupportRemoteControlCapability34),
        key("isSupportRemoteControlCapability35", &Self::isSupportRemoteControlCapability35),
        key("isSupportRemoteControlCapability36", &Self::isSupportRemoteControlCapability36),
        key("isSupportRemoteControlCapability37", &Self::isSupportRemoteControlCapability37),
        key("isSupportRemoteControlCapability38", &Self::isSupportRemoteControlCapability38),
        key("isSupportRemoteControlCapability39", &Self::isSupportRemoteControlCapability39),
        key("isSupportRemoteControlCapability40", &Self::isSupportRemoteControlCapability40),
        key("isSupportRemoteControlCapability41", &Self::isSupportRemoteControlCapability41),
        key("isSupportRemoteControlCapability42", &Self::isSupportRemoteControlCapability42),
        key("isSupportRemoteControlCapability43", &Self::isSupportRemoteControlCapability43),
        key("isSupportRemoteControlCapability44", &Self::isSupportRemoteControlCapability44),
        key("isSupportRemoteControlCapability45", &Self::isSupportRemoteControlCapability45),
        key("isSupportRemoteControlCapability46", &Self::isSupportRemoteControlCapability46),
        key("isSupportRemoteControlCapability47", &Self::isSupportRemoteControlCapability47),
        key("isSupportRemoteControlCapability48", &Self::isSupportRemoteControlCapability48),
        key("isSupportRemoteControlCapability49", &Self::isSupportRemoteControlCapability49),
        key("isSupportRemoteControlCapability50", &Self::isSupportRemoteControlCapability50),
        key("isSupportRemoteControlCapability51", &Self::isSupportRemoteControlCapability51),
        key("isSupportRemoteControlCapability52", &Self::isSupportRemoteControlCapability52),
        key("isSupportRemoteControlCapability53", &Self::isSupportRemoteControlCapability53),
        key("isSupportRemoteControlCapability54", &Self::isSupportRemoteControlCapability54),
        key("isSupportRemoteControlCapability55", &Self::isSupportRemoteControlCapability55),
        key("isSupportRemoteControlCapability56", &Self::isSupportRemoteControlCapability56),
        key("isSupportRemoteControlCapability57", &Self::isSupportRemoteControlCapability57),
        key("isSupportRemoteControlCapability58", &Self::isSupportRemoteControlCapability58),
        key("isSupportRemoteControlCapability59", &Self::isSupportRemoteControlCapability59),
        key("isSupportRemoteControlCapability60", &Self::isSupportRemoteControlCapability60),
        key("isSupportRemoteControlCapability61", &Self::isSupportRemoteControlCapability61),
        key("isSupportRemoteControlCapability62", &Self::isSupportRemoteControlCapability62),
        key("isSupportRemoteControlCapability63", &Self::isSupportRemoteControlCapability63),
        key("isSupportRemoteControlCapability64", &Self::isSupportRemoteControlCapability64),
        key("isSupportRemoteControlCapability65", &Self::isSupportRemoteControlCapability65),
        key("isSupportRemoteControlCapability66", &Self::isSupportRemoteControlCapability66),
        key("isSupportRemoteControlCapability67", &Self::isSupportRemoteControlCapability67),
        key("isSupportRemoteControlCapability68", &Self::isSupportRemoteControlCapability68),
        key("isSupportRemoteControlCapability69", &Self::isSupportRemoteControlCapability69),
        key("isSupportRemoteControlCapability70", &Self::isSupportRemoteControlCapability70),
        key("isSupportRemoteControlCapability71", &Self::isSupportRemoteControlCapability71),
        key("isSupportRemoteControlCapability72", &Self::isSupportRemoteControlCapability72),
        key("isSupportRemoteControlCapability73", &Self::isSupportRemoteControlCapability73),
        key("isSupportRemoteControlCapability74", &Self::isSupportRemoteControlCapability74),
        key("isSupportRemoteControlCapability75", &Self::isSupportRemoteControlCapability75),
        key("isSupportRemoteControlCapability76", &Self::isSupportRemoteControlCapability76),
        key("isSupportRemoteControlCapability77", &Self::isSupportRemoteControlCapability77),
        key("isSupportRemoteControlCapability78", &Self::isSupportRemoteControlCapability78),
        key("isSupportRemoteControlCapability79", &Self::isSupportRemoteControlCapability79),
        key("isSupportRemoteControlCapability80", &Self::isSupportRemoteControlCapability80),
        key("isSupportRemoteControlCapability81", &Self::isSupportRemoteControlCapability81),
        key("isSupportRemoteControlCapability82", &Self::isSupportRemoteControlCapability82),
        key("isSupportRemoteControlCapability83", &Self::isSupportRemoteControlCapability83),
        key("isSupportRemoteControlCapability84", &Self::isSupportRemoteControlCapability84),
        key("isSupportRemoteControlCapability85", &Self::isSupportRemoteControlCapability85),
        key("isSupportRemoteControlCapability86", &Self::isSupportRemoteControlCapability86),
        key("isSupportRemoteControlCapability87", &Self::isSupportRemoteControlCapability87),
        key("isSupportRemoteControlCapability88", &Self::isSupportRemoteControlCapability88),
        key("isSupportRemoteControlCapability89", &Self::isSupportRemoteControlCapability89),
    };
}

std::string listReply(int count) {
    std::string text = "{\"code\":\"0-0\",\"msg\":\"\",\"data\":{\"itemList\":[";
    for (int i = 0; i < count; ++i) {
        if (i) text += ",";
        text += "{\"guid\":\"{6F9619FF-8B86-D011-B42D-00C04FC9" + std::to_string(1000 + i % 9000) +
                "}\",\"name\":\"element " + std::to_string(i) + "\",\"type\":" + std::to_string(i % 7) +
                ",\"enabled\":true,\"value\":" + std::to_string(i) + ".5,\"description\":\"a short text\"}";
    }
    return text + "]}}";
}

std::string capabilityText(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        char number[16];
        std::snprintf(number, sizeof(number), "%02d", i);
        if (i) text += ",";
        text += std::string("\"isSupportRemoteControlCapability") + number + "\":\"true\"";
    }
    return text + "}";
}

ItemUpload upload(int count) {
    ItemUpload u;
    for (int i = 0; i < count; ++i) {
        Item item;
        item.guid = "{6F9619FF-8B86-D011-B42D-00C04FC9" + std::to_string(1000 + i % 9000) + "}";
        item.name = "element " + std::to_string(i);
        item.type = i % 7;
        item.enabled = true;
        item.value = i + 0.5;
        item.description = "a short text";
        u.itemList.push_back(item);
    }
    return u;
}

void ListReplyCJSON(benchmark::State& state) {
    const std::string text = listReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cJSON* tree = cJSON_Parse(text.c_str());
        benchmark::DoNotOptimize(tree);
        cJSON_Delete(tree);
    }
}
void ListReplyCodec(benchmark::State& state) {
    const std::string text = listReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ItemListData out;
        benchmark::DoNotOptimize(svcbridge::ParseReturnData(out, text));
    }
}
void BodyCJSON(benchmark::State& state) {
    const ItemUpload record = upload(static_cast<int>(state.range(0)));
    cJSON* tree = cJSON_CreateObject();
    cJSON_AddItemToObject(tree, record.name(), record.toJson());
    for (auto _ : state) {
        char* printed = cJSON_Print(tree);
        benchmark::DoNotOptimize(printed);
        cJSON_free(printed);
    }
    cJSON_Delete(tree);
}
void BodyCodec(benchmark::State& state) {
    const ItemUpload record = upload(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(svcbridge::StructToJSONStringWithoutRoot(record));
}
void WideCJSON(benchmark::State& state) {
    const std::string text = capabilityText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cJSON* tree = cJSON_Parse(text.c_str());
        benchmark::DoNotOptimize(tree);
        cJSON_Delete(tree);
    }
}
void WideCodec(benchmark::State& state) {
    const std::string text = capabilityText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Capabilities out;
        benchmark::DoNotOptimize(protocol::TParseJSONStrWithoutRoot(out, text));
    }
}

BENCHMARK(ListReplyCJSON)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListReplyCodec)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BodyCJSON)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BodyCodec)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WideCJSON)->Arg(30)->Arg(90)->Unit(benchmark::kMicrosecond);
BENCHMARK(WideCodec)->Arg(30)->Arg(90)->Unit(benchmark::kMicrosecond);

// Collects the time per iteration of every run to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // The fastest repetition: the one least disturbed by the rest of the machine.
                const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
                const std::string key = run.run_name.function_name + "/" + run.run_name.args;
                auto found = times.find(key);
                if (found == times.end() || perIteration < found->second) times[key] = perIteration;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace bench

int main(int argc, char** argv) {
    // Repetitions in random order, each pair compared on its fastest run, unless told otherwise.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.1";
    if (argc == 1) args.insert(args.end(), {repetitions, interleave, minTime});
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Pair {
        const char* label;
        const char* codec;
        const char* raw;
        double target;
    };
    const Pair pairs[] = {
        {"list reply, 10000 records: ParseReturnData / cJSON_Parse", "ListReplyCodec/10000", "ListReplyCJSON/10000", 1.5},
        {"list reply, 1000 records", "ListReplyCodec/1000", "ListReplyCJSON/1000", 1.5},
        {"request body, 10000 elements: StructToJSONString / cJSON_Print", "BodyCodec/10000", "BodyCJSON/10000", 1.3},
        {"request body, 1000 elements", "BodyCodec/1000", "BodyCJSON/1000", 1.3},
        {"record of 90 text keys: read from text / cJSON_Parse", "WideCodec/90", "WideCJSON/90", 2.0},
        {"record of 30 of its 90 keys", "WideCodec/30", "WideCJSON/30", 2.0},
    };
    std::printf("\nratios of the fastest runs (target in brackets):\n");
    for (const Pair& p : pairs) {
        auto codec = reporter.times.find(p.codec);
        auto raw = reporter.times.find(p.raw);
        if (codec == reporter.times.end() || raw == reporter.times.end() || raw->second <= 0) continue;
        std::printf("  %-66s %5.2f  [%.1f]\n", p.label, codec->second / raw->second, p.target);
    }
    benchmark::Shutdown();
    return 0;
}
