/*
 * Checks where the store key and the key password come from: the XML config when it holds usable
 * values, the built-in defaults otherwise, and generateKey for a key derived from a password.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/settings/StoreKeys.h"
#include "support/TempDir.h"

using namespace vindel::settings;
using vindel::testsupport::TempDir;

namespace {
// The temporary stream closes before the path is returned, so the caller can read the complete
// file at once.
std::filesystem::path writeConfig(const TempDir& dir, const std::string& body) {
    auto path = dir / "config.xml";
    std::ofstream(path) << "<?xml version=\"1.0\"?><config>" << body << "</config>";
    return path;
}
}  // namespace

TEST(StoreKeys, DefaultsApplyWithoutConfiguredValues) {
    TempDir dir;
    auto config = writeConfig(dir, "<demo>0</demo>");
    EXPECT_EQ(StoreKeys::DEFAULT_STORE_KEY.size(), 16u);
    EXPECT_EQ(StoreKeys::DEFAULT_KEY_PASSWORD.size(), 32u);
    StoreKey key = StoreKeys::storeKey(config);
    EXPECT_EQ(std::string(key.begin(), key.end()), StoreKeys::DEFAULT_STORE_KEY);
    EXPECT_EQ(StoreKeys::keyPassword(config), StoreKeys::DEFAULT_KEY_PASSWORD);
    // A missing config file gives the same key as a file without the element.
    EXPECT_EQ(StoreKeys::storeKey(dir / "missing.xml"), key);
}

TEST(StoreKeys, ConfiguredValuesReplaceTheDefaults) {
    TempDir dir;
    auto config = writeConfig(dir, "<store_key>0123456789abcdef</store_key><store_key_password>pw</store_key_password>");
    StoreKey key = StoreKeys::storeKey(config);
    EXPECT_EQ(std::string(key.begin(), key.end()), "0123456789abcdef");
    EXPECT_EQ(StoreKeys::keyPassword(config), "pw");
}

TEST(StoreKeys, ConfiguredKeyOfTheWrongLengthIsIgnored) {
    TempDir dir;
    // Five characters cannot fill a 16-byte key, so the default is used whole; nothing is padded.
    auto config = writeConfig(dir, "<store_key>short</store_key>");
    StoreKey key = StoreKeys::storeKey(config);
    EXPECT_EQ(std::string(key.begin(), key.end()), StoreKeys::DEFAULT_STORE_KEY);
}

TEST(StoreKeys, GeneratedKeyIsStablePerPasswordAndSixteenBytes) {
    StoreKey a = StoreKeys::generateKey(StoreKeys::DEFAULT_KEY_PASSWORD);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a, StoreKeys::generateKey(StoreKeys::DEFAULT_KEY_PASSWORD));
    EXPECT_NE(a, StoreKeys::generateKey("another password"));
    // The derived key and the default store key are two different keys, even with the default
    // password.
    EXPECT_NE(a, StoreKeys::storeKey(std::filesystem::path("/nonexistent")));
}
