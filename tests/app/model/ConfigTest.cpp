/*
 * Checks how configuration XML, the application descriptor and the pack code turn into the static
 * values the program reads. Most tests pass text to a parser and then compare the fields of
 * Constants; others read the shipped files through their default paths. Since those fields are
 * shared by the whole process, the main fixture resets them before each test and collects trace
 * lines, so that a failure can be told from a silent success. The parameterised suites do not use
 * that fixture and depend on each case setting the values it checks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "app/base/Trace.h"
#include "app/model/AppDescriptor.h"
#include "app/model/ConfigFile.h"
#include "app/model/Constants.h"
#include "app/model/Features.h"

namespace vindel::model {
namespace {

using control::util::ScopedTraceSink;

std::string configWith(const std::string& body) { return "<?xml version=\"1.0\"?><config>" + body + "</config>"; }

class ConfigTest : public ::testing::Test {
protected:
    // The constants are static, so without this a value from an earlier test could satisfy an
    // expectation here.
    void SetUp() override { Constants::reset(); }
    std::vector<std::string> traces;
    // The sink writes into traces, so it is declared after it and destroyed before it.
    ScopedTraceSink sink{[this](std::string_view line) { traces.emplace_back(line); }};
};

TEST_F(ConfigTest, ShippedFileGivesTheDeliveredValues) {
    ASSERT_TRUE(ConfigFile::readBaseSettings(ConfigFile::defaultPath())) << ConfigFile::defaultPath();
    EXPECT_EQ(Constants::DEMO, 0);
    EXPECT_EQ(Constants::UDP_PORT_IN, 21013);
    EXPECT_EQ(Constants::UDP_PORT_OUT, 21012);
    EXPECT_EQ(Constants::SERVICE_REQUEST_ATTEMPTS, 2);
    // 32 << 20 is 33554432 bytes, or 32 MiB.
    EXPECT_EQ(Constants::MAX_ANSWER_BYTES, 32 << 20);
    EXPECT_EQ(Constants::DATA_REFRESH_TIME, 15000);
    EXPECT_EQ(Constants::GUID_REFRESH_TIME, 15000);
    EXPECT_EQ(Constants::RENDER_MODE, "auto");
    EXPECT_EQ(Constants::PROFILE, "auto");
    EXPECT_EQ(Constants::ENDPOINT, "http://localhost:8080");
    EXPECT_EQ(ConfigFile::readElement("offline_endpoint"), "http://{0}:62827");
    // An element that is not in the file is reported as nullopt, which keeps it apart from one
    // that is present but empty.
    EXPECT_EQ(ConfigFile::readElement("devel_endpoint"), std::nullopt);
    EXPECT_TRUE(traces.empty());
}

// One text with the results of both integer readers: leading takes the number at the start and
// ignores what follows, whole accepts the text only if all of it is a number.
struct IntCase {
    const char* name;
    const char* text;
    int leading;
    int whole;
};
// The readers differ only when something other than blanks follows the number: "3a" gives 3 and 0,
// while "3 " gives 3 twice. A fraction counts as a number and is cut, so "15000.9" gives 15000 in
// both. "0x10" is not read as hexadecimal. Text without a number gives 0, so a result of 0 does
// not show whether a number was found.
const IntCase kIntCases[] = {
    {"Plain", "21013", 21013, 21013},
    {"TrailingBlank", "3 ", 3, 3},
    {"TrailingLetter", "3a", 3, 0},
    {"TrailingLetters", "21013abc", 21013, 0},
    {"LeadingBlanks", "  42", 42, 42},
    {"Fraction", "15000.9", 15000, 15000},
    {"Negative", "-7", -7, -7},
    {"Empty", "", 0, 0},
    {"OnlyBlanks", "   ", 0, 0},
    {"NoNumber", "abc", 0, 0},
    {"Hex", "0x10", 0, 0},
};
class ConfigIntegers : public ::testing::TestWithParam<IntCase> {};
TEST_P(ConfigIntegers, LeadingAndWholeText) {
    EXPECT_EQ(ConfigFile::parseLeadingInt(GetParam().text), GetParam().leading);
    EXPECT_EQ(ConfigFile::parseWholeTextInt(GetParam().text), GetParam().whole);
}
// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, ConfigIntegers, ::testing::ValuesIn(kIntCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, ElementsAbsentEmptyOrPartlyNumeric) {
    // The elements do not share one integer reader. "3a" for the request attempts becomes 0, as
    // the whole text must be a number, while "21013abc" for the port gives 21013 and " 2 x" for
    // demo gives 2, from the leading digits.
    ASSERT_TRUE(ConfigFile::applyBaseSettings(configWith(
        "<render_mode/><profile>direct</profile><request_attempts>3a</request_attempts>"
        "<udp_port_in>21013abc</udp_port_in><demo> 2 x</demo><endpoint>http://school:1</endpoint>")));
    EXPECT_EQ(Constants::RENDER_MODE, "auto");  // empty element
    EXPECT_EQ(Constants::PROFILE, "direct");
    EXPECT_EQ(Constants::SERVICE_REQUEST_ATTEMPTS, 0);
    EXPECT_EQ(Constants::UDP_PORT_IN, 21013);
    EXPECT_EQ(Constants::UDP_PORT_OUT, 0);        // absent
    EXPECT_EQ(Constants::DATA_REFRESH_TIME, 0);   // absent
    EXPECT_EQ(Constants::MAX_ANSWER_BYTES, Constants::DEFAULT_MAX_ANSWER_BYTES);  // absent: the default
    EXPECT_EQ(Constants::DEMO, 2);
    EXPECT_EQ(Constants::ENDPOINT, "http://school:1");
    ASSERT_TRUE(ConfigFile::applyBaseSettings(configWith("<max_answer_bytes>1048576</max_answer_bytes>")));
    EXPECT_EQ(Constants::MAX_ANSWER_BYTES, 1048576);
}

// No endpoint element and an empty one both lead to the same fallback address, so ENDPOINT is not
// left blank after a successful read.
TEST_F(ConfigTest, EmptyOrAbsentEndpointBecomesLocalhost) {
    ASSERT_TRUE(ConfigFile::applyBaseSettings(configWith("<demo>0</demo>")));
    EXPECT_EQ(Constants::ENDPOINT, "http://localhost:8080");
    ASSERT_TRUE(ConfigFile::applyBaseSettings(configWith("<endpoint></endpoint>")));
    EXPECT_EQ(Constants::ENDPOINT, "http://localhost:8080");
}

TEST_F(ConfigTest, MalformedOrMissingFileGivesDefaultsAndATrace) {
    // Three ways to fail: a root that is not closed, a well-formed document with the wrong root,
    // and text that is not XML.
    for (const std::string text : {std::string("<config><demo>1</demo>"), std::string("<other><demo>1</demo></other>"),
                                   std::string("not xml at all")}) {
        // A stale value is planted so that the later 0 proves a failed read resets the field
        // rather than leaving it alone.
        Constants::DEMO = 9;
        traces.clear();
        EXPECT_FALSE(ConfigFile::applyBaseSettings(text)) << text;
        EXPECT_EQ(Constants::DEMO, 0) << text;
        EXPECT_EQ(Constants::RENDER_MODE, "auto");
        EXPECT_EQ(Constants::ENDPOINT, "http://localhost:8080");
        EXPECT_EQ(traces.size(), 1u) << text;
    }
    traces.clear();
    // The new directory holds no config.xml, so this takes the path where the file cannot be read.
    testsupport::TempDir dir;
    EXPECT_FALSE(ConfigFile::readBaseSettings(dir / "config.xml"));
    EXPECT_EQ(Constants::UDP_PORT_IN, 0);
    // Counted before readElement runs, so traces from that call cannot change the number.
    EXPECT_EQ(traces.size(), 2u);  // cannot read + no document
    EXPECT_EQ(ConfigFile::readElement("com_endpoint", dir / "config.xml"), std::nullopt);
}

struct DescriptorCase {
    const char* name;
    const char* xml;
    const char* appName;
    const char* build;
    const char* label;
};
// The build is the version number without its dots: "4.0.7" gives "407" and "00.0.00" gives
// "00000", which keeps the zeros because it stays text. A missing element gives an empty string,
// and a namespace prefix on the tags makes no difference.
const DescriptorCase kDescriptorCases[] = {
    {"Release", "<application xmlns=\"x\"><name>Vindel EF</name><versionNumber>4.0.7</versionNumber>"
                "<versionLabel>4.0.7</versionLabel></application>",
     "Vindel EF", "407", "4.0.7"},
    {"ZeroPadded", "<application><versionNumber>00.0.00</versionNumber><versionLabel>4.0.7</versionLabel></application>",
     "", "00000", "4.0.7"},
    {"Prefixed", "<a:application xmlns:a=\"x\"><a:name>N</a:name><a:versionNumber>1.2.3</a:versionNumber></a:application>",
     "N", "123", ""},
};
class Descriptor : public ::testing::TestWithParam<DescriptorCase> {};
// Nothing resets the constants between these cases. Run in table order, the second case expects an
// empty name after the first has set one, so apply must also overwrite fields whose element is
// absent.
TEST_P(Descriptor, Values) {
    ASSERT_TRUE(AppDescriptor::apply(GetParam().xml));
    EXPECT_EQ(Constants::APP_NAME, GetParam().appName);
    EXPECT_EQ(Constants::APP_VERSION_BUILD, GetParam().build);
    EXPECT_EQ(Constants::APP_VERSION_LABEL, GetParam().label);
}
INSTANTIATE_TEST_SUITE_P(Descriptors, Descriptor, ::testing::ValuesIn(kDescriptorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, ShippedDescriptorAndVersionForms) {
    ASSERT_TRUE(AppDescriptor::read());
    EXPECT_EQ(Constants::APP_NAME, "Vindel EF");
    EXPECT_EQ(Constants::APP_VERSION_LABEL, "4.0.7");
    EXPECT_EQ(Constants::APP_VERSION_BUILD, "407");
    // The three forms join label and build with an underscore, a dot or a colon. The user agent
    // prefix uses the label alone and drops the blank from the application name.
    EXPECT_EQ(Constants::analyticsVersion(), "4.0.7_407");
    EXPECT_EQ(Constants::headerVersion(), "4.0.7.407");
    EXPECT_EQ(Constants::screenVersion(), "4.0.7:407");
    EXPECT_EQ(Constants::userAgentPrefix(), "VindelEF/4.0.7");
    Constants::APP_VERSION_BUILD.clear();
    // With no build, the separator goes too, leaving "4.0.7" rather than "4.0.7_".
    EXPECT_EQ(Constants::analyticsVersion(), "4.0.7");
}

struct PackCase {
    const char* code;
    bool level12, viewer12, viewer39, video39, androidVideo;
};
// The characters are read by position, and one beyond the end of the code counts as off. The third
// position carries two flags: in "012" its 2 turns on video39 but not viewer39. In "1101" the
// fourth character turns on androidVideo.
const PackCase kPackCases[] = {
    {"1101", true, true, false, false, true},
    {"0", false, false, false, false, false},
    {"012", false, true, false, true, false},
    {"", false, false, false, false, false},
};
class FeatureFlags : public ::testing::TestWithParam<PackCase> {};
TEST_P(FeatureFlags, ByPosition) {
    Features::PACK_CODE = GetParam().code;
    EXPECT_EQ(Features::LEVEL_1AND2(), GetParam().level12);
    EXPECT_EQ(Features::OPEN_CONTENT_VIEWER_1AND2(), GetParam().viewer12);
    EXPECT_EQ(Features::OPEN_CONTENT_VIEWER_3TO9(), GetParam().viewer39);
    EXPECT_EQ(Features::OPEN_CONTENT_VIEWER_VIDEO_3TO9(), GetParam().video39);
    EXPECT_EQ(Features::OPEN_CONTENT_NATIVE_ANDROID_VIDEO_1TO9(), GetParam().androidVideo);
    // The code is static and this suite has no teardown. The checks above do not stop the test
    // when they fail, so this line is still reached.
    Features::PACK_CODE.clear();
}
INSTANTIATE_TEST_SUITE_P(PackCodes, FeatureFlags, ::testing::ValuesIn(kPackCases), [](const auto& info) {
    // An empty code gets a name of its own; the others read like "code012".
    return *info.param.code ? std::string("code") + info.param.code : std::string("noCode");
});

}  // namespace
}  // namespace vindel::model
