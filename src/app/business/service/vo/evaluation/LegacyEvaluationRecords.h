#pragma once
// Records of the older evaluation protocol; no operation of the HTTP connector uses them.

#include "app/business/service/vo/navigation/ConteudoVO.h"

namespace vindel::business::service::vo::evaluation {

struct AvaliacaoRequisicaoVO : Record {
    int IdUsuario = 0;
    int IdEscola = 0;
    int Acesso = 0;
    Text Token;
    int IdAvaliacao = 0;
    int IdModulo = 0;
    int IdConteudoOrdemUsuario = 0;
    int IdConteudo = 0;
    int IdQuestao = 0;
    int Resposta = 0;
    int Tempo = 0;

    VINDEL_RECORD(AvaliacaoRequisicaoVO, Record,
        field("IdUsuario", &AvaliacaoRequisicaoVO::IdUsuario),
        field("IdEscola", &AvaliacaoRequisicaoVO::IdEscola),
        field("Acesso", &AvaliacaoRequisicaoVO::Acesso),
        field("Token", &AvaliacaoRequisicaoVO::Token),
        field("IdAvaliacao", &AvaliacaoRequisicaoVO::IdAvaliacao),
        field("IdModulo", &AvaliacaoRequisicaoVO::IdModulo),
        field("IdConteudoOrdemUsuario", &AvaliacaoRequisicaoVO::IdConteudoOrdemUsuario),
        field("IdConteudo", &AvaliacaoRequisicaoVO::IdConteudo),
        field("IdQuestao", &AvaliacaoRequisicaoVO::IdQuestao),
        field("Resposta", &AvaliacaoRequisicaoVO::Resposta),
        field("Tempo", &AvaliacaoRequisicaoVO::Tempo))
};

struct QuestaoVO : Record {
    int IdQuestao = 0;
    Text Identificador;
    Text QuestaoURL;
    int AlternativaCorreta = 0;

    VINDEL_RECORD(QuestaoVO, Record,
        field("IdQuestao", &QuestaoVO::IdQuestao),
        field("Identificador", &QuestaoVO::Identificador),
        field("QuestaoURL", &QuestaoVO::QuestaoURL),
        field("AlternativaCorreta", &QuestaoVO::AlternativaCorreta))
};

// The lists carry no declared element type: their items stay free JSON values.
struct AvaliacaoRespostaVO : Record {
    int IdAvaliacao = 0;
    Ptr<QuestaoVO> Questao;
    int Pontuacao = 0;
    bool Concluida = false;
    bool Finalizada = false;
    bool MelhorAvaliacao = false;
    bool LiberouConquista = false;
    bool Sucesso = false;
    Ptr<navigation::ConteudoVO> Conteudo;
    std::vector<nlohmann::json> Conteudos;
    std::vector<nlohmann::json> Disciplinas;
    std::vector<nlohmann::json> Grafico;
    int IdConquista = 0;
    int IdConquistaTipo = 0;
    int IdNivelConquista = 0;
    int IdEstadoConquistaTipo = 0;
    Text NomeConquistaTipo;
    int QuantidadeNotificacao = 0;

    VINDEL_RECORD(AvaliacaoRespostaVO, Record,
        field("IdAvaliacao", &AvaliacaoRespostaVO::IdAvaliacao),
        field("Questao", &AvaliacaoRespostaVO::Questao),
        field("Pontuacao", &AvaliacaoRespostaVO::Pontuacao),
        field("Concluida", &AvaliacaoRespostaVO::Concluida),
        field("Finalizada", &AvaliacaoRespostaVO::Finalizada),
        field("MelhorAvaliacao", &AvaliacaoRespostaVO::MelhorAvaliacao),
        field("LiberouConquista", &AvaliacaoRespostaVO::LiberouConquista),
        field("Sucesso", &AvaliacaoRespostaVO::Sucesso),
        field("Conteudo", &AvaliacaoRespostaVO::Conteudo),
        list("Conteudos", &AvaliacaoRespostaVO::Conteudos),
        list("Disciplinas", &AvaliacaoRespostaVO::Disciplinas),
        list("Grafico", &AvaliacaoRespostaVO::Grafico),
        field("IdConquista", &AvaliacaoRespostaVO::IdConquista),
        field("IdConquistaTipo", &AvaliacaoRespostaVO::IdConquistaTipo),
        field("IdNivelConquista", &AvaliacaoRespostaVO::IdNivelConquista),
        field("IdEstadoConquistaTipo", &AvaliacaoRespostaVO::IdEstadoConquistaTipo),
        field("NomeConquistaTipo", &AvaliacaoRespostaVO::NomeConquistaTipo),
        field("QuantidadeNotificacao", &AvaliacaoRespostaVO::QuantidadeNotificacao))
};

}  // namespace vindel::business::service::vo::evaluation
