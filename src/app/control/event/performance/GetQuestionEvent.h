#pragma once
// The performance group's question-view base is the apps group's one.

#include "app/control/event/apps/GetQuestionEvent.h"

namespace vindel::control::event::performance {

using GetQuestionEvent = apps::GetQuestionEvent;

}  // namespace vindel::control::event::performance
