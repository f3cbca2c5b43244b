#pragma once
// A content of a module, and the rule that turns it into the address that opens it.
//
// urlPath and isTrustable are computed on first use from the connection and content-viewer values
// of Constants and then kept for the life of the record. Asking the address of a content that a
// local school server cannot serve throws the access VDLError (60); nothing is cached then.

#include <array>
#include <optional>

#include "app/business/service/vo/navigation/NavigationNodeResponseVO.h"

namespace vindel::business::service::vo::navigation {

class ConteudoVO : public NavigationNodeResponseVO {
public:
    // Content kinds (ContentType).
    static constexpr int CONTENT_VIDEO = 19;
    static constexpr int CONTENT_IMAGE = 20;
    static constexpr int CONTENT_AUDIO = 21;
    static constexpr int CONTENT_LINK = 22;
    static constexpr int CONTENT_TEXT = 23;
    static constexpr int CONTENT_OTHERS = 24;
    static constexpr int CONTENT_CM_LINK = 25;
    static constexpr int CONTENT_CM_APP = 26;
    static constexpr int CONTENT_YOUTUBE = 27;
    static constexpr int CONTENT_GAME = 28;
    static constexpr int CONTENT_EVALUATION = 29;
    static constexpr int CONTENT_RESET = 30;

    // Media types (MediaType).
    static constexpr int MIDIA_VIDEO = 19;
    static constexpr int MIDIA_IMAGE = 20;
    static constexpr int MIDIA_AUDIO = 21;
    static constexpr int MIDIA_LINK = 22;
    static constexpr int MIDIA_TEXT = 23;
    static constexpr int MIDIA_OTHERS = 24;
    static constexpr int MIDIA_CM_LINK = 25;
    static constexpr int MIDIA_CM_APP = 26;
    static constexpr int MIDIA_YOUTUBE = 27;
    static constexpr int MIDIA_GAME = 28;

    // Module-button states.
    static constexpr int CONTENT_RESET_LOCKED_ADVANCE = -2;
    static constexpr int CONTENT_RESET_LOCKED = -1;
    static constexpr int CONTENT_RESET_NO_PROFICIENCY = 0;
    static constexpr int CONTENT_RESET_GOOD = 1;
    static constexpr int CONTENT_RESET_REGULAR = 2;
    static constexpr int CONTENT_RESET_BAD = 3;
    static constexpr int CONTENT_RESET_PERFECT = 4;
    static constexpr int CONTENT_RESET_INDICATED = 5;
    static constexpr int CONTENT_RESET_ADVANCE = 6;
    static constexpr int CONTENT_RESET_ADVANCE_INDICATED = 7;
    static constexpr int CONTENT_RESET_SUCCESS = 100;
    static constexpr int CONTENT_RESET_FAILURE = 101;

    static constexpr const char* OFFLINE_URL_ERROR =
        "[ConteudoVO.offlineURL] Esse conteúdo não está disponível para o seu modelo de acesso.";

    int IdConteudoOrdemUsuario = 0;
    int IdModulo = 0;
    int Ordem = 0;
    bool Accessed = false;
    bool Indicated = false;
    bool Notified = false;
    bool Remedial = false;
    Text Configuration;      // JSON text of content options ("isKhan")
    bool Viewed = false;
    int AnimationOrder = 0;  // client-side order of the entry animation
    bool ByAuthor = false;

    // ---- Aliases ----------------------------------------------------------------------------
    int IdConteudo() const { return NavigationNodeResponseVO::Id(); }
    Text Nome() const override { return MediaName; }
    bool Indicado() const override { return Indicated; }
    bool Notificado() const override { return Notified; }
    bool Reforco() const override { return Remedial; }
    int IdTipoConteudo() const { return ContentType; }
    int IdTipoMidia() const { return MediaType; }

    // ---- Classification by media type -------------------------------------------------------
    bool isAmazon() const;           // the media lives on the content storage
    bool isLoadedByHTML() const;     // shown through a player page (never on Android)
    bool isOnline() const;
    bool isOffline() const;          // a local school server can serve it
    bool isAndroidExternal() const;

    // The address that opens the content; computed once.
    std::string urlPath() const;
    // Whether urlPath is on the content storage host; computed once.
    bool isTrustable() const;

    VINDEL_RECORD(ConteudoVO, NavigationNodeResponseVO,
        field("IdConteudoOrdemUsuario", &ConteudoVO::IdConteudoOrdemUsuario),
        field("IdModulo", &ConteudoVO::IdModulo),
        field("Ordem", &ConteudoVO::Ordem),
        field("Accessed", &ConteudoVO::Accessed),
        field("Indicated", &ConteudoVO::Indicated),
        field("Notified", &ConteudoVO::Notified),
        field("Remedial", &ConteudoVO::Remedial),
        field("Configuration", &ConteudoVO::Configuration),
        field("Viewed", &ConteudoVO::Viewed),
        field("AnimationOrder", &ConteudoVO::AnimationOrder),
        field("ByAuthor", &ConteudoVO::ByAuthor),
        getter("IdConteudo", &ConteudoVO::IdConteudo),
        getter("Nome", &ConteudoVO::Nome),
        getter("Codigo", &ConteudoVO::Codigo),
        getter("IdNivel", &ConteudoVO::IdNivel),
        getter("Pontuacao", &ConteudoVO::Pontuacao),
        getter("MaximaPontuacao", &ConteudoVO::MaximaPontuacao),
        getter("Bloqueado", &ConteudoVO::Bloqueado),
        getter("Indicado", &ConteudoVO::Indicado),
        getter("Notificado", &ConteudoVO::Notificado),
        getter("Reforco", &ConteudoVO::Reforco),
        getter("IdTipoConteudo", &ConteudoVO::IdTipoConteudo),
        getter("IdTipoMidia", &ConteudoVO::IdTipoMidia),
        getter("isAmazon", &ConteudoVO::isAmazon),
        getter("isLoadedByHTML", &ConteudoVO::isLoadedByHTML),
        getter("isOnline", &ConteudoVO::isOnline),
        getter("isOffline", &ConteudoVO::isOffline),
        getter("isAndroidExternal", &ConteudoVO::isAndroidExternal),
        // Both depend on the run's connection and may throw: never part of a written record.
        getter("urlPath", &ConteudoVO::urlPath, Transient),
        getter("isTrustable", &ConteudoVO::isTrustable, Transient))

protected:
    std::string buildOfflineEmbeded(const std::string& localAddress) const;

private:
    std::string offlineURL() const;
    std::string onlineURL() const;

    static constexpr std::array EMBEDDED_TYPES{19, 20, 27};
    static constexpr std::array ONLINE_TYPES{27, 22};
    static constexpr std::array AMAZON_TYPES{19, 20, 21, 23, 25, 28};
    static constexpr std::array OFFLINE_TYPES{19, 20, 21, 23, 25, 28};
    static constexpr std::array EXTERNAL_ANDROID_TYPES{26, 25, 28, 19, 20, 21, 22, 23};

    mutable std::optional<std::string> URL_PATH_HELPER;
    mutable int _isTrustable = -1;  // -1 not computed, 0 false, 1 true
};

}  // namespace vindel::business::service::vo::navigation
