// SeriesItem: one series on the series page: its name, its description and
// a button that leads to its levels, or, for a series that is not open yet,
// answers that it is still being made.
#pragma once

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class SeriesItem : public tw::Component {
    TW_COMPONENT(SeriesItem)
public:
    int seriesNumber = 0;
    tw::Ref<tw::Label> m_name;       // shows "Series_<n>_Name"
    tw::Ref<tw::Label> description;  // shows "Series_<n>_Description"
    bool isOpen = false;
    // Optional: a mark shown on a series that is not open yet.
    tw::Ref<tw::Node> makingObj;

    // Becomes series n, open or not; the texts follow the language.
    void Init(int n, bool open);
    // The item's button: a closed series shows the "Home_Making" message;
    // an open one becomes the current series and opens the level page.
    void ToLevelSelectPage();
};
