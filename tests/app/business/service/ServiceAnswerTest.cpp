// Every kind an answer is produced as reads back as that kind only, through the readers the
// receivers use; any other reading gives null or nothing.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/business/cache/GatewayAnswer.h"
#include "app/business/service/OnlineResponseVO.h"
#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/user/AuthorizationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "platform/remoting/Value.h"

namespace vindel::business::service {
namespace {

using control::event::OpenContentEvent;
using view::popups::vo::ConnectionEndpointVO;

// An old callback written for an untyped answer must not be taken as a result callback.
static_assert(!std::is_assignable_v<decltype(ServiceResponder::result)&, std::function<void(const std::any&)>>);
// The same refusal for a plain function pointer, and for construction instead of assignment. It
// needs a check because std::any converts from every copy-constructible type, so a std::function
// could otherwise accept such a callback without a word.
static_assert(!std::is_constructible_v<decltype(ServiceResponder::result), void (*)(const std::any&)>);

// One way of reading an answer. Produced::readAs refers to it by the text of name, so the two
// spellings must agree.
struct Reader {
    const char* name;
    std::function<bool(const ServiceAnswer&)> reads;
};

// Each reader added here is tried on every row of the table test. Record readers report a non-null
// pointer; the text and truth readers report has_value(), so a produced false still counts as
// found.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"login", [](const ServiceAnswer& a) { return answerRecord<vo::user::LoginResponseVO>(a) != nullptr; }},
        {"authorization", [](const ServiceAnswer& a) { return answerRecord<vo::user::AuthorizationResponseVO>(a) != nullptr; }},
        {"online", [](const ServiceAnswer& a) { return answerRecord<OnlineResponseVO>(a) != nullptr; }},
        {"endpoint", [](const ServiceAnswer& a) { return answerRecord<ConnectionEndpointVO>(a) != nullptr; }},
        {"open order", [](const ServiceAnswer& a) { return answerRecord<OpenContentEvent>(a) != nullptr; }},
        {"text", [](const ServiceAnswer& a) { return answerValue<std::string>(a).has_value(); }},
        {"truth", [](const ServiceAnswer& a) { return answerValue<bool>(a).has_value(); }},
    };
    return all;
}

using platform::remoting::Value;

// Builds an answer as the gateway delivers it: a generic object that carries its class name. That
// name decides which record can be read from it, so "OnlineResponseVO" without fields reads as
// online, while an empty name reads as no record.
std::shared_ptr<Value> gatewayObject(std::string className, std::map<std::string, Value> fields) {
    return std::make_shared<Value>(Value::object(std::move(fields), std::move(className)));
}

struct Produced {
    const char* name;
    ServiceAnswer answer;
    const char* readAs;  // the one reader that finds it; nullptr: none
};

// Checks the full product of 14 answers and 7 readers, 98 readings, so a reader that also accepts
// a foreign kind fails here even when the right one works.
TEST(ServiceAnswer, EachProducedKindReadsAsItselfOnly) {
    // The gateway rows mark the limits of reading by name: a record without a reader in this table
    // finds nothing, and one ill-typed field, the number 3 for the text Version, makes the whole
    // reading null and not a record with a gap.
    const std::vector<Produced> rows = {
        {"login command, HTTP login", std::make_shared<vo::user::LoginResponseVO>(), "login"},
        {"gateway authorization", std::make_shared<vo::user::AuthorizationResponseVO>(), "authorization"},
        {"HTTP record", std::make_shared<OnlineResponseVO>(), "online"},
        {"server search", std::make_shared<ConnectionEndpointVO>(), "endpoint"},
        {"content command", std::make_shared<OpenContentEvent>(OpenContentEvent::OPEN_CONTENT_EVENT), "open order"},
        {"content URL, question view", std::string("http://x/v"), "text"},
        {"HTTP Boolean, gateway truth value", false, "truth"},
        {"HTTP Object", std::make_shared<const nlohmann::json>(nlohmann::json::object()), nullptr},
        {"gateway value", std::make_shared<platform::remoting::Value>(), nullptr},
        {"gateway object named as a record", gatewayObject("OnlineResponseVO", {}), "online"},
        {"gateway object of no record read here", gatewayObject("QuestionsResponseVO", {}), nullptr},
        {"anonymous gateway object", gatewayObject("", {}), nullptr},
        {"gateway object whose fields do not fit", gatewayObject("OnlineResponseVO", {{"Version", Value::of(3)}}), nullptr},
        {"server command", ServiceAnswer(), nullptr},
    };
    for (const auto& row : rows) {
        for (const auto& reader : readers()) {
            // The null test must come first, since a std::string cannot be built from a null
            // pointer. With readAs "text", this is true for the text reader and false for the
            // other six.
            const bool expected = row.readAs && std::string(row.readAs) == reader.name;
            EXPECT_EQ(reader.reads(row.answer), expected) << row.name << " read as " << reader.name;
        }
    }
}

// The gateway's review and ping answers come as objects named after their records: their
// receivers read them as those records, fields and all.
TEST(ServiceAnswer, GatewayObjectsReadAsTheRecordTheyAreNamedAfter) {
    // The field "Unknown" is there on purpose: a name the record does not have is skipped and does
    // not spoil the reading, unlike a known field of the wrong type.
    const ServiceAnswer review = gatewayObject(
        "QuestionsResponseVO", {{"Questions", Value::list({Value::of("q1"), Value::of("q2")})}, {"Unknown", Value::of(1)}});
    const auto questions = answerRecord<vo::evaluation::QuestionsResponseVO>(review);
    ASSERT_TRUE(questions);
    // Asserted before the next line dereferences it.
    ASSERT_TRUE(questions->QuestionsGetter());
    EXPECT_EQ(*questions->QuestionsGetter(), (std::vector<vo::Text>{"q1", "q2"}));

    const ServiceAnswer online = gatewayObject("OnlineResponseVO", {{"Version", Value::of("2.1")}});
    const auto ping = answerRecord<OnlineResponseVO>(online);
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->Version, "2.1");
}

// A record responder calls its callback for each result, also when the answer is of another kind,
// so the callback has to expect null.
TEST(ServiceAnswer, RecordResponderHearsNullForAnotherKind) {
    std::vector<std::shared_ptr<vo::user::LoginResponseVO>> heard;
    auto responder = recordResponder<vo::user::LoginResponseVO>([&](const auto& login) { heard.push_back(login); });
    auto login = std::make_shared<vo::user::LoginResponseVO>();
    responder->callResult(login);
    responder->callResult(std::make_shared<vo::user::AuthorizationResponseVO>());
    responder->callResult(std::string("no record"));
    // No argument at all stands for an answer without content; it is heard as null too.
    responder->callResult();
    // Four calls must give four entries; the assertion also guards the indexing below.
    ASSERT_EQ(heard.size(), 4u);
    // Compares pointers: the callback receives the very object that was answered, not a copy.
    EXPECT_EQ(heard[0], login);
    EXPECT_FALSE(heard[1] || heard[2] || heard[3]);
}

}  // namespace
}  // namespace vindel::business::service
