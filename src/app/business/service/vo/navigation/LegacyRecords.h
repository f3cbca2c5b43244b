#pragma once
// Argument records of the legacy remoting connector's module and content operations.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::navigation {

struct ModuloRequisicaoVO : Record {
    int IdUsuario = 0;
    int IdEscola = 0;
    int IdModulo = 0;
    Text Token;

    VINDEL_RECORD(ModuloRequisicaoVO, Record,
        field("IdUsuario", &ModuloRequisicaoVO::IdUsuario),
        field("IdEscola", &ModuloRequisicaoVO::IdEscola),
        field("IdModulo", &ModuloRequisicaoVO::IdModulo),
        field("Token", &ModuloRequisicaoVO::Token))
};

struct ConteudoRequisicaoVO : Record {
    int IdUsuario = 0;
    int IdEscola = 0;
    int IdModulo = 0;
    int IdConteudoOrdemUsuario = 0;
    int IdConteudo = 0;
    Text Token;

    VINDEL_RECORD(ConteudoRequisicaoVO, Record,
        field("IdUsuario", &ConteudoRequisicaoVO::IdUsuario),
        field("IdEscola", &ConteudoRequisicaoVO::IdEscola),
        field("IdModulo", &ConteudoRequisicaoVO::IdModulo),
        field("IdConteudoOrdemUsuario", &ConteudoRequisicaoVO::IdConteudoOrdemUsuario),
        field("IdConteudo", &ConteudoRequisicaoVO::IdConteudo),
        field("Token", &ConteudoRequisicaoVO::Token))
};

}  // namespace vindel::business::service::vo::navigation
