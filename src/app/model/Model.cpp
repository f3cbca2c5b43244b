#include "app/model/Model.h"

#include <algorithm>

#include "app/business/service/vo/evaluation/EvaluationResponses.h"
#include "app/business/service/vo/evaluation/LegacyEvaluationRecords.h"
#include "app/business/service/vo/evaluation/ResultDataRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/util/Guid.h"
#include "app/brevio/utils/Information.h"
#include "app/control/util/android/NativeDeviceInfo.h"
#include "app/control/util/android/NativeDeviceInfoEvent.h"
#include "app/control/util/android/NativeDeviceProperties.h"
#include "app/model/Constants.h"
#include "app/model/AppDescriptor.h"
#include "app/settings/Settings.h"
#include "platform/runtime/Clock.h"

namespace vindel::model {

using business::service::ServerRouter;
namespace nav = vo::navigation;

namespace {
std::string text(const std::optional<std::string>& t) { return t.value_or(std::string()); }

struct ServiceRow {
    const std::string& name;
    const char* version;
    business::service::ServerReach reach;
};
}  // namespace

Model::Model(const ServiceBindings& bindings, const platform::runtime::Clock* clock,
             std::filesystem::path buildProperties)
    : serverRouter(std::make_shared<ServerRouter>()) {
    static const platform::runtime::SystemClock systemClock;
    AppDescriptor::read();
    if (brevio::utils::Information::isAndroid())
        readAndroidVersion(buildProperties.empty() ? control::util::android::NativeDeviceInfo::DEFAULT_PATH
                                                   : buildProperties);
    fillRegistry(*serverRouter, bindings);
    guid = std::make_shared<control::util::Guid>(clock ? *clock : systemClock);
    proficiencyChartData = std::make_shared<ProficiencyCharts>();
}

Model::~Model() = default;

void Model::fillRegistry(ServerRouter& router, const ServiceBindings& bindings) {
    const ServiceRow rows[] = {
        {ServerRouter::USER_SERVER, "v1", {}},
        {ServerRouter::NAVIGATION_SERVER, "v1", {}},
        {ServerRouter::AUTHENTICATION_SERVER, "", {}},
        {ServerRouter::TOKEN_SERVER, "", {.hasController = false}},
        {ServerRouter::EVALUATION_SERVER, "v1", {}},
        {ServerRouter::REPORT_SERVER, "v1", {}},
        {ServerRouter::VIEWER_SERVER, "v1", {.isInAPI = false}},
        {ServerRouter::BI_SERVER, "v1", {}},
    };
    for (const auto& row : rows) {
        ServiceBinding binding;
        if (auto it = bindings.find(row.name); it != bindings.end()) binding = it->second;
        router.addServer(row.name, row.version, binding.commands, binding.onlineDelegateClass, row.reach);
    }
}

std::string Model::androidVersionText(const std::string& release) {
    return std::count(release.begin(), release.end(), '.') < 2 ? release + ".0" : release;
}

void Model::readAndroidVersion(const std::filesystem::path& buildProperties) {
    using namespace control::util::android;
    NativeDeviceInfo reader(buildProperties);
    // parse() is synchronous: the version is in Constants before the constructor goes on.
    platform::events::Subscription sub;
    sub = reader.on(NativeDeviceInfoEvent::PROPERTIES_PARSED, [&sub, &reader](platform::events::Event&) {
        sub.reset();  // hears once
        if (const auto& release = reader.properties().OS_VERSION.value())
            Constants::ANDROID_VERSION = androidVersionText(*release);
    });
    reader.setDebug(false);
    reader.parse();
}

// ---- Selections -------------------------------------------------------------------------------

NavigationBarData* Model::slot(int index) const {
    if (!navigationData) return nullptr;
    auto it = navigationData->find(index);
    return it == navigationData->end() ? nullptr : it->second.get();
}

std::string Model::skillText(const nav::HabilidadeVO& skill) {
    std::string name = text(skill.Nome());
    auto blank = name.find(' ');
    std::string head = blank == std::string::npos ? name : name.substr(blank + 1);
    return head + " | " + text(skill.Descricao());
}

void Model::selectedDiscipline(std::shared_ptr<nav::DisciplinaVO> value) {
    selectedDiscipline_ = std::move(value);
    if (!selectedDiscipline_) return;
    if (auto* item = slot(0)) item->label = item->description = text(selectedDiscipline_->Nome());
}

void Model::selectedLevel(std::shared_ptr<nav::DisciplinaSerieVO> value) {
    selectedLevel_ = std::move(value);
    if (!selectedLevel_) return;
    if (auto* item = slot(1)) {
        item->description = std::to_string(selectedLevel_->IdNivel());
        item->label = "Nível " + item->description;
    }
}

void Model::selectedAxis(std::shared_ptr<nav::DisciplinaSerieEixoVO> value) {
    selectedAxis_ = std::move(value);
    if (!selectedAxis_) return;
    if (auto* item = slot(3)) item->description = text(selectedAxis_->Nome());
}

void Model::selectedSkill(std::shared_ptr<nav::HabilidadeVO> value) {
    selectedSkill_ = std::move(value);
    if (!selectedSkill_) return;
    if (auto* item = slot(4)) item->description = skillText(*selectedSkill_);
}

void Model::selectedModule(std::shared_ptr<nav::ModuloVO> value) {
    selectedModule_ = std::move(value);
    if (!selectedModule_) return;
    if (auto* item = slot(5)) {
        item->description = text(selectedModule_->Nome());
        item->axis = selectedAxis_ ? text(selectedAxis_->Nome()) : std::string();
        item->skill = selectedSkill_ ? text(selectedSkill_->Descricao()) : std::string();
    }
}

void Model::selectedContent(std::shared_ptr<nav::ConteudoVO> value) { selectedContent_ = std::move(value); }

// ---- Operations -------------------------------------------------------------------------------

void Model::createSettings(std::span<const std::uint8_t> key, const settings::StoreDirectories& dirs) {
    auto store = std::make_shared<settings::Settings>(key, dirs);
    settings = store;
    store->getSettings([this](const std::optional<settings::Settings::Entries>& entries) {
        if (!entries) return;
        auto isTrue = [&](const std::string& name) {
            auto it = entries->find(name);
            return it != entries->end() && it->second.value == "true";
        };
        rememberUser = isTrue(settings::Settings::REMEMBER_USER_SETTING);
        stayConnected = isTrue(settings::Settings::STAY_CONNECTED_SETTING);
        if (auto it = entries->find(settings::Settings::USER_LOGIN_SETTING); rememberUser && it != entries->end())
            loginUser = it->second.value;
        if (auto it = entries->find(settings::Settings::USER_PASS_SETTING); stayConnected && it != entries->end())
            loginPassword = it->second.value;
    });
}

std::shared_ptr<nav::DisciplinaVO> Model::getDisciplina(int id) const {
    if (!loginDisciplines) return nullptr;
    for (const auto& discipline : *loginDisciplines)
        if (discipline && discipline->Id() == id) return discipline;
    return nullptr;
}

void Model::logout() {
    loginData = nullptr;
    isStudent = true;
    selectedDiscipline(nullptr);
    selectedLevel(nullptr);
    selectedAxis(nullptr);
    selectedSkill(nullptr);
    selectedModule(nullptr);
    selectedContent(nullptr);
}

void Model::clearPendingLaunch() {
    vindelQuilloType = 0;
    isVindelQuilloPractice = false;
    quilloData.reset();
}

// Kept: offlineEndpoints, serverRouter, connectivityPanel, guid, settings, selectedEndpoint,
// serviceInformation, navigationData, allowRequests; rememberUser, stayConnected, isStudent;
// indexLevelTree and reviewQuestionIndex (set again before they are read); loginUser only when
// the user is remembered.
void Model::dispose() {
    // Objects, lists and dictionaries: null (the selections through their setters, which leave the
    // breadcrumb alone); the chart cache starts empty again.
    selectedDiscipline(nullptr);
    selectedLevel(nullptr);
    selectedAxis(nullptr);
    selectedSkill(nullptr);
    selectedModule(nullptr);
    selectedContent(nullptr);
    loginData = nullptr;
    loginDisciplines = nullptr;
    apps = nullptr;
    selectedAchievement = nullptr;
    currentEvaluation = nullptr;
    currentEvaluationProgress = nullptr;
    reviewQuestions = nullptr;
    currentViewerEvalVO.reset();
    answerKeyQuestionVO = nullptr;
    proficiencyChartData = std::make_shared<ProficiencyCharts>();

    // Flags: false.
    isFirstLogin = false;
    hasManager = false;
    Atualizado = false;
    refreshServiceInfo = false;
    isVindelQuilloPractice = false;
    showAchievementPopup = false;
    animateContentList = false;
    animateContentMenuNewHighScore = false;
    animateContentMenuTrophyUnlocked = false;
    animateContentMenuAchievementUnlocked = false;
    animateContentListIndication = false;
    menuContentViewerOpened = false;

    // The typed password goes too: nothing reads it before the next login types it again. Without
    // "remember user" the name goes as well, so the next pupil does not find it in the field.
    loginPassword.reset();
    if (!rememberUser) loginUser.reset();

    // The pupil's own figures and launch data: none of it may reach the next pupil.
    validTasks = 0;
    unviewedTasks = 0;
    totalScore = 0;
    currentEvalQuilloData.reset();
    wonAchievementIdLevel = std::string();
    navigationModuleCode.reset();
    clearPendingLaunch();

    notifications = nullptr;
}

}  // namespace vindel::model
