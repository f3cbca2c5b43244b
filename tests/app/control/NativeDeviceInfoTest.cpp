// The Android build-properties reader on real files.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/base/Trace.h"
#include "app/control/util/android/NativeDeviceInfo.h"
#include "app/control/util/android/NativeDeviceInfoEvent.h"
#include "app/control/util/android/NativeDeviceProperties.h"

namespace vindel::control::util::android {
namespace {

using P = NativeDeviceProperties;

// The helpers depend on a fixed order. write() puts the text on disk, parse() replaces `reader`
// with one for that path, and values() then reads the records that reader holds. The reader stays
// alive as a member, so its values can still be checked after parse() has returned.
class NativeDeviceInfoTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        auto path = tmp / "build.prop";
        // Binary mode stores the text byte for byte, so "\r\n" and a missing last line end reach
        // the reader exactly as a test wrote them. The stream is a temporary that closes at the
        // end of this statement, so the file is complete before its path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Parses the file with a fresh reader and answers how often "parsed" was heard; `before` runs
    // on the reader's values first.
    int parse(const std::filesystem::path& path, bool debug = false, void (*before)(P&) = nullptr) {
        reader = std::make_unique<NativeDeviceInfo>(path);
        if (before) before(reader->properties());
        reader->setDebug(debug);
        int heard = 0;
        // The listener has to be in place before parse() runs, because the count covers what is
        // heard during that call. `sub` is declared after `heard` and so is destroyed before the
        // counter its listener refers to.
        auto sub = reader->on(NativeDeviceInfoEvent::PROPERTIES_PARSED, [&](platform::events::Event&) { ++heard; });
        reader->parse();
        return heard;
    }
    // Call parse() first: `reader` is null until then.
    P& values() { return reader->properties(); }

    std::unique_ptr<NativeDeviceInfo> reader;

    testsupport::TempDir tmp;
};

TEST_F(NativeDeviceInfoTest, ReadsAWindowsLineEndedFileWithCommentsAndEqualsInValues) {
    const auto path = write(
        "# begin build properties\r\n"
        "\r\n"
        "ro.build.display.id=KOT49H\r\n"
        "ro.build.version.release=4.4.2\r\n"
        "ro.product.model=Tab=10 inch=extra\r\n"
        "ro.product.brand=acme # a trailing note\r\n"
        "ro.product.manufacturer=ACME \r\n"
        "dalvik.vm.heapsize\r\n"
        "ro.sf.lcd_density=320");  // no line end at the end
    // Nine lines give one event, so it marks the end of the whole file and not a single record.
    EXPECT_EQ(parse(path), 1);
    EXPECT_EQ(values().OS_BUILD.value(), "KOT49H");
    EXPECT_EQ(values().OS_VERSION.value(), "4.4.2") << "the CR before the line feed is not part of the value";
    EXPECT_EQ(values().PRODUCT_MODEL.value(), "Tab") << "only the text between the first two '='";
    EXPECT_FALSE(values().PRODUCT_BRAND.value()) << "a line with '#' anywhere sets nothing";
    EXPECT_EQ(values().PRODUCT_MANUFACTURER.value(), "ACME ") << "values are not trimmed";
    EXPECT_FALSE(values().DALVIK_HEAPSIZE.value()) << "a matching line without '=' gives none";
    EXPECT_EQ(values().LCD_DENSITY.value(), "320");
    // No line holds this record's key, so it stays without a value, which is a different state
    // from an empty text.
    EXPECT_FALSE(values().OS_NAME.value());
}

TEST_F(NativeDeviceInfoTest, KeysMatchAnywhereWithDotsAsAnyCharacterAndTheLastLineWins) {
    const auto path = write(
        "ro.build.version.release=9\n"
        "ro.build.version.release_or_codename=10\n"
        "persist.ro_product_cpu_abi=x\n"  // no record of its own: the dots of ro.product.cpu.abi match '_'
        "ro.product.cpu.abi=arm64-v8a\n"
        "ro.build.version.sdk=28\n");
    // PRODUCT_CPU is set twice here: the persist line gives it "x", then the exact key replaces
    // that with "arm64-v8a". With the two lines swapped, "x" would remain.
    parse(path);
    EXPECT_EQ(values().OS_VERSION.value(), "10") << "release_or_codename matches OS_VERSION's key too and comes later";
    EXPECT_EQ(values().PRODUCT_CPU.value(), "arm64-v8a");
    EXPECT_EQ(values().OS_SDK_VERSION.value(), "28");
    // The first record in list order takes a line: OS_VERSION's key does not match "sdk".
    EXPECT_TRUE(NativeDeviceInfo::keyMatches("ro.product.cpu.abi", "persist.ro_product_cpu_abi=x"));
    // The second argument is the whole line with its value, not a key cut out of it.
    EXPECT_FALSE(NativeDeviceInfo::keyMatches("ro.build.version.release", "ro.build.version.sdk=28"));
}

TEST_F(NativeDeviceInfoTest, AMissingFileKeepsTheValuesAndStillReportsParsed) {
    // The value is set before the parse, so finding "7.1" afterwards shows that a file that cannot
    // be opened clears nothing. The count of 1 means that a listener waiting for the event is not
    // left hanging.
    EXPECT_EQ(parse(tmp / "absent.prop", false, [](P& p) { p.OS_VERSION.setValue("7.1"); }), 1);
    EXPECT_EQ(values().OS_VERSION.value(), "7.1");
}

TEST_F(NativeDeviceInfoTest, DebugModeTracesEachMatchFollowedByTheBuildLine) {
    const auto path = write("ro.build.display.id=B1\nro.product.model=M1\n");
    std::vector<std::string> lines;
    {
        // The inner block ends the sink before the lines are compared. Each line arrives as a
        // view, so it is copied into a string of its own.
        ScopedTraceSink sink([&](std::string_view line) { lines.emplace_back(line); });
        parse(path, /*debug=*/true);
    }
    // Two matches give four lines. The first match is the build record itself, so "OS_BUILD - B1"
    // appears twice in a row; the model line is then followed by the build line once more.
    EXPECT_EQ(lines, (std::vector<std::string>{"OS_BUILD - B1", "OS_BUILD - B1", "PRODUCT_MODEL - M1", "OS_BUILD - B1"}));

    lines.clear();
    ScopedTraceSink sink([&](std::string_view line) { lines.emplace_back(line); });
    parse(path);
    EXPECT_TRUE(lines.empty());
}

TEST(NativeDeviceProperties, FifteenRecordsInReadingOrderEachLabelledByItsName) {
    // The order is part of the contract: a line goes to the first record in the list whose key
    // matches, so moving a record can change where a line ends up.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"OS_NAME", "net.bt.name"},
        {"OS_VERSION", "ro.build.version.release"},
        {"OS_BUILD", "ro.build.display.id"},
        {"OS_SDK_VERSION", "ro.build.version.sdk"},
        {"OS_SDK_DESCRIPTION", "ro.build.description"},
        {"PRODUCT_MODEL", "ro.product.model"},
        {"PRODUCT_BRAND", "ro.product.brand"},
        {"PRODUCT_NAME", "ro.product.name"},
        {"PRODUCT_VERSION", "ro.product.version"},
        {"PRODUCT_BOARD", "ro.product.board"},
        {"PRODUCT_CPU", "ro.product.cpu.abi"},
        {"PRODUCT_MANUFACTURER", "ro.product.manufacturer"},
        {"OPENGLES_VERSION", "ro.opengles.version"},
        {"LCD_DENSITY", "ro.sf.lcd_density"},
        {"DALVIK_HEAPSIZE", "dalvik.vm.heapsize"},
    };
    std::vector<std::pair<std::string, std::string>> actual;
    P properties;
    for (const auto* record : properties.deviceProperties()) actual.emplace_back(record->label(), record->configKey());
    EXPECT_EQ(actual, expected);
}

TEST(NativeDeviceInfoEvent, CopiesAreEqualEvents) {
    NativeDeviceInfoEvent event(NativeDeviceInfoEvent::PROPERTIES_PARSED, true, true);
    auto copy = event.clone();
    // clone() hands back a base pointer, so the cast checks that the copy is still of the derived
    // class. The two `true` arguments are read back below as bubbles and cancelable.
    auto* typed = dynamic_cast<NativeDeviceInfoEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "NativeDeviceInfoEvent.PROPERTIES_PARSED");
    EXPECT_TRUE(typed->bubbles());
    EXPECT_TRUE(typed->cancelable());
}

}  // namespace
}  // namespace vindel::control::util::android
