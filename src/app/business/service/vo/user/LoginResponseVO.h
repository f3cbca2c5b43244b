#pragma once
// The login answer, kept as `loginData` of Model for the whole login. The role, grade and alias
// getters read the profile in `jds`; without a profile they give 0, false or no text.

#include "app/business/service/vo/user/AuthorizationResponseVO.h"

namespace vindel::business::service::vo::user {

struct LoginResponseVO : Record {
    // Values of RoleTypeId.
    static constexpr int STUDENT = 1;
    static constexpr int TEACHER = 2;
    static constexpr int PRINCIPAL = 3;
    static constexpr int KERNEL = 4;
    static constexpr int SECRETARY = 5;
    static constexpr int AUTHOR = 6;
    static constexpr int ADMIN = 7;

    int sta = 0;   // status number of the answer
    Text tkr;      // refresh token
    Text tka;      // content token
    Ptr<AuthorizationResponseVO> jds;

    bool isAdmin() const { return role() == ADMIN; }
    bool isAuthor() const { return role() == AUTHOR; }
    bool isStudent() const { return role() == STUDENT; }
    bool isTeacher() const { return role() == TEACHER; }
    bool isDirector() const { return role() == PRINCIPAL; }
    bool Secretary() const { return role() == KERNEL || role() == SECRETARY; }
    // The pupil's grade: LevelId 27 is grade 1, 1 to 8 are grades 2 to 9; anything else 0.
    int IdNivel() const {
        const int level = user() ? user()->LevelId : 0;
        if (level == 27) return 1;
        if (level >= 1 && level <= 8) return level + 1;
        return 0;
    }
    Text CodigoNivel() const { return user() ? user()->LevelCode : Text(); }
    int IdEscola() const { return user() ? user()->SchoolId : 0; }
    int IdUsuario() const { return user() ? user()->UserSabiotalId : 0; }
    int IdTipoPapel() const { return role(); }
    Text Token() const { return tka; }  // the content token, not the session token of jds
    Text NomeEscola() const { return user() ? user()->SchoolName : Text(); }
    Text NomeUsuario() const { return user() ? user()->UserName : Text(); }
    int QuantidadeNotificacao() const { return user() ? user()->NotificationCount : 0; }
    int TaskCount() const { return user() ? user()->TaskCount : 0; }
    bool Gerenciador() const { return user() && user()->HasManager; }
    bool Atualizado() const { return user() && user()->Atualizado; }
    std::string featuresPackCode() const { return user() ? textOf(user()->fpc) : std::string(); }
    bool showRakning() const { return user() && user()->Ranking; }

    VINDEL_RECORD(LoginResponseVO, Record,
        field("sta", &LoginResponseVO::sta),
        field("tkr", &LoginResponseVO::tkr),
        field("tka", &LoginResponseVO::tka),
        field("jds", &LoginResponseVO::jds),
        getter("isAdmin", &LoginResponseVO::isAdmin),
        getter("isAuthor", &LoginResponseVO::isAuthor),
        getter("isStudent", &LoginResponseVO::isStudent),
        getter("isTeacher", &LoginResponseVO::isTeacher),
        getter("isDirector", &LoginResponseVO::isDirector),
        getter("Secretary", &LoginResponseVO::Secretary),
        getter("IdNivel", &LoginResponseVO::IdNivel),
        getter("CodigoNivel", &LoginResponseVO::CodigoNivel),
        getter("IdEscola", &LoginResponseVO::IdEscola),
        getter("IdUsuario", &LoginResponseVO::IdUsuario),
        getter("IdTipoPapel", &LoginResponseVO::IdTipoPapel),
        getter("Token", &LoginResponseVO::Token),
        getter("NomeEscola", &LoginResponseVO::NomeEscola),
        getter("NomeUsuario", &LoginResponseVO::NomeUsuario),
        getter("QuantidadeNotificacao", &LoginResponseVO::QuantidadeNotificacao),
        getter("TaskCount", &LoginResponseVO::TaskCount),
        getter("Gerenciador", &LoginResponseVO::Gerenciador),
        getter("Atualizado", &LoginResponseVO::Atualizado),
        getter("featuresPackCode", &LoginResponseVO::featuresPackCode),
        getter("showRakning", &LoginResponseVO::showRakning))

private:
    const UserVO* user() const { return jds && jds->User ? jds->User.get() : nullptr; }
    int role() const { return user() ? user()->RoleTypeId : 0; }
};

}  // namespace vindel::business::service::vo::user
