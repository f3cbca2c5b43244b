#include <gtest/gtest.h>

#include "app/brevio/utils/LocaleManager.h"
#include "app/control/util/Trace.h"
#include "app/model/ConfigFile.h"

namespace vindel::brevio::utils {
namespace {

using control::util::ScopedTraceSink;

struct ParseCase {
    const char* name;
    const char* content;
    const char* key;
    const char* expected;
};
const ParseCase kParseCases[] = {
    {"EscapedBreakInside", "#pt_BR\nk=one\\ntwo", "k", "one\ntwo"},
    {"EscapedBreakAtEndsIsTrimmed", "#pt_BR\nk=\\n middle \\n", "k", "middle"},
    {"BlanksAroundKeyAndValue", "#pt_BR\n  k \t=  v  \r\n", "k", "v"},
    {"EmptyKey", "=x", "", "x"},
    {"EmptyValueIsFound", "k=", "k", ""},
    {"NoHeadLine", "k=v", "k", "v"},
    {"DuplicateKeepsLast", "k=1\nk=2", "k", "2"},
    {"TabBeforeEquals", "#audios\nid_3\t=bird", "id_3", "bird"},
    {"HashLineWithEqualsIsAnEntry", "#k=v", "#k", "v"},
    {"ByteOrderMark", "\xEF\xBB\xBF#pt_BR\nk=v", "k", "v"},
    {"SecondEqualsKept", "url=http://h/?a=1&b=2", "url", "http://h/?a=1&b=2"},
    {"SectionLineSkipped", "#login\nk=v", "#login", ""},
};
class BundleParsing : public ::testing::TestWithParam<ParseCase> {};
TEST_P(BundleParsing, Entry) {
    ScopedTraceSink quiet([](std::string_view) {});
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", GetParam().content);
    EXPECT_EQ(locale.getString("locale", GetParam().key), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Lines, BundleParsing, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaceholderCase {
    const char* name;
    const char* text;
    std::vector<std::string> params;
    const char* expected;
};
const PlaceholderCase kPlaceholderCases[] = {
    {"OneOfTwo", "{0} e {1}", {"a"}, "a e {1}"},
    {"NoParams", "{0} e {1}", {}, "{0} e {1}"},
    {"Twice", "{0}-{0}", {"x"}, "x-x"},
    {"ParamHoldingPlaceholder", "{0}", {"{0}"}, "{0}"},
    {"Six", "{0}{1}{2}{3}{4}{5}", {"a", "b", "c", "d", "e", "f"}, "abcdef"},
};
class Placeholders : public ::testing::TestWithParam<PlaceholderCase> {};
TEST_P(Placeholders, Filled) {
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", std::string("k=") + GetParam().text);
    EXPECT_EQ(locale.getString("locale", "k", GetParam().params), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Lookup, Placeholders, ::testing::ValuesIn(kPlaceholderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleManager, MissingKeyBundleOrLocaleGivesEmptyText) {
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", "k=v");
    locale.parseBundle("en_US", "locale", "only=here");
    EXPECT_EQ(locale.getString("locale", "absent"), "");
    EXPECT_EQ(locale.getString("errors", "k"), "");
    EXPECT_EQ(locale.getString("locale", "only"), "");  // en_US is not in the chain
    EXPECT_EQ(locale.getString("locale", "absent", {"x"}), "");
}

TEST(LocaleManager, FirstLocaleOfTheChainWinsEvenWhenEmpty) {
    LocaleManager locale({"pt_BR", "en_US"});
    locale.parseBundle("pt_BR", "locale", "k=");
    locale.parseBundle("en_US", "locale", "k=fallback\nother=en");
    EXPECT_EQ(locale.getString("locale", "k"), "");
    EXPECT_EQ(locale.getString("locale", "other"), "en");
}

TEST(LocaleManager, ReparsingOneBundleReplacesOnlyThatBundle) {
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", "a=1");
    locale.parseBundle("pt_BR", "errors", "old=1");
    locale.parseBundle("pt_BR", "errors", "new=2");
    EXPECT_EQ(locale.getString("locale", "a"), "1");
    EXPECT_EQ(locale.getString("errors", "old"), "");
    EXPECT_EQ(locale.getString("errors", "new"), "2");
}

TEST(LocaleManager, GarbageLineIsSkippedWithATrace) {
    std::vector<std::string> traces;
    ScopedTraceSink sink([&](std::string_view line) { traces.emplace_back(line); });
    LocaleManager locale({"pt_BR"});
    locale.parseBundle("pt_BR", "locale", "#pt_BR\n\n#Geral\nthis line is broken\nk=v\n");
    EXPECT_EQ(locale.getString("locale", "k"), "v");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("line 4"), std::string::npos) << traces[0];
}

TEST(LocaleManager, ShippedBundlesCarryTheQuotedTexts) {
    ScopedTraceSink quiet([](std::string_view) {});
    LocaleManager locale({"pt_BR"});
    const auto dir = model::ConfigFile::applicationDirectory();
    for (const char* bundle : {"locale", "errors", "achievements"})
        ASSERT_TRUE(locale.loadBundleFile(dir, "pt_BR", bundle)) << bundle;
    EXPECT_EQ(locale.getString("errors", "NoSession_msg"), "Sessão inválida.\nPor favor, autentique novamente.");
    EXPECT_EQ(locale.getString("errors", "UnexpectedError_msg", {"String"}),
              "Não foi possível completar a operação. Informe a equipe da escola. \n[String]");
    EXPECT_EQ(locale.getString("errors", "LoginEmpty_title"), "Informação Inválida");
    EXPECT_EQ(locale.getString("locale", "popup_confirm_msg"), "Tem certeza que deseja sair?");
    EXPECT_EQ(locale.getString("locale", "btn_confirm_exit_cancel"), "Não");
    EXPECT_FALSE(locale.getString("achievements", "id_1").empty());
    EXPECT_FALSE(locale.loadBundleFile(dir, "pt_BR", "absent"));
}

}  // namespace
}  // namespace vindel::brevio::utils
