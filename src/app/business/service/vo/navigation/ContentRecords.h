#pragma once
// Registration of an opened content, the module reset and the protected content address.

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::navigation {

struct ContentRequestVO : AbstractVO {
    Text DisciplineCode;  // Codigo of the selected discipline
    Text ParentNodeCode;  // Codigo of the selected module
    Text NodeCode;        // Codigo of the content
    int ContentNum = 0;   // number of contents of the selected module

    VINDEL_RECORD(ContentRequestVO, AbstractVO,
        field("DisciplineCode", &ContentRequestVO::DisciplineCode),
        field("ParentNodeCode", &ContentRequestVO::ParentNodeCode),
        field("NodeCode", &ContentRequestVO::NodeCode),
        field("ContentNum", &ContentRequestVO::ContentNum))
};

struct ContentResponseVO : AbstractVO {
    bool MustUpdate = false;  // fetch the module's contents again once the content has opened

    VINDEL_RECORD(ContentResponseVO, AbstractVO, field("MustUpdate", &ContentResponseVO::MustUpdate))
};

struct RestartModuleRequestVO : AbstractVO {
    Text NodeCode;  // Codigo of the module to restart

    VINDEL_RECORD(RestartModuleRequestVO, AbstractVO, field("NodeCode", &RestartModuleRequestVO::NodeCode))
};

struct ProtectedUrlRequestVO : Record {
    bool IsMedia = false;
    Text NodeCode;

    VINDEL_RECORD(ProtectedUrlRequestVO, Record,
        field("IsMedia", &ProtectedUrlRequestVO::IsMedia),
        field("NodeCode", &ProtectedUrlRequestVO::NodeCode))
};

struct ProtectedUrlResponseVO : Record {
    Text URL;
    int MediaType = 0;

    VINDEL_RECORD(ProtectedUrlResponseVO, Record,
        field("URL", &ProtectedUrlResponseVO::URL, Required),
        field("MediaType", &ProtectedUrlResponseVO::MediaType))
};

}  // namespace vindel::business::service::vo::navigation
