/*
 * Builds the series items once in Awake and sets them up again at each opening. Both passes use
 * IsOpenSeries and the same numbering, so an item keeps its series while its open state and texts
 * are renewed.
 */
#include "frontend/SeriesSelectPage.h"

#include <string>

#include "data/GlobalData.h"
#include "frontend/Audio.h"
#include "frontend/PageManerger.h"
#include "frontend/UnsetFields.h"
#include "platform/io/templates.h"

TW_REGISTER(SeriesSelectPage, Page_Base) {
    type.Field("itemParentTransform", &SeriesSelectPage::itemParentTransform);
    type.Method("OnBackToMainPage", &SeriesSelectPage::OnBackToMainPage);
}

namespace {
constexpr const char* kSeriesItemTemplate = "Templates/Home/SeriesItemObj";

// If OpenSeriesCount were 2, series 3 would be the closed one, and 1, 2 and 4 would count as open.
bool IsOpenSeries(int n) { return n != GlobalData::OpenSeriesCount + 1; }
}  // namespace

void SeriesSelectPage::Awake() {
    Page_Base::Awake();
    CreateSeriesItems();
}

void SeriesSelectPage::CreateSeriesItems() {
    // Sized before the check, so there is a null slot for each series even when no items can be
    // made.
    seriesItems.assign(GlobalData::SeriesCount, nullptr);
    if (!ReportUnsetFields(*this, {{"itemParentTransform", bool(itemParentTransform)}})) return;
    for (int n = 1; n <= GlobalData::SeriesCount; ++n) {
        auto* item = tw::Templates::InstantiateWith<SeriesItem>(kSeriesItemTemplate, itemParentTransform.Get());
        // A failed item leaves its slot null, so the later ones still stand at n - 1.
        if (!item) continue;
        item->GetNode().SetName("Series" + std::to_string(n));  // a readable path for scripts
        seriesItems[n - 1] = item;
        item->Init(n, IsOpenSeries(n));
    }
}

void SeriesSelectPage::InitSeriesItems() {
    for (int n = 1; n <= static_cast<int>(seriesItems.size()); ++n)
        if (seriesItems[n - 1]) seriesItems[n - 1]->Init(n, IsOpenSeries(n));
}

void SeriesSelectPage::OnBackToMainPage() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    PageManerger::ChangePage(PageType::MainPage);
}

void SeriesSelectPage::OnOpen() { InitSeriesItems(); }

tw::Routine SeriesSelectPage::IE_OnOpen() { co_await tw::NextFrame{}; }

tw::Routine SeriesSelectPage::IE_OnClose() { co_await tw::NextFrame{}; }
