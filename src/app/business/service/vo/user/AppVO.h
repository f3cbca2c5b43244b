#pragma once
// One entry of the app catalogue; the login command reads it through the Portuguese aliases.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::user {

struct AppVO : Record {
    static constexpr int APP_EVALUATION_ID = 1;
    static constexpr int APP_TRACKING_ID = 2;
    static constexpr int APP_PERFORMANCE_ID = 3;
    static constexpr int APP_ACHIEVEMENTS_ID = 4;
    static constexpr int APP_TASK_ID = 5;
    static constexpr int APP_CONTENTVIEWER_ID = 7;
    static constexpr int APP_PDFREADER_ID = 8;
    static constexpr int APP_YOUTUBE_ID = 9;
    static constexpr int APP_INDEX_SCHOOL_ID = 10;
    static constexpr int APP_INDEX_VINDEL_ID = 11;
    static constexpr int APP_EVALUATION_REVIEW_ID = 12;
    static constexpr int APP_VIEWER_ID = 14;
    static constexpr int CREDITS_ID = 15;
    static constexpr int APP_ACADEMY_ID = 16;
    static constexpr int APP_QUILLO_ID = 17;

    int Id = 0;
    Text Name;
    Text Description;
    bool IsVisibleBar = false;
    Text ConfigurationJson;  // the app's configuration as JSON text
    int TypeId = 0;          // 1 evaluation app, 2 internal app, 3 external app
    Text TypeName;

    Text Nome() const { return Name; }
    int IdTipoApp() const { return TypeId; }
    Text Descricao() const { return Description; }
    Text NomeTipoApp() const { return TypeName; }
    Text Configuracao() const { return ConfigurationJson; }
    bool VisivelNaBarra() const { return IsVisibleBar; }

    VINDEL_RECORD(AppVO, Record,
        field("Id", &AppVO::Id),
        field("Name", &AppVO::Name),
        field("Description", &AppVO::Description),
        field("IsVisibleBar", &AppVO::IsVisibleBar),
        field("ConfigurationJson", &AppVO::ConfigurationJson),
        field("TypeId", &AppVO::TypeId),
        field("TypeName", &AppVO::TypeName),
        getter("Nome", &AppVO::Nome),
        getter("IdTipoApp", &AppVO::IdTipoApp),
        getter("Descricao", &AppVO::Descricao),
        getter("NomeTipoApp", &AppVO::NomeTipoApp),
        getter("Configuracao", &AppVO::Configuracao),
        getter("VisivelNaBarra", &AppVO::VisivelNaBarra))
};

}  // namespace vindel::business::service::vo::user
