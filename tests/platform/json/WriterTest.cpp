#include <gtest/gtest.h>

#include "TestRecords.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace vindel::platform::json::testing {
namespace {

using nlohmann::json;

TEST(Writer, WritesFieldsAndGettersButNotSettersOrTransients) {
    ModuleVO module = *parse<ModuleVO>(R"({"Nome":"m","Conteudos":[{"Ordem":1,"URL":"https://a"}],
                                          "GraphicData":[[{"Id":4}]]})");
    module.Parent = std::make_shared<NodeVO>();
    module.Parent->Code = "P";
    const json out = toJson(module);

    EXPECT_EQ(out["Nome"], "m");
    EXPECT_EQ(out["MaxScore"], 5);                         // inherited field
    EXPECT_EQ(out["Navigation"]["ChildNode"]["Code"], ""); // nested record
    EXPECT_EQ(out["Parent"]["Code"], "P");
    EXPECT_FALSE(out.contains("Conteudos"));               // write-only setter
    EXPECT_FALSE(out.contains("GraphicData"));
    ASSERT_TRUE(out["ConteudosGetter"].is_array());        // read-only getter
    EXPECT_EQ(out["ConteudosGetter"][0]["Ordem"], 1);
    EXPECT_FALSE(out["ConteudosGetter"][0].contains("isTrustable"));  // transient getter
    EXPECT_EQ(out["GraphicDataGetter"], json::parse(R"([[{"Id":4}]])"));
}

TEST(Writer, AbsentAndNonFiniteValuesAreNull) {
    ModuleVO module;
    module.Score = std::numeric_limits<double>::infinity();
    json out = toJson(module);
    EXPECT_TRUE(out["Score"].is_null());
    EXPECT_TRUE(out["Parent"].is_null());
    EXPECT_TRUE(out["Extra"].is_null());
    EXPECT_TRUE(out["GraphicDataGetter"].is_null());  // never set
    module.Score = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(toText(module).find("NaN"), std::string::npos);
    EXPECT_TRUE(toJson(module)["Score"].is_null());

    ContentVO content;
    EXPECT_TRUE(toJson(content)["Configuration"].is_null());
}

TEST(Writer, OpaqueObjectIsAnEmptyObject) {
    QuestionEvent event;
    EXPECT_TRUE(toJson(event)["responder"].is_null());
    event.responder = std::make_shared<Responder>();
    EXPECT_EQ(toJson(event)["responder"], json::object());
}

TEST(Writer, ReadWritePropertyRoundTrips) {
    LevelVO level;
    level.Name = "Nível \"1\"";
    level.setChildren({ItemVO{}, ItemVO{}});
    const std::string text = toText(level);
    auto back = parse<LevelVO>(text);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(back->Name, level.Name);
    EXPECT_EQ(back->Children().size(), 2u);
}

TEST(Writer, InvalidUtf8DoesNotThrow) {
    NodeVO node;
    node.Name = "bad \xff byte";
    std::string text;
    ASSERT_NO_THROW(text = toText(node));
    EXPECT_TRUE(decode(text));
}

}  // namespace
}  // namespace vindel::platform::json::testing
