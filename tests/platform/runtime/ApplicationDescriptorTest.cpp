/*
 * Runs ApplicationDescriptor::parse over a table of XML texts, and read over a file on disk and a
 * path with no file. Each table row holds a text, whether it must parse, and the field values
 * expected from it. The parameterized test compares the outcome first, then looks at either the
 * error text or the fields.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "TempDir.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/Files.h"

using namespace vindel::platform::runtime;

// Expected fields default to empty strings, so a row that fails or omits an element need not list
// them.
struct DescriptorCase {
    const char* name;
    const char* xml;
    bool ok;
    const char* id = "";
    const char* appName = "";
    const char* versionNumber = "";
    const char* versionLabel = "";
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const DescriptorCase& c) { return out << c.name; }

class ApplicationDescriptorParse : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(ApplicationDescriptorParse, ReadsFieldsInItsNamespace) {
    const auto& c = GetParam();
    auto d = ApplicationDescriptor::parse(c.xml);
    ASSERT_EQ(d.ok(), c.ok) << d.error();
    // A failed parse has no value to read, so the row ends here once its error text is known to be
    // non-empty.
    if (!c.ok) {
        EXPECT_FALSE(d.error().empty());
        return;
    }
    EXPECT_EQ(d.value().id, c.id);
    EXPECT_EQ(d.value().name, c.appName);
    EXPECT_EQ(d.value().versionNumber, c.versionNumber);
    EXPECT_EQ(d.value().versionLabel, c.versionLabel);
}

// The full row nests a second name inside initialWindow, which must not replace the root's own.
// The prefixed row shows that the namespace URI decides, not the prefix: a:name yields Vindel, and
// the bare name is ignored.
const DescriptorCase kDescriptorCases[] = {
    {"full",
     R"(<?xml version="1.0" encoding="utf-8"?>
        <application xmlns="http://ns.vindel.app/application/1.0">
          <id>app.vindel.mobile</id><name>Vindel EF</name>
          <versionNumber>4.0.7</versionNumber><versionLabel>4.0.7</versionLabel>
          <initialWindow><name>not this one</name></initialWindow>
        </application>)",
     true, "app.vindel.mobile", "Vindel EF", "4.0.7", "4.0.7"},
    {"zero_padded_version_kept_as_written",
     R"(<application xmlns="http://ns.vindel.app/application/1.0"><versionNumber>00.0.00</versionNumber>
        <versionLabel>00.0.00</versionLabel></application>)",
     true, "", "", "00.0.00", "00.0.00"},
    {"prefixed_namespace",
     R"(<a:application xmlns:a="http://ns.vindel.app/application/1.0"><a:name>Vindel</a:name>
        <name>unqualified, other namespace</name></a:application>)",
     true, "", "Vindel", "", ""},
    {"missing_elements_are_empty", R"(<application xmlns="http://ns.vindel.app/application/1.0"/>)", true, "", "", "",
     ""},
    {"child_in_a_foreign_namespace_is_not_ours",
     R"(<application xmlns="http://ns.vindel.app/application/1.0"><name xmlns="urn:other">X</name></application>)",
     true, "", "", "", ""},
    {"malformed", R"(<application xmlns="http://ns.vindel.app/application/1.0"><name>Vindel</application>)", false},
    {"empty_text", "", false},
    {"root_outside_the_namespace", R"(<application><name>Vindel</name></application>)", false},
};
// The row name becomes part of the test name, so it must be unique and use just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Descriptors, ApplicationDescriptorParse, ::testing::ValuesIn(kDescriptorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicationDescriptor, ReadFromFileWithByteOrderMarkAndMissingFile) {
    vindel::testsupport::TempDir dir;
    auto path = dir / std::string(ApplicationDescriptor::FILE_NAME);
    // The three leading bytes are the UTF-8 byte order mark, which read has to get past before the
    // root element.
    ASSERT_TRUE(Files::write(path, std::string_view("\xEF\xBB\xBF<application xmlns=\"http://ns.vindel.app/application/"
                                                    "1.0\"><name>Vindel</name></application>")));
    auto d = ApplicationDescriptor::read(path);
    ASSERT_TRUE(d.ok()) << d.error();
    EXPECT_EQ(d.value().name, "Vindel");
    EXPECT_FALSE(ApplicationDescriptor::read(dir / "absent.xml").ok());
}
