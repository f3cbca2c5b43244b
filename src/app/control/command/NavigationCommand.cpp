/*
 * Carries the navigation requests of the app: the content tree by depth, the index, protected
 * content addresses, the offline cache, indications, practices and a module's ancestry. The
 * event's class picks the branch, and within the tree and ancestry branches its type string picks
 * the operation. Answers are relayed to the caller, and those that hold a tree also update the
 * Model's total score. Faults go on to the base class, after an invalid-session notice where the
 * detail calls for one.
 */
#include "app/control/command/NavigationCommand.h"

#include <charconv>
#include <memory>

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/business/service/vo/navigation/AncestryRecords.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseVO.h"
#include "app/business/service/vo/navigation/NavigationRequestVO.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/navigation/GetContentProtectedURLEvent.h"
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/GetIndexNavigationEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/control/event/navigation/GetLevelsEvent.h"
#include "app/control/event/navigation/GetModuleAncestryEvent.h"
#include "app/control/event/navigation/GetModulesEvent.h"
#include "app/control/event/navigation/GetPracticesEvent.h"
#include "app/control/event/navigation/GetSkillsEvent.h"
#include "app/control/event/navigation/OfflineCacheNavigationEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/tracker/TrackerEvent.h"

namespace vindel::control::command {

namespace ev = event::navigation;
namespace nav = business::service::vo::navigation;
using business::service::Connector;
using business::service::ServerRouter;
using tracker::TrackerEvent;

namespace {

// A module code may be held as text or as a number; a number is written in decimal, so 42 becomes
// "42".
std::string textOf(const std::variant<std::string, int>& value) {
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    return std::get<std::string>(value);
}

// Text is read as a leading decimal number: "42" gives 42 and "42x" also gives 42. Text that does
// not start with digits or a minus sign, such as "abc" or " 42", gives 0, as does a number too
// large for int, because from_chars then leaves n untouched.
int integerOf(const std::variant<std::string, int>& value) {
    if (auto* i = std::get_if<int>(&value)) return *i;
    const auto& s = std::get<std::string>(value);
    int n = 0;
    std::from_chars(s.data(), s.data() + s.size(), n);
    return n;
}

using business::service::answerRecord;

// The tree answer of any depth, or null.
std::shared_ptr<const nav::NavigationResponseVO> treeAnswer(const ServiceResult& answer) {
    // The types are tried in turn and the first match is returned as the common base, so result()
    // can read the total score without knowing the depth. An answer of another kind, such as a
    // practice list, falls through to null.
    if (auto a = answerRecord<nav::NavigationResponseDisciplineVO>(answer.result)) return a;
    if (auto a = answerRecord<nav::NavigationResponseLevelVO>(answer.result)) return a;
    if (auto a = answerRecord<nav::NavigationResponseSkillVO>(answer.result)) return a;
    if (auto a = answerRecord<nav::NavigationResponseModuleVO>(answer.result)) return a;
    if (auto a = answerRecord<nav::NavigationResponseContentVO>(answer.result)) return a;
    if (auto a = answerRecord<nav::NavigationResponseChildrenVO>(answer.result)) return a;
    return nullptr;
}

}  // namespace

void NavigationCommand::executeRequest() {
    const auto& discipline = model_->selectedDiscipline();
    // Empty when no discipline is selected or the selected one has no code; the tree and index
    // requests below send it as it is.
    const std::string disciplineCode = discipline && discipline->Codigo() ? *discipline->Codigo() : std::string();
    const std::string& service = ServerRouter::NAVIGATION_SERVER;

    // This branch takes the whole family of tree events through their shared base class, which is
    // why the operation is chosen later by type string.
    if (auto* e = eventAs<ev::GetNavigationEvent>()) {
        auto r = std::make_shared<nav::NavigationRequestVO>();
        r->EnableOnly = true;
        r->MinDepth = e->startDepth;
        r->MaxDepth = e->endDepth;
        r->Indicated = e->indicated;
        r->NavigationTypeId = 1;
        r->Discipline = disciplineCode;
        // The start node is reached through three links, any of which may be null; -1 is sent when
        // one is missing. The disciplines request made at login, for instance, needs no selected
        // discipline to get this far.
        r->StartNode = e->node && e->node->Navigation && e->node->Navigation->ChildNode
                           ? e->node->Navigation->ChildNode->NodeId
                           : -1;
        r->isProtectedURL = model::Constants::PROTECTED_URL;
        const std::string& type = e->type();
        if (type == ev::GetSkillsEvent::ID) {
            // Skills are limited to a single level, that of the event's node: a node at level 3
            // sends MinLevel 3 and MaxLevel 3. Without a node both are 0. The other tree requests
            // leave the two fields at their defaults.
            const int axisLevel = e->node ? e->node->IdNivel() : 0;
            r->MinLevel = axisLevel;
            r->MaxLevel = axisLevel;
        }
        callService(service, [&](Connector& c) {
            if (type == ev::GetDisciplinesEvent::ID) return c.disciplines(r);
            if (type == ev::GetLevelsEvent::ID) return c.levels(r);
            if (type == ev::GetSkillsEvent::ID) return c.skills(r);
            if (type == ev::GetModulesEvent::ID) return c.modules(r);
            // Contents is the fallback, so a new event derived from GetNavigationEvent would be
            // sent as a contents request unless it gets its own line above.
            return c.contents(r);
        });
        markSent();
    } else if (auto* e = eventAs<ev::GetIndexNavigationEvent>()) {
        auto r = std::make_shared<nav::NavigationRequestVO>();
        r->EnableOnly = true;
        r->Level = e->level;
        r->NodeCode = e->nodeCode;
        r->MaxDepth = e->maxDepth;
        r->MinDepth = e->minDepth;
        r->NavigationTypeId = 1;
        r->Discipline = disciplineCode;
        // The index takes its start node straight from the event, without the -1 fallback of the
        // tree requests.
        r->StartNode = e->startNodeId;
        r->isVindelIndex = true;
        r->Indicated = true;
        callService(service, [&](Connector& c) { return c.index(r); });
        markSent();
    } else if (auto* e = eventAs<ev::GetContentProtectedURLEvent>()) {
        auto r = std::make_shared<nav::ProtectedUrlRequestVO>();
        r->NodeCode = e->contentId;
        callService(service, [&](Connector& c) { return c.getContentURL(r); });
        markSent();
    } else if (eventAs<ev::OfflineCacheNavigationEvent>()) {
        callService(service, [](Connector& c) { return c.offlineCache(); });
        markSent();
    } else if (auto* e = eventAs<ev::GetIndicationsEvent>()) {
        auto r = std::make_shared<nav::IndicationRequestVO>();
        r->codDiscipline = e->disciplineCode;
        callService(service, [&](Connector& c) { return c.indication(r); });
        markSent();
    } else if (eventAs<ev::GetPracticesEvent>()) {
        auto r = std::make_shared<business::service::vo::apps::academy::PracticeRequestVO>();
        // User id 0 stands in when there is no login data.
        r->idUser = model_->loginData ? model_->loginData->IdUsuario() : 0;
        callService(service, [&](Connector& c) { return c.practices(r); });
        markSent();
    } else if (auto* e = eventAs<ev::GetModuleAncestryEvent>()) {
        // The same moduleCode field is read in two ways: as text for a lookup by code, and as an
        // integer for a lookup by id. With any other type string no service is called.
        if (e->type() == ev::GetModuleAncestryEvent::TYPE_BY_CODE) {
            auto r = std::make_shared<nav::ParentNodeByNodeCodeRequestVO>();
            r->CodeNode = textOf(e->moduleCode);
            callService(service, [&](Connector& c) { return c.ancestryByCode(r); });
        } else if (e->type() == ev::GetModuleAncestryEvent::TYPE_BY_ID) {
            auto r = std::make_shared<nav::ParentNodeByNodeIdRequestVO>();
            r->NodeId = integerOf(e->moduleCode);
            callService(service, [&](Connector& c) { return c.ancestryById(r); });
        }
    }
}

void NavigationCommand::result(const ServiceResult& answer) {
    relayResult(answer);
    // Any tree answer overwrites the Model's total, whatever its depth; other answers leave the
    // last total in place.
    if (const auto tree = treeAnswer(answer)) model_->totalScore = tree->TotalScore;
    // Only levels, skills, modules and contents are timed, each under its own menu action;
    // discipline and children answers update the score but record no timing.
    if (answerRecord<nav::NavigationResponseLevelVO>(answer.result)) trackTiming(std::string(TrackerEvent::ACT_MENU_LEVEL));
    else if (answerRecord<nav::NavigationResponseSkillVO>(answer.result)) trackTiming(std::string(TrackerEvent::ACT_MENU_SKILL));
    else if (answerRecord<nav::NavigationResponseModuleVO>(answer.result)) trackTiming(std::string(TrackerEvent::ACT_MENU_MODULE));
    else if (answerRecord<nav::NavigationResponseContentVO>(answer.result)) trackTiming(std::string(TrackerEvent::ACT_MENU_CONTENT));
}

void NavigationCommand::fault(const ServiceFault& f) {
    // The disciplines are asked only on the login's road to the menu: that login hears the fault,
    // ends the session it began and tells the pupil, so it is relayed like any other.
    const bool loginRoad = eventAs<ev::GetDisciplinesEvent>() != nullptr;
    // rfind with position 0 tests the start of the detail only: "004#text" matches, "1004" does
    // not. The notice is raised before the base class handles the fault, and a disposed command
    // raises none.
    if (!isDisposed() && !loginRoad && f.faultDetail && f.faultDetail->rfind("004", 0) == 0) raiseInvalidSession(f);
    AbstractCommand::fault(f);
}

}  // namespace vindel::control::command
