/*
 * Checks the crypto helpers against fixed pairs of input and output, and against input they must
 * refuse. Encoders, digests and PBKDF2 give the same result on each run, so they are compared with
 * exact text, the binary ones through toHex. hashPassword and randomBytes differ from call to
 * call, so their tests look at the prefix, the size and the difference between two calls, and hand
 * a stored digest back to verifyPassword. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/KeyDerivation.h"
#include "platform/crypto/Random.h"

using namespace vindel::platform::crypto;

// ---- Base64 ------------------------------------------------------------------------------------

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // Lengths zero to six cover every remainder modulo three, and so no pad, one pad and two.
    // "foob" splits into "foo", which gives Zm9v, and a lone "b", which gives Yg==. The zero bytes
    // need the explicit length: built from the bare literal, the string would end at the first
    // zero and be empty.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\xbf", 3), "+/+/"},  // both non-alphanumeric letters
        {std::string("\0\0", 2), "AAA="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64Encode(plain), encoded);
        EXPECT_EQ(base64DecodeText(encoded), plain) << encoded;
    }
}

TEST(Base64, RejectsAnythingButTheCanonicalForm) {
    // Each byte string has one accepted spelling. In "Zh==" the second letter is 33, binary
    // 100001: its top two bits finish the byte "f" and the low four, 0001, belong to nothing.
    // Dropping them would make it a second spelling of "Zg==".
    const char* bad[] = {
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Zg===",     // length
        "Z===",      // three pads
        "Zm9v\n",    // line break
        "Zm 9",      // blank
        "Zm9-",      // URL-safe alphabet
        "Z=g=",      // padding inside
        "Zm==Zm9v",  // padding before the end
        "Zh==",      // unused bits set
        "Zm9=",      // unused bits set
        "====",
    };
    for (const char* text : bad) EXPECT_FALSE(base64Decode(text).has_value()) << text;
}

// ---- Digests -----------------------------------------------------------------------------------

TEST(Digest, Md5MatchesTheReferenceVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : vectors) EXPECT_EQ(md5Hex(text), hex) << text;
    // UTF-8 text is digested as its bytes: "ç" is c3 a7.
    EXPECT_EQ(md5Hex("\xc3\xa7"), toHex(md5(Bytes{0xc3, 0xa7})));
}

TEST(Digest, Sha256AndHmacMatchTheReferenceVectors) {
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // HMAC test case 2 of the HMAC-SHA-2 reference set.
    EXPECT_EQ(toHex(hmacSha256(asBytes("Jefe"), asBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Hex, RoundTripsAndRejectsBadDigits) {
    EXPECT_EQ(fromHex("00ffA0"), (Bytes{0x00, 0xff, 0xa0}));
    EXPECT_EQ(toHex(Bytes{0x00, 0xff, 0xa0}), "00ffa0");
    // An odd number of digits leaves half a byte, so it is refused as a whole, not rounded or cut.
    EXPECT_FALSE(fromHex("abc").has_value());
    EXPECT_FALSE(fromHex("zz").has_value());
}

// ---- Key derivation ----------------------------------------------------------------------------

TEST(KeyDerivation, Pbkdf2Sha256MatchesKnownVectors) {
    struct Case {
        std::string password, salt;
        int iterations;
        std::size_t length;
        const char* hex;
    };
    // SHA-256 yields 32 bytes a block, so the 64-byte case needs two blocks joined and the 16-byte
    // case a block cut short. The last case holds zero bytes inside password and salt, and matches
    // only if both are taken by length.
    const Case cases[] = {
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "89b69d0516f829893c696226650a8687"},
    };
    for (const auto& c : cases) {
        auto key = pbkdf2Sha256(c.password, asBytes(c.salt), c.iterations, c.length);
        EXPECT_EQ(key.size(), c.length);
        EXPECT_EQ(toHex(key), c.hex) << c.password << " x" << c.iterations;
    }
}

TEST(KeyDerivation, StoredPasswordsVerifyOnlyForTheSamePassword) {
    auto stored = hashPassword("segredo", 1000);
    // rfind limited to position 0 can match only at the start, which makes this a prefix check.
    // The count has to be in the text, because verifyPassword is given nothing but the password
    // and this string.
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$1000$", 0), 0u) << stored;
    EXPECT_EQ(stored.find("segredo"), std::string::npos);
    EXPECT_NE(hashPassword("segredo", 1000), stored) << "every digest has its own salt";

    EXPECT_TRUE(verifyPassword("segredo", stored));
    EXPECT_FALSE(verifyPassword("Segredo", stored));
    EXPECT_FALSE(verifyPassword("", stored));

    // An empty digest has to fail, since a derived key of zero length would equal it for every
    // password. The last entry begins with a digest that does verify, so it is refused only if
    // extra fields count as an error.
    const std::string malformed[] = {
        "",
        "segredo",
        "md5$1000$c2FsdA==$AAAA",
        "pbkdf2-sha256$0$c2FsdA==$AAAA",
        "pbkdf2-sha256$x$c2FsdA==$AAAA",
        "pbkdf2-sha256$1000$c2FsdA=$AAAA",
        "pbkdf2-sha256$1000$c2FsdA==$",
        stored + "$extra",
    };
    for (const auto& m : malformed) EXPECT_FALSE(verifyPassword("segredo", m)) << m;
}

TEST(Random, GivesTheAskedCountOfFreshBytes) {
    auto a = randomBytes(32);
    auto b = randomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(randomBytes(0).empty());
}
