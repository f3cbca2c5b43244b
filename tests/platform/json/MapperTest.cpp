/*
 * Checks the JSON mapper from text to filled record, using the record types of TestRecords.h. The
 * main table feeds each text to parse() and expects either a record that passes a check or one
 * exact message saying where mapping failed. The tests after it cover what a table row cannot:
 * text that fails before mapping begins, filling through a base reference, shared and opaque
 * members, and source trees that are kept or moved. Syntax errors come from decoding and mapping
 * errors from a well-formed tree that does not fit the record.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestRecords.h"
#include "platform/json/Mapper.h"

namespace vindel::platform::json::testing {
namespace {

struct MapCase {
    const char* name;
    const char* text;
    const char* error;  // expected message, or nullptr for success
    // Runs only for rows that expect success. It may be left empty, so the test asks before
    // calling it.
    std::function<void(const ModuleVO&)> check = {};
};

// Failing rows spell out the whole message, path first. Indexes count from zero, so
// "Conteudos[2].Ordem" is the third element and "Grid[1][1]" the second number of the second list.
// A fault at the root has no path, and its message starts directly with "expected".
const MapCase kCases[] = {
    {"FullDocument",
     R"({"Blocked":true,"MaxScore":30,"Score":2.5,"URL":"u","IdModulo":9,"Nome":"Frações",
         "Navigation":{"Level":3,"ChildNode":{"Code":"M1","Name":"Mod","NodeId":44}},
         "Grid":[[1,2],[],[3]],"Extra":{"a":[1,"b"]},"Parent":{"NodeId":7},
         "Conteudos":[{"Ordem":1,"URL":"x","Navigation":{"ChildNode":{"NodeId":5}}},{"Ordem":2}]})",
     nullptr,
     [](const ModuleVO& m) {
         EXPECT_TRUE(m.Blocked);
         EXPECT_EQ(m.MaxScore, 30);
         EXPECT_DOUBLE_EQ(m.Score, 2.5);
         EXPECT_EQ(m.Nome, "Frações");
         EXPECT_EQ(m.Navigation.Level, 3);
         EXPECT_EQ(m.Navigation.ChildNode.Code, "M1");
         EXPECT_EQ(m.Navigation.ChildNode.NodeId, 44);
         EXPECT_EQ(m.Grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
         EXPECT_EQ(m.Extra, nlohmann::json::parse(R"({"a":[1,"b"]})"));
         ASSERT_TRUE(m.Parent);
         EXPECT_EQ(m.Parent->NodeId, 7);
         ASSERT_EQ(m.ConteudosGetter().size(), 2u);
         EXPECT_EQ(m.ConteudosGetter()[0].URL, "x");
         EXPECT_EQ(m.ConteudosGetter()[0].Navigation.ChildNode.NodeId, 5);
         // The second element gives no URL, so it keeps the record's default while its neighbour
         // has "x".
         EXPECT_EQ(m.ConteudosGetter()[1].URL, "none");
         // The setter ran once, with every element already mapped.
         EXPECT_EQ(m.setterCalls, 1);
         // Seeing orders 1 and 2 inside the setter shows that the list is complete before it is
         // handed over, not filled in afterwards.
         EXPECT_EQ(m.ordersSeenBySetter, (std::vector<int>{1, 2}));
     }},
    {"MissingKeysKeepDefaults", R"({"Nome":"n"})", nullptr,
     [](const ModuleVO& m) {
         EXPECT_EQ(m.MaxScore, 5);
         EXPECT_EQ(m.URL, "none");
         // The default is NaN, which compares unequal even to itself, so an equality check could
         // not be used.
         EXPECT_TRUE(std::isnan(m.Score));
         EXPECT_FALSE(m.Parent);
         EXPECT_EQ(m.setterCalls, 0);
         EXPECT_FALSE(m.GraphicDataGetter().has_value());
     }},
    {"UnknownKeysIgnored", R"({"Nome":"n","Nothing":[1,{"x":2}],"maxscore":99})", nullptr,
     [](const ModuleVO& m) { EXPECT_EQ(m.MaxScore, 5); }},
    {"NullKeepsScalarDefaults", R"({"Nome":"n","MaxScore":null,"URL":null,"Navigation":null,"Conteudos":null})",
     nullptr,
     [](const ModuleVO& m) {
         EXPECT_EQ(m.MaxScore, 5);
         EXPECT_EQ(m.URL, "none");
         // Null for this list counts as absent: its setter is not called at all. GraphicData,
         // below, behaves differently.
         EXPECT_EQ(m.setterCalls, 0);
     }},
    {"FractionTruncatesIntoInteger", R"({"Nome":"n","MaxScore":-2.7,"IdModulo":3.9})", nullptr,
     [](const ModuleVO& m) {
         // Truncation goes toward zero, so -2.7 becomes -2 and not the -3 that rounding down would
         // give.
         EXPECT_EQ(m.MaxScore, -2);
         EXPECT_EQ(m.IdModulo, 3);
     }},
    {"IntegerIntoDouble", R"({"Nome":"n","Score":7})", nullptr, [](const ModuleVO& m) { EXPECT_EQ(m.Score, 7.0); }},
    {"NullableSetterGetsNull", R"({"Nome":"n","GraphicData":null})", nullptr,
     [](const ModuleVO& m) {
         // For this member null does reach the setter: the value is present but empty, unlike the
         // missing key above, which leaves it without any value.
         ASSERT_TRUE(m.GraphicDataGetter().has_value());
         EXPECT_TRUE(m.GraphicDataGetter()->empty());
     }},
    {"ListOfListsOfRecords", R"({"Nome":"n","GraphicData":[[{"Id":1}],[{"Id":2},{"Id":3}]]})", nullptr,
     [](const ModuleVO& m) {
         const auto& steps = *m.GraphicDataGetter();
         ASSERT_EQ(steps.size(), 2u);
         ASSERT_EQ(steps[1].size(), 2u);
         EXPECT_EQ(steps[1][1].Id, 3);
     }},
    {"NullParentClearsShared", R"({"Nome":"n","Parent":null})", nullptr,
     [](const ModuleVO& m) { EXPECT_FALSE(m.Parent); }},

    {"KeyCaseIsExact", R"({"nome":"n"})", "Nome: required key missing"},
    {"RequiredMissingInEmptyObject", "{}", "Nome: required key missing"},
    {"RequiredMissingInNull", "null", "Nome: required key missing"},
    {"RequiredPresentAsEmptyList", R"({"Nome":"n","Conteudos":[]})", nullptr,
     [](const ModuleVO& m) { EXPECT_TRUE(m.ConteudosGetter().empty()); }},
    {"BooleanIntoInteger", R"({"Nome":"n","MaxScore":true})", "MaxScore: expected number, got boolean"},
    {"TextIntoInteger", R"({"Nome":"n","MaxScore":"12"})", "MaxScore: expected number, got string"},
    {"NumberIntoText", R"({"Nome":5})", "Nome: expected string, got number"},
    {"IntegerOutOfRange", R"({"Nome":"n","MaxScore":3000000000})", "MaxScore: number 3000000000 out of range"},
    {"FractionOutOfRange", R"({"Nome":"n","MaxScore":1e300})", "MaxScore: number 1e+300 out of range"},
    {"NestedRecordPath", R"({"Nome":"n","Navigation":{"ChildNode":{"Name":5}}})",
     "Navigation.ChildNode.Name: expected string, got number"},
    {"RecordGotArray", R"({"Nome":"n","Navigation":[]})", "Navigation: expected object, got array"},
    {"ListElementPath", R"({"Nome":"n","Conteudos":[{},{},{"Ordem":"3"}]})", "Conteudos[2].Ordem: expected number, got string"},
    {"ListGotObject", R"({"Nome":"n","Conteudos":{"Ordem":1}})", "Conteudos: expected array, got object"},
    {"InnerListPath", R"({"Nome":"n","Grid":[[1],[2,"x"]]})", "Grid[1][1]: expected number, got string"},
    {"InnerListNotArray", R"({"Nome":"n","Grid":[[1],3]})", "Grid[1]: expected array, got number"},
    {"ListOfListsRecordPath", R"({"Nome":"n","GraphicData":[[{"Id":1}],[{"Id":false}]]})",
     "GraphicData[1][0].Id: expected number, got boolean"},
    {"RootIsArray", "[1,2]", "expected object, got array"},
    {"RootIsText", R"("004.1#Sessão expirada")", "expected object, got string"},
};

class MapperCases : public ::testing::TestWithParam<MapCase> {};

// A row without an error message must parse, and its check runs on the record. Any other row must
// fail with exactly its message and with the number and name shared by all mapping errors.
TEST_P(MapperCases, MapsOrReportsWhere) {
    const MapCase& c = GetParam();
    Result<ModuleVO> result = parse<ModuleVO>(c.text);
    if (!c.error) {
        ASSERT_TRUE(result) << result.error().message();
        if (c.check) c.check(*result);
        return;
    }
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message(), c.error);
    EXPECT_EQ(result.error().number(), kMappingErrorNumber);
    EXPECT_STREQ(result.error().name(), "MappingError");
}

// The row names become test names, so each has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, MapperCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mapper, MalformedTextIsASyntaxErrorNotAMappingError) {
    // One sample is a complete object followed by more text. It fails too, because the whole input
    // must be a single JSON value. The last sample is not valid UTF-8.
    for (const char* text : {"{", "{\"Nome\":}", "004.1#Sessão expirada", "<html><body>x</body></html>",
                             "{\"Nome\":\"n\"} trailing", "\xff\xfe"}) {
        Result<ModuleVO> result = parse<ModuleVO>(text);
        ASSERT_FALSE(result) << text;
        EXPECT_EQ(result.error().kind, MappingError::Kind::Syntax) << text;
        EXPECT_EQ(result.error().number(), kSyntaxErrorNumber);
        EXPECT_STREQ(result.error().name(), "SyntaxError");
        EXPECT_NE(result.error().message().find("malformed JSON at byte"), std::string::npos);
    }
}

TEST(Mapper, NumberBeyondTheDoubleRangeIsASyntaxError) {
    // A double ends near 1.8e308, so these numbers cannot be held at all. That differs from the
    // 1e300 row in the table, which decodes well and fails only when mapped into MaxScore. The
    // third text shows that a number deep inside an array is refused as well.
    for (const char* text : {"1e400", R"({"MaxScore":-1E999})", R"({"Nome":"n","x":[0,1e309]})"}) {
        Result<NodeResponseVO> result = parse<NodeResponseVO>(text);
        ASSERT_FALSE(result) << text;
        EXPECT_EQ(result.error().kind, MappingError::Kind::Syntax) << text;
    }
}

// A hostile answer of "[" only: copying the decoded tree recursed once per level and ran the stack out.
TEST(Mapper, TextNestedDeeperThanTheLimitIsASyntaxError) {
    // The surrounding object is a level of its own, so depth brackets nest depth + 1 levels. That
    // is why kMaxNesting - 1 is the last depth that passes and kMaxNesting the first that fails.
    const auto nested = [](int depth, std::string_view inside) {
        return R"({"Nome":)" + std::string(depth, '[') + std::string(inside) + std::string(depth, ']') + "}";
    };
    EXPECT_TRUE(decode(nested(kMaxNesting - 1, R"("[[[[{{{{")")));  // brackets in texts do not count
    for (int depth : {kMaxNesting, 1'000'000}) {
        auto result = decode(nested(depth, ""));
        ASSERT_FALSE(result) << depth;
        EXPECT_EQ(result.error().kind, MappingError::Kind::Syntax);
        EXPECT_NE(result.error().message().find("nested deeper"), std::string::npos);
    }
    // An escaped quote does not end a text.
    EXPECT_FALSE(nestsDeeperThan(R"(["\"[[[", {"a":[]}])", 3));
    // The text nests three levels: array, object, inner array. That is deeper than 2 but not
    // deeper than 3. If the escaped quote ended the text, the three brackets after it would count
    // and the check against 3 would fail.
    EXPECT_TRUE(nestsDeeperThan(R"(["\"[[[", {"a":[]}])", 2));
}

// A text that holds nothing is no record and no value: the answer is unreadable, never an empty
// record. A null root is nothing too, which a record that needs members refuses.
TEST(Mapper, EmptyTextHoldsNoValue) {
    for (const char* text : {"", "  \r\n"}) {
        Result<NodeResponseVO> result = parse<NodeResponseVO>(text);
        ASSERT_FALSE(result) << "[" << text << "]";
        EXPECT_EQ(result.error().kind, MappingError::Kind::Syntax);
        EXPECT_FALSE(decode(text)) << "[" << text << "]";
        EXPECT_FALSE(parseBoolean(text)) << "[" << text << "]";
    }
    auto nothing = parse<NodeResponseVO>("null");
    ASSERT_TRUE(nothing) << "a record that needs no member takes null as it is";
    EXPECT_EQ(nothing->MaxScore, 5);
}

// The static type knows nothing of Nome or IdModulo, yet both are filled, so the fields are chosen
// by the object's real type. mapInto() returns an error that tests false on success.
TEST(Mapper, FillsTheDynamicTypeThroughABaseReference) {
    ModuleVO module;
    NodeResponseVO& base = module;
    auto error = mapInto(base, nlohmann::json::parse(R"({"MaxScore":1,"Nome":"sub","IdModulo":4})"));
    ASSERT_FALSE(error) << error->message();
    EXPECT_EQ(module.MaxScore, 1);
    EXPECT_EQ(module.Nome, "sub");
    EXPECT_EQ(module.IdModulo, 4);
}

// Null leaves the optional without a value, while "" gives it an empty string. A caller can
// therefore tell "not configured" from "configured as empty".
TEST(Mapper, OptionalTextDistinguishesAbsentFromEmpty) {
    auto absent = parse<ContentVO>(R"({"Configuration":null})");
    auto empty = parse<ContentVO>(R"({"Configuration":""})");
    ASSERT_TRUE(absent && empty);
    EXPECT_FALSE(absent->Configuration.has_value());
    EXPECT_EQ(empty->Configuration, std::optional<std::string>(""));
}

TEST(Mapper, ReadWritePropertyIsMappedThroughItsSetter) {
    auto level = parse<LevelVO>(R"({"Name":"6º ano","Children":[{"Id":1},{"Id":2}]})");
    ASSERT_TRUE(level) << level.error().message();
    EXPECT_EQ(level->childIds, (std::vector<int>{1, 2}));
}

// Copying a ModuleVO copies the pointer, so both records share one Parent. Mapping into the copy
// must build a new one; writing 2 into the shared object would change first as well.
TEST(Mapper, SharedNestedRecordIsReplacedNotMutated) {
    ModuleVO first = *parse<ModuleVO>(R"({"Nome":"a","Parent":{"NodeId":1}})");
    ModuleVO copy = first;  // shares Parent
    ASSERT_FALSE(mapInto(copy, nlohmann::json::parse(R"({"Nome":"b","Parent":{"NodeId":2}})")));
    EXPECT_EQ(first.Parent->NodeId, 1);
    EXPECT_EQ(copy.Parent->NodeId, 2);
}

// The key is present with an object as its value, but the member stays empty and no error is
// reported. Its neighbour idQuestion is mapped as usual.
TEST(Mapper, OpaqueMembersIgnoreTheirKey) {
    auto event = parse<QuestionEvent>(R"({"responder":{"result":1},"idQuestion":3})");
    ASSERT_TRUE(event) << event.error().message();
    EXPECT_FALSE(event->responder);
    EXPECT_EQ(event->idQuestion, 3);
}

TEST(Mapper, PlainAndBooleanAnswers) {
    auto plain = decode(R"([1,{"a":null}])");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->is_array());

    // The outer * reads the mapped boolean, the inner one the decoded tree. Blanks around the
    // literal are accepted.
    EXPECT_TRUE(*mapBoolean(*decode("true")));
    EXPECT_FALSE(*mapBoolean(*decode(" false ")));
    auto notBool = mapBoolean(*decode("{}"));
    ASSERT_FALSE(notBool);
    EXPECT_EQ(notBool.error().message(), "expected boolean, got object");
}

}  // namespace
}  // namespace vindel::platform::json::testing

namespace vindel::platform::json::testing {
namespace {

// Mapping a const tree has to copy its contents, while a temporary tree may give up its strings.
// Both ways must produce equal records.
TEST(Mapper, KeptTreeIsLeftIntactAndMovedTreeGivesTheSameRecord) {
    const nlohmann::json doc = nlohmann::json::parse(
        R"({"Nome":"kept","Extra":{"k":"v"},"Conteudos":[{"URL":"u1"}],"Navigation":{"ChildNode":{"Name":"c"}}})");
    auto fromKept = map<ModuleVO>(doc);
    ASSERT_TRUE(fromKept) << fromKept.error().message();
    // The tree is const, so these lookups cannot add a missing key and hide a loss.
    EXPECT_EQ(doc["Nome"], "kept");
    EXPECT_EQ(doc["Extra"]["k"], "v");
    EXPECT_EQ(doc["Conteudos"][0]["URL"], "u1");

    // The copy makes a temporary, which selects the moving path without touching doc.
    auto fromMoved = map<ModuleVO>(nlohmann::json(doc));
    ASSERT_TRUE(fromMoved);
    for (const ModuleVO* m : {&*fromKept, &*fromMoved}) {
        EXPECT_EQ(m->Nome, "kept");
        EXPECT_EQ(m->Extra["k"], "v");
        EXPECT_EQ(m->ConteudosGetter()[0].URL, "u1");
        EXPECT_EQ(m->Navigation.ChildNode.Name, "c");
    }
}

}  // namespace
}  // namespace vindel::platform::json::testing
