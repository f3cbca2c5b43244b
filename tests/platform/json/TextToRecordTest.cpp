// parse()/parseInto() read text straight onto records with a parser of their own; decode() + map()
// is the value-tree road. Both must give the same record or the same failure for the same text.

#include <gtest/gtest.h>

#include "TestRecords.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace vindel::platform::json::testing {
namespace {

template <typename T>
Result<T> throughTree(std::string_view text) {
    auto decoded = decode(text);
    if (!decoded) return decoded.error();
    return map<T>(std::move(*decoded));
}

// Same record (compared by its written form) or same failure.
template <typename T>
void expectSameOnBothRoads(std::string_view text) {
    Result<T> direct = parse<T>(text);
    Result<T> tree = throughTree<T>(text);
    ASSERT_EQ(direct.ok(), tree.ok()) << text << "\n"
                                      << (direct ? tree.error().message() : direct.error().message());
    if (direct) {
        EXPECT_EQ(toText(*direct), toText(*tree)) << text;
    } else {
        EXPECT_EQ(direct.error().message(), tree.error().message()) << text;
        EXPECT_EQ(direct.error().number(), tree.error().number()) << text;
    }
}

TEST(TextToRecord, AgreesWithTheTreeRoad) {
    const std::string texts[] = {
        // Keys out of declaration order: the setter still sees the members declared before it.
        R"({"Conteudos":[{"Ordem":2},{"Ordem":1,"URL":"x"}],"Nome":"n","MaxScore":3,"Blocked":true})",
        // A repeated key counts with its last value.
        R"({"Nome":"a","MaxScore":1,"Nome":"b","MaxScore":2})",
        // Number kinds: integer into double, fraction truncated, exponent, underflow, negative zero.
        R"({"Nome":"n","Score":7,"MaxScore":-2.7,"IdModulo":1E2,"Navigation":{"Level":-0,"ChildNode":{"NodeId":1e-400}}})",
        // Integers at and beyond the 64-bit limits: a range failure or, beyond, a floating number.
        R"({"Nome":"n","MaxScore":18446744073709551615})",
        R"({"Nome":"n","MaxScore":18446744073709551616})",
        R"({"Nome":"n","MaxScore":-9223372036854775809})",
        R"({"Nome":"n","Extra":[18446744073709551615,-1,0,-0.0]})",
        R"({"Nome":"n","Extra":[18446744073709551615,123456789012345678901234567890,-1]})",
        // Texts: escapes, a surrogate pair, an embedded NUL, multi-byte UTF-8.
        R"({"Nome":"a\"b\\c\/\n\u00e7\ud83d\ude00\u0000z","URL":"Frações"})",
        // Free values keep their shape, nested and empty ones included.
        R"({"Nome":"n","Extra":{"b":[1,2.5,"x",null,true,{"c":{}}],"a":[]}})",
        // Lists of lists, records in lists, shared records, nulls.
        R"({"Nome":"n","Grid":[[1,2],[],[3]],"GraphicData":[[{"Id":1}],[]],"Parent":{"NodeId":7},"URL":null})",
        // Failures with a path.
        R"({"Nome":"n","Conteudos":[{},{"Ordem":"3"}]})",
        R"({"Nome":"n","Grid":[[1],[2,"x"]]})",
        R"({"Nome":"n","Navigation":{"ChildNode":[]}})",
        R"({"nome":"n"})",
        R"([1,2])",
        "null",
        // Not JSON at all, or JSON the tree road takes and the parser does not.
        "\xEF\xBB\xBF{\"Nome\":\"bom\"}",
        "{\"Nome\":\"\xc3\x28\"}",
        R"({"Nome":"\ud800"})",
        R"({"Nome":"n","x":[0,1e309]})",
        R"({"Nome":"n"} trailing)",
        "{\"Nome\":\"a\x01\"}",
        "   ",
        R"({"Nome":)" + std::string(kMaxNesting - 1, '[') + std::string(kMaxNesting - 1, ']') + "}",
        R"({"Nome":)" + std::string(kMaxNesting, '[') + std::string(kMaxNesting, ']') + "}",
        R"({"Nome":"n","x":1e400,"y":)" + std::string(2000, '[') + "}",
    };
    for (const std::string& text : texts) expectSameOnBothRoads<ModuleVO>(text);
}

// Lists of shared records, whose records are made together.
struct SharedListsVO : Record {
    std::vector<std::shared_ptr<NodeVO>> Nodes;
    std::vector<std::vector<std::shared_ptr<const NodeVO>>> Grid;
    std::optional<std::vector<std::shared_ptr<NodeVO>>> seen;
    void setLater(std::optional<std::vector<std::shared_ptr<NodeVO>>> items) { seen = std::move(items); }
    const std::optional<std::vector<std::shared_ptr<NodeVO>>>& Seen() const { return seen; }
    VINDEL_RECORD(SharedListsVO, Record, field("Nodes", &SharedListsVO::Nodes), field("Grid", &SharedListsVO::Grid),
                  setter("Later", &SharedListsVO::setLater), getter("Seen", &SharedListsVO::Seen))
};

TEST(TextToRecord, ListsOfSharedRecordsAgreeWithTheTreeRoad) {
    const char* texts[] = {
        R"({"Nodes":[{"NodeId":1,"Name":"a"},null,{"NodeId":3,"NodeId":4}],"Later":[{"Code":"c"},{}]})",
        R"({"Nodes":[],"Grid":[[{"NodeId":1}],[],[null,{"Name":"z"}]],"Later":null})",
        R"({"Nodes":null,"Later":[null]})",
        R"({"Nodes":[{"NodeId":1},{"NodeId":"2"}]})",
        R"({"Nodes":[{"NodeId":1},[]]})",
        R"({"Grid":[[{"NodeId":1}],[7]]})",
        R"({"Later":[{"Name":1}]})",
        R"({"Nodes":{}})",
    };
    for (const char* text : texts) expectSameOnBothRoads<SharedListsVO>(text);
}

TEST(TextToRecord, RecordsOfOneListStaySeparateAndOutliveIt) {
    std::shared_ptr<NodeVO> kept;
    {
        auto read = parse<SharedListsVO>(R"({"Nodes":[{"NodeId":1},null,{"NodeId":3}]})");
        ASSERT_TRUE(read) << read.error().message();
        ASSERT_EQ(read->Nodes.size(), 3u);
        EXPECT_EQ(read->Nodes[1], nullptr);
        read->Nodes[0]->Name = "changed";
        EXPECT_EQ(read->Nodes[2]->Name, "");
        kept = read->Nodes[2];
    }
    EXPECT_EQ(kept->NodeId, 3);
    EXPECT_EQ(kept->Name, "");
}

// Keys of every length the key lookup compares in its own way: only the exact key may match, never
// one differing in a single byte.
struct KeyLengthsVO : Record {
    int k1 = 0, k2 = 0, k3 = 0, k4 = 0, k7 = 0, k8 = 0, k9 = 0, k16 = 0, k17 = 0;
    VINDEL_RECORD(KeyLengthsVO, Record, field("a", &KeyLengthsVO::k1), field("ab", &KeyLengthsVO::k2),
                  field("abc", &KeyLengthsVO::k3), field("abcd", &KeyLengthsVO::k4),
                  field("abcdefg", &KeyLengthsVO::k7), field("abcdefgh", &KeyLengthsVO::k8),
                  field("abcdefghi", &KeyLengthsVO::k9), field("abcdefghijklmnop", &KeyLengthsVO::k16),
                  field("abcdefghijklmnopq", &KeyLengthsVO::k17))
};

TEST(TextToRecord, KeysMatchOnlyExactly) {
    const std::string keys[] = {"a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghi", "abcdefghijklmnop",
                                "abcdefghijklmnopq"};
    // Near misses alone, and each key's near misses just before it (where the key before it points).
    std::string nearMisses, interleaved;
    int value = 0;
    for (const std::string& key : keys) {
        ++value;
        for (std::size_t at = 0; at < key.size(); ++at) {
            std::string other = key;
            other[at] = 'X';
            const std::string member = ",\"" + other + "\":" + std::to_string(100 + value);
            nearMisses += member;
            interleaved += member;
        }
        interleaved += ",\"" + key + "\":" + std::to_string(value);
    }
    nearMisses = "{" + nearMisses.substr(1) + "}";
    interleaved = "{" + interleaved.substr(1) + "}";

    auto missed = parse<KeyLengthsVO>(nearMisses);
    ASSERT_TRUE(missed) << missed.error().message();
    EXPECT_EQ(toText(*missed), toText(KeyLengthsVO{}));
    auto read = parse<KeyLengthsVO>(interleaved);
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(toText(*read),
              R"({"a":1,"ab":2,"abc":3,"abcd":4,"abcdefg":5,"abcdefgh":6,"abcdefghi":7,"abcdefghijklmnop":8,)"
              R"("abcdefghijklmnopq":9})");
    expectSameOnBothRoads<KeyLengthsVO>(interleaved);
}

// More members than fit in the mapper's fixed room for one object.
#define VINDEL_WIDE(X) \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) \
    X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37)  \
    X(38) X(39) X(40) X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50) X(51) X(52) X(53) X(54) X(55)
struct WideVO : Record {
#define VINDEL_MEMBER(n) int f##n = -1;
    VINDEL_WIDE(VINDEL_MEMBER)
#undef VINDEL_MEMBER
    std::string Last = "none";
#define VINDEL_FIELD(n) field("f" #n, &WideVO::f##n),
    VINDEL_RECORD(WideVO, Record, VINDEL_WIDE(VINDEL_FIELD) field("Last", &WideVO::Last, Required))
#undef VINDEL_FIELD
};
#undef VINDEL_WIDE

TEST(TextToRecord, RecordWithManyMembers) {
    std::string text = "{";
    for (int n = 55; n >= 0; n -= 2) text += "\"f" + std::to_string(n) + "\":" + std::to_string(n * 10) + ",";
    text += R"("Last":"end"})";
    auto wide = parse<WideVO>(text);
    ASSERT_TRUE(wide) << wide.error().message();
    EXPECT_EQ(wide->f55, 550);
    EXPECT_EQ(wide->f1, 10);
    EXPECT_EQ(wide->f54, -1);  // absent keys keep their value
    EXPECT_EQ(wide->f0, -1);
    EXPECT_EQ(wide->Last, "end");
    expectSameOnBothRoads<WideVO>(text);
    expectSameOnBothRoads<WideVO>(R"({"f3":1})");  // "Last" missing
}

// A setter that reads text of its own while its record is still being read from the outer text: the
// members after it come from the outer text, which the inner read must leave alone.
struct OptionsVO : Record {
    std::vector<ItemVO> options;
    std::string after;
    std::vector<ItemVO> items;
    void setOptions(std::string text) {
        auto inner = parse<LevelVO>(text);
        if (inner) options = inner->Children();
    }
    VINDEL_RECORD(OptionsVO, Record, setter("Options", &OptionsVO::setOptions), field("After", &OptionsVO::after),
                  field("Items", &OptionsVO::items))
};

TEST(TextToRecord, SetterParsingTextWhileItsRecordIsRead) {
    auto outer = parse<OptionsVO>(
        R"({"After":"still read","Items":[{"Id":7},{"Id":8}],"Options":"{\"Children\":[{\"Id\":4},{\"Id\":5}]}"})");
    ASSERT_TRUE(outer) << outer.error().message();
    ASSERT_EQ(outer->options.size(), 2u);
    EXPECT_EQ(outer->options[1].Id, 5);
    EXPECT_EQ(outer->after, "still read");
    ASSERT_EQ(outer->items.size(), 2u);
    EXPECT_EQ(outer->items[1].Id, 8);
}

TEST(TextToRecord, LargeAnswerThenSmallOnes) {
    std::string big = R"({"Name":"big","Children":[)";
    for (int i = 0; i < 200'000; ++i) big += (i ? ",{\"Id\":" : "{\"Id\":") + std::to_string(i) + "}";
    big += "]}";
    ASSERT_GT(big.size(), 2u << 20);
    for (int round = 0; round < 2; ++round) {
        auto large = parse<LevelVO>(big);
        ASSERT_TRUE(large) << large.error().message();
        EXPECT_EQ(large->childIds.size(), 200'000u);
        EXPECT_EQ(large->childIds.back(), 199'999);
        auto small = parse<LevelVO>(R"({"Name":"small","Children":[{"Id":1}]})");
        ASSERT_TRUE(small);
        EXPECT_EQ(small->Name, "small");
        EXPECT_EQ(small->childIds, std::vector<int>{1});
    }
}

TEST(TextToRecord, TruthValueAnswers) {
    struct Case {
        const char* text;
        std::optional<bool> value;
        const char* error;
    };
    const Case cases[] = {
        {"true", true, nullptr},
        {" false\n", false, nullptr},
        {"", std::nullopt, "malformed JSON: no value in the text"},
        {"{}", std::nullopt, "expected boolean, got object"},
        {"1", std::nullopt, "expected boolean, got number"},
        {"\"true\"", std::nullopt, "expected boolean, got string"},
    };
    for (const Case& c : cases) {
        auto b = parseBoolean(c.text);
        if (c.value) {
            ASSERT_TRUE(b) << c.text;
            EXPECT_EQ(*b, *c.value);
        } else {
            ASSERT_FALSE(b) << c.text;
            EXPECT_EQ(b.error().message(), c.error);
        }
    }
    EXPECT_EQ(parseBoolean("tru").error().kind, MappingError::Kind::Syntax);
}

}  // namespace
}  // namespace vindel::platform::json::testing
