// The three plain-text forms of a record: query text, flattened request-id text, quoted notation.
#include <gtest/gtest.h>

#include "TestRecords.h"
#include "platform/json/Flattener.h"
#include "platform/json/NumberText.h"
#include "platform/json/QueryWriter.h"
#include "platform/json/Stringify.h"

namespace vindel::platform::json::testing {
namespace {

struct PracticeQueryVO : Record {
    int idUser = 0;
    int intMonth = 0;
    VINDEL_RECORD(PracticeQueryVO, Record, field("idUser", &PracticeQueryVO::idUser),
                  field("intMonth", &PracticeQueryVO::intMonth))
};

struct EmptyVO : Record {
    VINDEL_RECORD(EmptyVO, Record)
};

struct MixedQueryVO : PracticeQueryVO {
    double ratio = std::numeric_limits<double>::quiet_NaN();
    bool active = true;
    std::optional<std::string> code;
    std::vector<int> levels{1, 2, 3};
    std::vector<std::string> names{"a,b", "", "c&d=e"};
    int computed() const { return 42; }
    VINDEL_RECORD(MixedQueryVO, PracticeQueryVO, field("ratio", &MixedQueryVO::ratio), field("active", &MixedQueryVO::active),
                  field("code", &MixedQueryVO::code), list("levels", &MixedQueryVO::levels),
                  list("names", &MixedQueryVO::names), getter("computed", &MixedQueryVO::computed))
};

TEST(QueryWriter, WritesDeclaredDataFieldsInheritedFirst) {
    PracticeQueryVO practice;
    practice.idUser = 123;
    practice.intMonth = -1;
    EXPECT_EQ(toStrParams(practice), "?idUser=123&intMonth=-1");

    MixedQueryVO mixed;
    mixed.idUser = 1;
    EXPECT_EQ(toStrParams(mixed),
              "?idUser=1&intMonth=0&ratio=NaN&active=true&code=null&levels=1,2,3&names=a%2Cb,,c%26d%3De");
}

TEST(QueryWriter, NoRecordAndEmptyRecord) {
    EXPECT_EQ(toStrParams(nullptr), "");
    EXPECT_EQ(toStrParams(EmptyVO{}), "?");
}

TEST(QueryWriter, IdentifiersAndVersionLabelsAreUnchanged) {
    NodeVO node;
    node.Code = "MAT_EF-06.A~1";
    node.Name = "4.0.7";
    node.NodeId = 7;
    EXPECT_EQ(toStrParams(node), "?Code=MAT_EF-06.A~1&Name=4.0.7&NodeId=7");
}

TEST(Flattener, WorkedExample) {
    QuestionEvent event;
    event.responder = std::make_shared<Responder>();
    event.responder->result = [] {};
    event.idQuestion = 7;
    event.width = 400;
    EXPECT_EQ(flatten(event), "{responder={},idQuestion=7,width=400,height=void}");
    event.responder.reset();
    EXPECT_EQ(flatten(event), "{responder=void,idQuestion=7,width=400,height=void}");
    EXPECT_EQ(flatten(nullptr), "");
}

struct FlatVO : Record {
    nlohmann::json value;
    VINDEL_RECORD(FlatVO, Record, field("v", &FlatVO::value))
};
struct FlatListVO : Record {
    std::vector<std::string> texts;
    std::vector<std::optional<int>> numbers;
    std::vector<std::vector<int>> nested;
    std::vector<NodeVO> nodes;
    VINDEL_RECORD(FlatListVO, Record, list("t", &FlatListVO::texts), list("n", &FlatListVO::numbers),
                  list("l", &FlatListVO::nested), list("r", &FlatListVO::nodes))
};

TEST(Flattener, EmptyValuesCollideAsVoid) {
    const char* kVoid = "{v=void}";
    for (const char* value : {"null", "0", "0.0", "-0.0", "false", "\"\"", "[]", "[\"\"]", "[null]", "[[]]"}) {
        FlatVO r;
        r.value = nlohmann::json::parse(value);
        EXPECT_EQ(flatten(r), kVoid) << value;
    }
    struct Row { const char* value; const char* flat; };
    for (Row row : {Row{"1.5", "{v=1.5}"}, Row{"-3", "{v=-3}"}, Row{"true", "{v=true}"}, Row{"\"x\"", "{v=x}"},
                    Row{"[0]", "{v={}}"}, Row{"[1,2]", "{v={}}"}, Row{"[\"\",\"\"]", "{v={}}"}, Row{"{}", "{v={}}"},
                    Row{"{\"a\":1}", "{v={}}"}}) {
        FlatVO r;
        r.value = nlohmann::json::parse(row.value);
        EXPECT_EQ(flatten(r), row.flat) << row.value;
    }
    FlatVO nan;
    nan.value = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(flatten(nan), "{v=NaN}");
}

TEST(Flattener, TypedListsAndNestedRecords) {
    FlatListVO lists;
    EXPECT_EQ(flatten(lists), "{t=void,n=void,l=void,r=void}");
    lists.texts = {""};
    lists.numbers = {std::nullopt};
    lists.nested = {{}};
    lists.nodes = {NodeVO{}};  // a record element has a non-empty text form
    EXPECT_EQ(flatten(lists), "{t=void,n=void,l=void,r={}}");
    lists.texts = {"a"};
    lists.numbers = {0};
    EXPECT_EQ(flatten(lists), "{t={},n={},l=void,r={}}");

    NavigationVO nav;
    nav.Level = 2;
    nav.ChildNode.Name = "n";
    EXPECT_EQ(flatten(nav), "{Level=2,ChildNode={Code=void,Name=n,NodeId=void}}");
}

TEST(Flattener, GettersAndSettersDoNotCount) {
    MixedQueryVO mixed;
    EXPECT_EQ(flatten(mixed).find("computed"), std::string::npos);
    ModuleVO module;
    const std::string flat = flatten(module);
    EXPECT_EQ(flat.find("Conteudos"), std::string::npos);
    EXPECT_EQ(flat.find("GraphicData"), std::string::npos);
}

struct DescriptorVO : Record {
    std::string Version;
    int ClientId = 6;
    VINDEL_RECORD(DescriptorVO, Record, field("Version", &DescriptorVO::Version), field("ClientId", &DescriptorVO::ClientId))
};

TEST(Stringify, QuotesTextsOnly) {
    DescriptorVO descriptor;
    descriptor.Version = "2.6";
    EXPECT_EQ(stringify(descriptor), "{Version: '2.6',ClientId: 6}");
    descriptor.Version = "";
    EXPECT_EQ(stringify(descriptor), "{Version: '',ClientId: 6}");
    EXPECT_EQ(stringify(nullptr), "");
    EXPECT_EQ(stringify(EmptyVO{}), "{}");

    MixedQueryVO mixed;
    mixed.names = {"x"};
    EXPECT_EQ(stringify(mixed),
              "{idUser: 0,intMonth: 0,ratio: NaN,active: true,code: 'null',levels: 1,2,3,names: x}");
    NavigationVO nav;
    EXPECT_EQ(stringify(nav), "{Level: 0,ChildNode: {Code: '',Name: '',NodeId: 0}}");
}

TEST(NumberText, MatchesTheAppsNumberForm) {
    struct Row { double value; const char* text; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (Row row : {Row{0, "0"}, Row{-0.0, "0"}, Row{400, "400"}, Row{-1, "-1"}, Row{1.5, "1.5"}, Row{0.1, "0.1"},
                    Row{0.1 + 0.2, "0.30000000000000004"}, Row{1e20, "100000000000000000000"}, Row{1e21, "1e+21"},
                    Row{1.5e22, "1.5e+22"}, Row{1.5e-7, "1.5e-7"}, Row{0.000001, "0.000001"},
                    Row{1712345678901, "1712345678901"}, Row{9007199254740993.0, "9007199254740992"},
                    Row{nan, "NaN"}, Row{inf, "Infinity"}, Row{-inf, "-Infinity"}}) {
        EXPECT_EQ(numberText(row.value), row.text) << row.text;
    }
}

}  // namespace
}  // namespace vindel::platform::json::testing
