/*
 * Checks that request and notice events expose their payload under the names, and in the order,
 * that by-name readers depend on. The tests build an event, then read it through its public
 * fields, through property(name) or through requestFieldNames(), so a constructor argument landing
 * in the wrong field shows up as a wrong value. Two helpers do the by-name reading, and one notice
 * test also sends events through a dispatcher to see what a handler receives. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "app/control/event/AppEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ModuleResetEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/control/event/TokenEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/follow/GetFollowQuestionEvent.h"
#include "app/control/event/follow/VisualizeStudentTrackEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/GetLevelsEvent.h"
#include "app/control/event/performance/GetTeachersListEvent.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::control::event {
namespace {

using platform::events::EventDispatcher;

// Reads one property as T. A missing name records a failure and yields T{}, so the calling test
// goes on. EXPECT is used because the ASSERT macros only work in functions that return void.
template <class T>
T prop(const Event& e, std::string_view name) {
    std::optional<std::any> value = e.property(name);
    EXPECT_TRUE(value.has_value()) << name;
    // any_cast wants the exact stored type: asking for int when the property holds another integer
    // type throws std::bad_any_cast.
    return value ? std::any_cast<T>(*value) : T{};
}

std::vector<std::string> names(const AbstractEvent& e) {
    std::vector<std::string> out;
    // Copies each view into an owned string, keeping the order, so the result compares directly
    // with a vector of strings.
    for (std::string_view n : e.requestFieldNames()) out.emplace_back(n);
    return out;
}

// Constructors that take the payload in another order than the declaration.
TEST(RequestEventFields, ConstructorOrderLandsInTheRightFields) {
    ModuleResetEvent reset(/*idUsuario*/ 1, /*idEscola*/ 2, /*idModulo*/ 3, "MAT_M13111");
    EXPECT_EQ(reset.idUsuario, 1);
    EXPECT_EQ(reset.idEscola, 2);
    EXPECT_EQ(reset.idModulo, 3);
    EXPECT_EQ(reset.codigoModulo, "MAT_M13111");
    // idEscola is the second argument but the last field, and the values 1, 2 and 3 differ so that
    // a swap can't pass.
    EXPECT_EQ(names(reset), (std::vector<std::string>{"responder", "idUsuario", "idModulo", "codigoModulo", "idEscola"}));

    evaluation::AnswerEvaluationEvent answer(/*evaluationId*/ 9, "B", /*time*/ 40);
    EXPECT_EQ(prop<int>(answer, "time"), 40);
    EXPECT_EQ(prop<std::string>(answer, "answer"), "B");
    EXPECT_EQ(prop<int>(answer, "evaluationId"), 9);
    EXPECT_EQ(names(answer), (std::vector<std::string>{"responder", "time", "answer", "evaluationId"}));

    follow::VisualizeStudentTrackEvent track(/*idUsuario*/ 5, /*idAluno*/ 6, 7);
    EXPECT_EQ(names(track), (std::vector<std::string>{"responder", "idAluno", "idUsuario", "range"}));
    EXPECT_EQ(track.idAluno, 6);
    EXPECT_EQ(track.idUsuario, 5);

    TokenEvent token(TokenEvent::REFRESH_EVENT, "abc");
    EXPECT_EQ(prop<std::string>(token, "tk"), "abc");
}

TEST(RequestEventFields, IntermediateBaseFieldsComeFirst) {
    navigation::GetLevelsEvent levels(true, nullptr);
    EXPECT_EQ(names(levels), (std::vector<std::string>{"responder", "endDepth", "startDepth", "indicated", "node"}));
    EXPECT_EQ(levels.startDepth, 2);
    EXPECT_EQ(levels.endDepth, 3);
    // The third argument brings endDepth from 3 down to 2.
    EXPECT_EQ(navigation::GetLevelsEvent(true, nullptr, /*postAppNavigationToModule*/ true).endDepth, 2);
    navigation::GetDisciplinesEvent disciplines(false);
    EXPECT_EQ(prop<int>(disciplines, "startDepth"), 1);
    EXPECT_EQ(prop<int>(disciplines, "endDepth"), 1);
    // The property exists and holds a null NodePtr, which is not the same as a missing property.
    EXPECT_EQ(prop<navigation::NodePtr>(disciplines, "node"), nullptr);
    EXPECT_EQ(navigation::GetContentsEvent(true, nullptr).startDepth, 6);

    follow::GetFollowQuestionEvent question(11, 800, 600);
    EXPECT_EQ(names(question), (std::vector<std::string>{"responder", "idQuestion", "width", "height"}));
    EXPECT_EQ(prop<int>(question, "height"), 600);
}

TEST(RequestEventFields, PerformanceRequestIsBuiltByTheConstructor) {
    performance::GetTeachersListEvent teachers(4, 2, 6, true, 77);
    // Fatal on null, because the lines below dereference vo.
    ASSERT_NE(teachers.vo, nullptr);
    EXPECT_EQ(teachers.vo->UserId, 4);
    EXPECT_EQ(teachers.vo->Node, 2);
    EXPECT_EQ(teachers.vo->Level, 6);
    EXPECT_TRUE(teachers.vo->SelectiveAccess);
    EXPECT_EQ(teachers.vo->BaseProductClientId, 77);
    EXPECT_EQ(names(teachers), (std::vector<std::string>{"responder", "vo"}));
}

TEST(RequestEventFields, ResponderIsAPropertyAndSurvivesTheCopy) {
    int results = 0;
    auto responder = business::service::makeResponder([&](const business::service::ServiceResult&) { ++results; });
    LoginEvent login(LoginEvent::LOGIN_EVENT, "ana", "secret", responder);
    std::unique_ptr<Event> copy = login.clone();
    auto* typed = dynamic_cast<LoginEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->username, "ana");
    // The callback is reached through the copy alone and raises results from 0 to 1, so the clone
    // must carry a working responder.
    prop<business::service::ServiceResponderPtr>(*copy, "responder")->callResult();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(ShowConnectionPopupEvent(ShowConnectionPopupEvent::TYPE_ABOUT).responder, nullptr);
    EXPECT_FALSE(login.property("nonexistent").has_value());
}

// A handler bound by type reads `extra` by name: an instance carries it, a plain event has none.
TEST(NoticeEvents, PlainEventAndInstanceReachTheSameHandler) {
    EventDispatcher bus;
    std::vector<std::pair<std::any, bool>> seen;  // data, has extra
    auto sub = bus.on(AppEvent::ACHIEVEMENT_INFO, [&](Event& e) {
        std::optional<std::any> extra = e.property("extra");
        // The outer optional says whether the event has the property, the any inside it whether a
        // value is held; both must be true to count as extra.
        seen.emplace_back(e.data, extra.has_value() && extra->has_value());
    });
    AppEvent instance(AppEvent::ACHIEVEMENT_INFO, false, std::string("bird"));
    instance.extra = true;
    bus.dispatchEvent(instance);
    bus.dispatchEventWith(AppEvent::ACHIEVEMENT_INFO, false, std::string("bird"));
    // Stops here on a wrong count, as seen[0] and seen[1] could be out of range.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(seen[0].first), "bird");
    EXPECT_TRUE(seen[0].second);
    EXPECT_EQ(std::any_cast<std::string>(seen[1].first), "bird");
    EXPECT_FALSE(seen[1].second);
}

// By name, a menu notice's `extra` reads as the kind it holds, as handlers bound by name expect,
// and as nothing when it holds none.
TEST(NoticeEvents, MenuExtraByNameIsTheKindItHolds) {
    MenuEvent none(MenuEvent::CONTENTSELECTED);
    // An unset extra is present but empty, unlike an unknown name, for which the optional itself
    // is empty.
    ASSERT_TRUE(none.property("extra").has_value());
    EXPECT_FALSE(none.property("extra")->has_value());

    MenuEvent back(MenuEvent::SKILLSELECTED);
    back.extra = true;
    EXPECT_TRUE(prop<bool>(back, "extra"));

    MenuEvent start(MenuEvent::CONTENT_EVALUATION_START);
    auto prepared = std::make_shared<MenuEvent>(MenuEvent::CONTENTSELECTED);
    start.extra = prepared;
    EXPECT_EQ(prop<std::shared_ptr<MenuEvent>>(start, "extra"), prepared);
    auto copy = start.clone();
    // shared_ptr equality compares addresses, so the clone must point at the same prepared event
    // and not at a duplicate of it.
    EXPECT_EQ(prop<std::shared_ptr<MenuEvent>>(*copy, "extra"), prepared);
}

}  // namespace
}  // namespace vindel::control::event
