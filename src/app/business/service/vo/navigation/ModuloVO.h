#pragma once
// A module of a skill. Apart from IsAdvancedModule its own fields are set by the curriculum menu
// from other answers; `Conteudos` holds its contents, with the loop time the menu fetched them at.

#include <cstdint>
#include <optional>

#include "app/business/service/vo/navigation/ConteudoVO.h"

namespace vindel::business::service::vo::navigation {

class HabilidadeVO;

class ModuloVO : public NavigationNodeResponseVO {
public:
    int idAvaliacao = 0;               // evaluation session in progress
    bool DeveAbrirAvaliacao = false;   // a new evaluation must be opened first
    Ptr<ConteudoVO> AvaliacaoConteudo; // the module's evaluation item (content type 29 or 30)
    int idConquista = 0;
    int idTipoConquista = 0;
    Text NomeConquista;
    bool TrofeuRecente = false;
    bool TrofeuLiberado = false;
    int idTrofeu = 0;
    bool ConquistaVisualizada = false;
    bool ConquistaDesbloqueada = false;
    bool UltimaAvaliacaoSucesso = false;
    int LastEvaluationProficiency = 0;
    bool IsAdvancedModule = false;
    int StarsCount = 0;
    // Back link to the skill that lists the module; it does not own the skill.
    std::weak_ptr<HabilidadeVO> parentSkill;

    const Collection<Ptr<ConteudoVO>>& Conteudos() const { return _Conteudos; }
    // Stores the collection (also none); the decoding's setter, which stamps no time.
    void setConteudos(Collection<Ptr<ConteudoVO>> value);
    // Stores the collection fetched at `nowMs` of the loop's clock.
    void setConteudos(Collection<Ptr<ConteudoVO>> value, std::int64_t nowMs);

    // The contents must be fetched again at `nowMs`: none are set, none were stamped, or they are
    // older than DATA_REFRESH_TIME.
    bool needRefresh(std::int64_t nowMs) const;

    VINDEL_RECORD(ModuloVO, NavigationNodeResponseVO,
        field("idAvaliacao", &ModuloVO::idAvaliacao),
        field("DeveAbrirAvaliacao", &ModuloVO::DeveAbrirAvaliacao),
        field("AvaliacaoConteudo", &ModuloVO::AvaliacaoConteudo),
        field("idConquista", &ModuloVO::idConquista),
        field("idTipoConquista", &ModuloVO::idTipoConquista),
        field("NomeConquista", &ModuloVO::NomeConquista),
        field("TrofeuRecente", &ModuloVO::TrofeuRecente),
        field("TrofeuLiberado", &ModuloVO::TrofeuLiberado),
        field("idTrofeu", &ModuloVO::idTrofeu),
        field("ConquistaVisualizada", &ModuloVO::ConquistaVisualizada),
        field("ConquistaDesbloqueada", &ModuloVO::ConquistaDesbloqueada),
        field("UltimaAvaliacaoSucesso", &ModuloVO::UltimaAvaliacaoSucesso),
        field("LastEvaluationProficiency", &ModuloVO::LastEvaluationProficiency),
        field("IsAdvancedModule", &ModuloVO::IsAdvancedModule),
        field("StarsCount", &ModuloVO::StarsCount),
        property("Conteudos", &ModuloVO::Conteudos, static_cast<void (ModuloVO::*)(Collection<Ptr<ConteudoVO>>)>(&ModuloVO::setConteudos)),
        VINDEL_NODE_ALIASES(ModuloVO),
        VINDEL_NODE_LEVEL_ALIASES(ModuloVO))

private:
    Collection<Ptr<ConteudoVO>> _Conteudos;
    std::optional<std::int64_t> lastCall;  // the loop's ms when the menu stored fetched contents
};

}  // namespace vindel::business::service::vo::navigation
