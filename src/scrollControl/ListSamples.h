// ListSamples: a showcase of the list widgets for the widget gallery: a touch list of thirty rows
// with its thumb beside a paged container of three pages, built with plain drawn art. The
// widgets ("sampleList", "samplePages") are added to `page`, which keeps them. Main thread only.
#pragma once
#include "platform/display/DisplayObjectContainer.h"

void addListSamples(qor::DisplayObjectContainer& page);
