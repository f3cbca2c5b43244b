#pragma once
// The one shared state of the app: the selected menu path with its breadcrumb texts, the login data
// and app catalogue, the server registry and endpoints, the settings store, the request-id generator
// and the per-app screen state. One instance per run, touched only on the loop's thread.
//
// Logout runs logout() and then dispose(); dispose() clears the login, menu and launch state and the
// pupil's figures by an explicit list (see Model.cpp) and keeps the connection state, the registry,
// the generator and the store.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/Forward.h"
#include "app/model/NavigationBarData.h"
#include "app/settings/StoreFiles.h"

namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::settings { class Settings; }
namespace vindel::control::util { class Guid; }
namespace vindel::platform::runtime { class Clock; }
namespace vindel::business::viewer::vo { class ViewerEvaluationVO; }
namespace vindel::view::apps { class AbstractApp; }
namespace vindel::view::popups::vo {
class ConnectionEndpointVO;
class ServiceVersionVO;
}  // namespace vindel::view::popups::vo

namespace vindel::model {

class ConnectivityIndicator;

namespace vo = business::service::vo;

// What the registry fill cannot know by itself: per service name, the command classes it serves and
// its ping delegate. The command layer supplies them; names missing here get none.
struct ServiceBinding {
    std::vector<business::service::CommandClass> commands;
    business::service::DelegateClass onlineDelegateClass;
};
using ServiceBindings = std::map<std::string, ServiceBinding>;

using AppCatalogue = std::map<int, std::shared_ptr<view::apps::AbstractApp>>;  // app id -> app descriptor
// module id -> chart answer (null: the answer carried no chart)
using ProficiencyCharts = std::map<int, std::shared_ptr<vo::bi::BICustomCubeResponseVO>>;

class Model {
public:
    // `clock` times the request ids (null: the system clock); `buildProperties` is the Android
    // properties file the system version is read from (empty: the device's own).
    explicit Model(const ServiceBindings& bindings = {}, const platform::runtime::Clock* clock = nullptr,
                   std::filesystem::path buildProperties = {});
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // ---- Static members (dispose never touches them) ----------------------------------------
    // The container's bus, for the views no container injects (achievement popup, tiles, the
    // test rigs' bare views); Main sets it, Core clears it. Static until those views get theirs.
    static inline platform::events::EventDispatcher* DISPATCHER = nullptr;
    // What the start-up endpoint search found, for the login screen.
    bool showConnectionOnStartup = false;      // no endpoint: the settings open over the login
    bool selectedEndpointUnavailable = false;  // the stored choice did not answer

    // ---- Selected menu path (setters write the breadcrumb) ----------------------------------
    const std::shared_ptr<vo::navigation::DisciplinaVO>& selectedDiscipline() const { return selectedDiscipline_; }
    const std::shared_ptr<vo::navigation::DisciplinaSerieVO>& selectedLevel() const { return selectedLevel_; }
    const std::shared_ptr<vo::navigation::DisciplinaSerieEixoVO>& selectedAxis() const { return selectedAxis_; }
    const std::shared_ptr<vo::navigation::HabilidadeVO>& selectedSkill() const { return selectedSkill_; }
    const std::shared_ptr<vo::navigation::ModuloVO>& selectedModule() const { return selectedModule_; }
    const std::shared_ptr<vo::navigation::ConteudoVO>& selectedContent() const { return selectedContent_; }
    void selectedDiscipline(std::shared_ptr<vo::navigation::DisciplinaVO> value);
    void selectedLevel(std::shared_ptr<vo::navigation::DisciplinaSerieVO> value);
    void selectedAxis(std::shared_ptr<vo::navigation::DisciplinaSerieEixoVO> value);
    void selectedSkill(std::shared_ptr<vo::navigation::HabilidadeVO> value);
    void selectedModule(std::shared_ptr<vo::navigation::ModuloVO> value);
    void selectedContent(std::shared_ptr<vo::navigation::ConteudoVO> value);

    // The breadcrumb text of a skill: its name after the first blank (all of it without one), " | ",
    // its description.
    static std::string skillText(const vo::navigation::HabilidadeVO& skill);

    // ---- Menu and breadcrumb ----------------------------------------------------------------
    std::shared_ptr<std::map<int, NavigationBarDataPtr>> navigationData;  // slots 0, 1, 3, 4, 5
    int indexLevelTree = 0;
    std::shared_ptr<ProficiencyCharts> proficiencyChartData;
    std::shared_ptr<vo::navigation::IndicationResponseVO> notifications;
    std::shared_ptr<vo::apps::achievements::AchievementVO> selectedAchievement;
    bool showAchievementPopup = false;
    std::optional<std::string> wonAchievementIdLevel = std::string();
    bool animateContentList = false;
    bool animateContentMenuNewHighScore = false;
    bool animateContentMenuTrophyUnlocked = false;
    bool animateContentMenuAchievementUnlocked = false;
    bool animateContentListIndication = false;
    bool menuContentViewerOpened = false;
    std::shared_ptr<vo::evaluation::NextResultDataVO> currentEvaluationProgress;
    std::shared_ptr<vo::evaluation::AvaliacaoRespostaVO> currentEvaluation;
    std::shared_ptr<std::vector<std::string>> reviewQuestions;
    int reviewQuestionIndex = 0;
    int totalScore = 0;

    // ---- Login and user ---------------------------------------------------------------------
    std::optional<std::string> loginUser;
    std::optional<std::string> loginPassword;
    std::shared_ptr<vo::user::LoginResponseVO> loginData;
    bool isFirstLogin = true;
    bool hasManager = true;
    bool Atualizado = true;
    bool isStudent = true;
    bool showRanking = true;  // the login's ranking permission; the next login overwrites it
    std::shared_ptr<std::vector<std::shared_ptr<vo::navigation::DisciplinaVO>>> loginDisciplines;
    std::shared_ptr<AppCatalogue> apps;
    int validTasks = 0;
    int unviewedTasks = 0;
    bool allowRequests = true;

    // ---- Settings ---------------------------------------------------------------------------
    std::shared_ptr<settings::Settings> settings;
    bool rememberUser = false;
    bool stayConnected = false;

    // ---- Server access ----------------------------------------------------------------------
    std::shared_ptr<business::service::ServerRouter> serverRouter;
    std::shared_ptr<control::util::Guid> guid;  // the request-id generator
    std::shared_ptr<ConnectivityIndicator> connectivityPanel;  // the one connectivity indicator
    std::shared_ptr<std::vector<std::shared_ptr<view::popups::vo::ConnectionEndpointVO>>> offlineEndpoints;
    std::shared_ptr<view::popups::vo::ConnectionEndpointVO> selectedEndpoint;
    std::shared_ptr<std::vector<std::shared_ptr<view::popups::vo::ServiceVersionVO>>> serviceInformation;
    bool refreshServiceInfo = false;
    bool serverSearchRunning = false;  // a network search for school servers runs: one at a time
    bool discoveryPortInUse = false;  // the last server search could not listen: another copy (or program) holds the port

    // ---- Launches of the external apps ------------------------------------------------------
    int vindelQuilloType = 0;
    bool isVindelQuilloPractice = false;
    std::optional<std::string> quilloData;
    std::optional<std::string> currentEvalQuilloData;
    std::shared_ptr<business::viewer::vo::ViewerEvaluationVO> currentViewerEvalVO;  // taken by the next viewer opening
    std::shared_ptr<vo::evaluation::QuestionFindResponseVO> answerKeyQuestionVO;
    std::optional<std::string> navigationModuleCode;

    // ---- Operations -------------------------------------------------------------------------
    // Makes the settings store with the 16-byte key and loads the remembered choices from it.
    // A failing opening raises to the caller (the key chain tries its next key).
    void createSettings(std::span<const std::uint8_t> key,
                        const settings::StoreDirectories& dirs = settings::StoreDirectories::runtime());
    std::shared_ptr<vo::navigation::DisciplinaVO> getDisciplina(int id) const;
    void logout();
    void dispose();
    // Drops the kind, practice flag and data of a pending practice-app launch: run when a launch
    // fails, so that the next launch (of any app, for any pupil) does not take them up.
    void clearPendingLaunch();

    // The eight services in registry order, with their bindings.
    static void fillRegistry(business::service::ServerRouter& router, const ServiceBindings& bindings);
    // The system version as ANDROID_VERSION keeps it: ".0" appended when it has fewer than two dots.
    static std::string androidVersionText(const std::string& release);

private:
    static void readAndroidVersion(const std::filesystem::path& buildProperties);

    NavigationBarData* slot(int index) const;

    std::shared_ptr<vo::navigation::DisciplinaVO> selectedDiscipline_;
    std::shared_ptr<vo::navigation::DisciplinaSerieVO> selectedLevel_;
    std::shared_ptr<vo::navigation::DisciplinaSerieEixoVO> selectedAxis_;
    std::shared_ptr<vo::navigation::HabilidadeVO> selectedSkill_;
    std::shared_ptr<vo::navigation::ModuloVO> selectedModule_;
    std::shared_ptr<vo::navigation::ConteudoVO> selectedContent_;
};

}  // namespace vindel::model
