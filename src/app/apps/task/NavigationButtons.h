#pragma once
// The task package's crumb bar: the same crumb bar as the index app's (a collection of crumbs,
// overlapping buttons at their own widths, a fading last button). Nothing in the app makes one
// yet; its skin is registered under AppTask::NAV_BAR_TASK.

#include "app/apps/index/NavigationButtons.h"

namespace vindel::apps::task {

using TaskCrumb = index::IndexCrumb;

class NavigationButtons : public index::NavigationButtons {};

}  // namespace vindel::apps::task
