/*
 * Checks that a C++ object bound to an OBJECT column is stored as text carrying its class alias
 * and comes back as the same type, also after the database is closed and reopened. The codec
 * registry is reached through static calls and shared between tests, so the fixture registers
 * Marker's codec before each test and removes it afterwards. The column tests go through
 * openStore(), which opens the same file in the fixture's directory each time; the nesting test
 * uses the codecs alone.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "platform/sql/Database.h"
#include "platform/sql/ObjectCodecs.h"
#include "support/TempDir.h"

using namespace vindel::platform::sql;
using vindel::testsupport::TempDir;

namespace {

const std::array<std::uint8_t, 16> kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// A stand-in record with a hand-made JSON form: the layer must hand the codec's text through untouched.
struct Marker {
    int id = 0;
    std::string label;
};

// The label is copied in without escaping, so it must hold no quote or backslash. Marker{3, "x"}
// becomes {"id":3,"label":"x"}.
std::string encodeMarker(const Marker& m) {
    return "{\"id\":" + std::to_string(m.id) + ",\"label\":\"" + m.label + "\"}";
}

Marker decodeMarker(std::string_view json) {
    Marker m;
    auto idAt = json.find("\"id\":") + 5;
    // std::stoi stops at the first character that is no digit, so the rest of the record may
    // follow: from -1,"label":... it reads -1.
    m.id = std::stoi(std::string(json.substr(idAt)));
    auto labelAt = json.find("\"label\":\"") + 9;
    // The label is the last member, so the last quote in the text closes it. In
    // {"id":3,"label":"x"} the label starts at 17 and the last quote is at 18, which gives one
    // character.
    m.label = std::string(json.substr(labelAt, json.rfind('"') - labelAt));
    return m;
}

class ObjectColumn : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectCodecs::registerAlias<Marker>("TestMarkerVO", encodeMarker, decodeMarker);
    }
    void TearDown() override { ObjectCodecs::unregisterAlias("TestMarkerVO"); }

    Database openStore() {
        auto db = Database::open(dir_ / "recover.sqlite", kKey);
        // IF NOT EXISTS lets a test open the store a second time and find its rows still there.
        db.exec(R"(CREATE TABLE IF NOT EXISTS "recover"("login" TEXT NOT NULL PRIMARY KEY, "nav" OBJECT))");
        return db;
    }
    TempDir dir_;
};

}  // namespace

TEST_F(ObjectColumn, RestoresARegisteredObjectAcrossReopening) {
    {
        // The inner scope destroys the statement and then the database, so the rows read below
        // come from the file and not from a live connection.
        auto db = openStore();
        auto insert = db.prepare(R"(INSERT INTO "recover" VALUES (:login, :nav))");
        insert.bind("login", "ana").bindObject("nav", std::any(Marker{-1, "Matemática {x}"})).run();
        // An empty std::any is stored as SQL NULL, not as an envelope around nothing.
        insert.bind("login", "bia").bindObject("nav", std::any()).run();
    }
    auto db = openStore();
    auto rows = db.query(R"(SELECT * FROM "recover" ORDER BY "login")");
    ASSERT_EQ(rows.size(), 2u);

    EXPECT_EQ(ObjectCodecs::aliasIn(rows[0].text("nav")), "TestMarkerVO");
    std::any restored = rows[0].object("nav");
    ASSERT_EQ(restored.type(), typeid(Marker));
    EXPECT_EQ(std::any_cast<Marker>(restored).id, -1);
    EXPECT_EQ(std::any_cast<Marker>(restored).label, "Matemática {x}");

    EXPECT_TRUE(rows[1].isNull("nav"));
    EXPECT_FALSE(rows[1].object("nav").has_value());
}

TEST_F(ObjectColumn, UnknownAliasesAndForeignTextRaise) {
    auto db = openStore();
    db.prepare(R"(INSERT INTO "recover" VALUES ('ana', ?))").bindObject(1, std::any(Marker{3, "x"})).run();
    db.run(R"(INSERT INTO "recover" VALUES ('bia', ?))", {"plain text"});
    // This text has the shape of an envelope, but its alias names no registered class.
    db.run(R"(INSERT INTO "recover" VALUES ('caio', ?))", {R"({"$alias":"Bad alias","value":{}})"});

    // Removed only after the row was written, which leaves a well-formed envelope that nobody can
    // decode.
    ObjectCodecs::unregisterAlias("TestMarkerVO");
    auto rows = db.query(R"(SELECT "nav" FROM "recover" ORDER BY "login")");
    try {
        rows[0].object("nav");
        ADD_FAILURE() << "decoded an unregistered alias";
    } catch (const SqlError& e) {
        EXPECT_NE(e.message().find("unknown class alias \"TestMarkerVO\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(rows[1].object("nav"), SqlError);
    EXPECT_THROW(rows[2].object("nav"), SqlError);

    // No codec is registered for this local type, so the bind itself raises and the statement is
    // never run.
    struct Unregistered {};
    auto insert = db.prepare(R"(INSERT INTO "recover" VALUES ('dan', ?))");
    EXPECT_THROW(insert.bindObject(1, std::any(Unregistered{})), SqlError);
}

TEST_F(ObjectColumn, EnvelopesNestForRecordsHoldingRecords) {
    // A record codec may embed the envelope of a child record as its JSON value.
    std::string child = ObjectCodecs::encode(std::any(Marker{5, "child"}));
    // The child's envelope is embedded as raw JSON, not as a quoted string. Decoding cuts the 9
    // characters of {"child": from the front and the closing brace from the end, hence size - 10.
    ObjectCodecs::registerAlias<std::string>(
        "TestParentVO", [](const std::string& c) { return "{\"child\":" + c + "}"; },
        [](std::string_view json) { return std::string(json.substr(9, json.size() - 10)); });

    auto stored = ObjectCodecs::encode(std::any(child));
    EXPECT_EQ(ObjectCodecs::aliasIn(stored), "TestParentVO");
    auto innerText = std::any_cast<std::string>(ObjectCodecs::decode(stored));
    EXPECT_EQ(std::any_cast<Marker>(ObjectCodecs::decode(innerText)).label, "child");
    // The fixture removes only its own alias, so this one would stay registered for later tests.
    ObjectCodecs::unregisterAlias("TestParentVO");
}
