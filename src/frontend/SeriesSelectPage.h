// SeriesSelectPage: the list of series. Its items are made once, when the
// page is created, from the template "Templates/Home/SeriesItemObj", one
// per series in series order; every opening marks series
// OpenSeriesCount + 1 as not open yet and all others as open.
#pragma once

#include <vector>

#include "frontend/Page_Base.h"
#include "frontend/SeriesItem.h"
#include "platform/core/node.h"

class SeriesSelectPage : public Page_Base {
    TW_COMPONENT(SeriesSelectPage)
public:
    tw::Ref<tw::Node> itemParentTransform;         // the container of the items
    std::vector<tw::Ref<SeriesItem>> seriesItems;  // series n at n - 1

    // The back button: to the main page, whichever page led here.
    void OnBackToMainPage();

protected:
    void Awake() override;
    void OnOpen() override;
    tw::Routine IE_OnOpen() override;
    tw::Routine IE_OnClose() override;

private:
    void CreateSeriesItems();
    // Every item again: series n, open unless it is the next one to come.
    void InitSeriesItems();
};
