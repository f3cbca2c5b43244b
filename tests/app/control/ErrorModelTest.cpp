/*
 * Checks how errors get their id, message and display flag, and how an id then becomes the text a
 * user sees. A server fault's detail is split into id and message, the id is reduced to a key, and
 * the key looks up a title and message in the locale bundle, with general texts as the fallback.
 * Most rules are tables run through parameterized tests, so a new case is usually one more row.
 */
#include <gtest/gtest.h>

#include "app/brevio/utils/Information.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ErrorTexts.h"
#include "app/error/ServerError.h"
#include "app/error/VDLError.h"

namespace vindel::control::error {
namespace {

using brevio::utils::Information;
using business::service::ServiceFault;

// The fault string is the same for every case, so only the detail varies. Passing nullopt gives a
// fault with no detail at all, which differs from an empty one.
ServiceFault faultWith(std::optional<std::string> detail) {
    ServiceFault f;
    f.faultString = ServiceFault::SEND_SUCCESS;
    f.faultDetail = std::move(detail);
    return f;
}

struct IdCase {
    const char* name;
    ErrorId id;
    const char* text;
    int number;
};
// An id may be given as a number or as text, and the text is kept as it is. The number is the part
// before the dot, without leading zeros: "004.1" gives 4. Text that doesn't start with a digit
// gives 0, even if digits follow, and so does an empty id.
const IdCase kIdCases[] = {
    {"Number", 30, "30", 30},
    {"TextNumber", "120.1", "120.1", 120},
    {"LeadingZeros", "004.1", "004.1", 4},
    {"Word", "NoSession", "NoSession", 0},
    {"Mixed", "Auth9", "Auth9", 0},
    {"Empty", "", "", 0},
};
class ErrorIds : public ::testing::TestWithParam<IdCase> {};
TEST_P(ErrorIds, TextAndNumber) {
    VDLError e("m", GetParam().id);
    EXPECT_EQ(e.id, GetParam().text);
    EXPECT_EQ(e.errorID, GetParam().number);
    EXPECT_EQ(e.errorId(), GetParam().number);
}
INSTANTIATE_TEST_SUITE_P(Ids, ErrorIds, ::testing::ValuesIn(kIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The name is a value set at run time and need not match the class name.
TEST(VDLError, CarriesItsStackAndWhat) {
    VDLError e("boom", 10);
    EXPECT_STREQ(e.what(), "boom");
    EXPECT_EQ(e.name, "VDL1Error");
    EXPECT_TRUE(e.show);
    EXPECT_NE(e.stackTrace().find("at "), std::string::npos);
}

TEST(VDLError, KindNamesAndShowFlags) {
    EXPECT_EQ(AppsError().name, "AppError");
    EXPECT_EQ(MenuError().name, "MenuError");
    EXPECT_EQ(ItemRendererError().name, "ItemRendererError");
    SessionError session("x", "NoSession", {}, /*show*/ false);
    // The constructor was given false, but a session error is shown regardless.
    EXPECT_TRUE(session.show);
    EXPECT_EQ(session.name, "VDL1Error");
    EXPECT_EQ(UncaughtError("m", 1009).name, "UncaughtError");
    EXPECT_TRUE(ConnectionError(5).message.empty());
    // No kind derives from another.
    MustUpdateError* asUpdate = nullptr;
    VDLError* base = asUpdate;
    EXPECT_EQ(dynamic_cast<ServerError*>(base), nullptr);
}

struct DetailCase {
    const char* name;
    const char* detail;
    const char* id;
    const char* message;
};
// The detail is split at "#": the first part is the id, the second the message, and anything
// further is dropped. Without a "#" the whole text is the message and the id is "0". "120#" is
// valid and gives an empty message.
const DetailCase kDetailCases[] = {
    {"CodedMessage", "004.1#Sessão expirada", "004.1", "Sessão expirada"},
    {"ThirdPartDropped", "a#b#c", "a", "b"},
    {"NoHash", "abc", "0", "abc"},
    {"EmptyMessage", "120#", "120", ""},
};
class FaultDetails : public ::testing::TestWithParam<DetailCase> {};
TEST_P(FaultDetails, ServerErrorReadsIdAndMessage) {
    ServerError e(faultWith(GetParam().detail));
    EXPECT_EQ(e.id, GetParam().id);
    EXPECT_EQ(e.message, GetParam().message);
    EXPECT_EQ(e.name, "ServerError");
    ASSERT_TRUE(e.faultEvent);
    // The fault is kept with its full detail, so parts left out of the message can still be read.
    EXPECT_EQ(e.faultEvent->faultDetail, GetParam().detail);
}
INSTANTIATE_TEST_SUITE_P(Details, FaultDetails, ::testing::ValuesIn(kDetailCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing fault, a missing detail and an empty detail all lead to the same error.
TEST(ServerError, NoFaultOrEmptyDetailIsAShownNoConnectionThatKeepsItsCallback) {
    for (const std::optional<ServiceFault>& fault :
         {std::optional<ServiceFault>(), std::optional(faultWith(std::nullopt)), std::optional(faultWith(""))}) {
        int called = 0;
        ServerError e(fault, [&] { ++called; });
        // The id is spelled this way in the code, and comparisons have to use the same spelling.
        EXPECT_EQ(e.id, "NoConection");
        EXPECT_TRUE(e.show);
        EXPECT_EQ(e.message, NO_DETAIL_MESSAGE);
        ASSERT_TRUE(e.callbackHandler);
        e.callbackHandler();
        // Exactly one call, made by the test itself: building the error only stores the callback.
        EXPECT_EQ(called, 1);
    }
}

class MustUpdateLinks : public ::testing::Test {
protected:
    // The platform text is global state and would otherwise carry over into later tests.
    void TearDown() override { Information::resetOverrides(); }
};

// The constructor picks the link for version 26, and setVersion picks again for the same platform.
// "LNX" shares the Windows links. Those are equal for both versions, so only the rows whose links
// differ see a change.
TEST_F(MustUpdateLinks, PerPlatformAndVersion) {
    struct Row { const char* platform; const std::string& v26; const std::string& v25; };
    const Row rows[] = {{"WIN 10", MustUpdateError::LINK_WINDOWS26, MustUpdateError::LINK_WINDOWS25},
                        {"IOS 16", MustUpdateError::LINK_IOS26, MustUpdateError::LINK_IOS25},
                        {"AND 13", MustUpdateError::LINK_ANDROID26, MustUpdateError::LINK_ANDROID25},
                        {"LNX 6", MustUpdateError::LINK_WINDOWS26, MustUpdateError::LINK_WINDOWS25}};
    for (const Row& row : rows) {
        Information::setPlatformText(row.platform);
        MustUpdateError e(faultWith("102.1#Atualize"));
        EXPECT_EQ(e.id, "102.1");
        EXPECT_EQ(e.link, row.v26) << row.platform;
        e.setVersion(MustUpdateError::VERSION_25);
        EXPECT_EQ(e.link, row.v25) << row.platform;
    }
    EXPECT_NE(MustUpdateError::LINK_ANDROID25, MustUpdateError::LINK_ANDROID26);
    EXPECT_EQ(MustUpdateError::LINK_WINDOWS25, MustUpdateError::LINK_WINDOWS26);
}

// With no link to offer, the constructor throws a plain error instead of finishing. It has its own
// id "120", not the fault's "120.1", and is marked as not to be shown.
TEST_F(MustUpdateLinks, UnknownPlatformThrowsTheSilent120) {
    Information::setPlatformText("QNX 7");
    try {
        MustUpdateError e(faultWith("120.1#x"));
        ADD_FAILURE() << "built on a platform without links";
    } catch (const VDLError& e) {
        EXPECT_EQ(e.id, "120");
        EXPECT_FALSE(e.show);
        EXPECT_EQ(e.message, "[MustUpdateError] Aplicativo precisa ser atualizado.");
    }
}

struct KeyCase {
    const char* name;
    const char* id;
    bool offline;
    const char* key;
    const char* title;
    const char* message;
};
// The key is the id up to the dot, so "004.1" reads the "004" texts. Offline, "100" becomes
// "100OFF", while "120" stays as it is. An empty title in a row means that the fallback title is
// expected.
const KeyCase kKeyCases[] = {
    {"SubCodeUsesPrefix", "004.1", false, "004", "Expirou", "Entre de novo"},
    {"LocalServer100", "100.1", true, "100OFF", "Escola", "Senha local"},
    {"Online100", "100.1", false, "100", "Online", "Senha"},
    {"Offline120Unchanged", "120.1", true, "120", "", "Inesperado [120.1]"},
    {"UnknownFallsBack", "String", false, "String", "Aviso!", "Inesperado [String]"},
    {"OnlyTitleKnown", "T", false, "T", "Só título", "Inesperado [T]"},
};
class ErrorTextKeys : public ::testing::TestWithParam<KeyCase> {};
TEST_P(ErrorTextKeys, KeyAndTexts) {
    brevio::utils::LocaleManager locale({"pt_BR"});
    // The fallback message puts the full id in place of {0}, not the key: "120.1" gives
    // "Inesperado [120.1]". Title and message fall back separately, so "T" keeps its own title but
    // gets the general message.
    locale.parseBundle("pt_BR", "errors",
                       "#pt_BR\n004_title=Expirou\n004_msg=Entre de novo\n100_title=Online\n100_msg=Senha\n"
                       "100OFF_title=Escola\n100OFF_msg=Senha local\nT_title=Só título\n"
                       "UnexpectedError_title=Aviso!\nUnexpectedError_msg=Inesperado [{0}]\n120_title=\n");
    const KeyCase& c = GetParam();
    EXPECT_EQ(errorTextKey(c.id, c.offline), c.key);
    ErrorTexts texts = errorTexts(locale, c.id, c.offline);
    // "120_title" exists but is empty: the fallback title applies.
    EXPECT_EQ(texts.title, std::string(c.title).empty() ? "Aviso!" : c.title);
    EXPECT_EQ(texts.message, c.message);
}
INSTANTIATE_TEST_SUITE_P(Keys, ErrorTextKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the text keys, login ids aren't cut at the dot: "120.1" is a login error, but "120" alone
// is not.
TEST(ErrorCodes, LoginIdsMatchWholeIds) {
    EXPECT_TRUE(ErrorCodes::isLoginError("120.1"));
    EXPECT_TRUE(ErrorCodes::isLoginError("LoginEmpty"));
    EXPECT_FALSE(ErrorCodes::isLoginError("120"));
    EXPECT_FALSE(ErrorCodes::isLoginError("102.2"));
}

}  // namespace
}  // namespace vindel::control::error
