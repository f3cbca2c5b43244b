#pragma once
// A headless stage themed as the app themes the index app, on a manual clock.

#include "ThemedAppStage.h"
#include "app/theme/apps/AppIndexTheme.h"

namespace vindel::indextest {

class IndexStage : public apptest::ThemedAppStage<theme::apps::AppIndexTheme> {
public:
    IndexStage() : ThemedAppStage("index") {}
};

}  // namespace vindel::indextest
