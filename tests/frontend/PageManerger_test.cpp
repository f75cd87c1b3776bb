// The page stack: pages opened and closed as routines, one change at a
// time, in both animation modes, on the tiny scene of
// tests/fixtures/home/stack (MainPage switched as a whole, SettingPage by
// its canvas and slow to close, AboutPage nested and slow to open, and an
// inactive LevelSelectPage that the manager must not find).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/PageManerger.h"
#include "frontend/Page_Base.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/ui/graphic.h"

// A page that records its hooks ("MainPage OnOpen") and, when made
// inactive, where it stood ("MainPage hidden at 720,0"); its routines wait
// the given number of frames.
class StackProbePage : public Page_Base {
    TW_COMPONENT(StackProbePage)
public:
    int openFrames = 1;
    int closeFrames = 1;
    // One list for all pages, so entries keep their order across pages. It is static and outlives
    // a scene, which is why the fixture clears it after loading and after opening the main page.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }

protected:
    void OnOpen() override { Record("OnOpen"); }
    void OnClose() override { Record("OnClose"); }
    tw::Routine IE_OnOpen() override {
        // Each pass suspends the routine until the next frame, so openFrames is the number of
        // frames the opening lasts. With 0 the routine ends without waiting.
        for (int i = 0; i < openFrames; ++i) co_await tw::NextFrame{};
    }
    tw::Routine IE_OnClose() override {
        for (int i = 0; i < closeFrames; ++i) co_await tw::NextFrame{};
    }
    void OnDisable() override {
        Page_Base::OnDisable();
        // Read after the base class has handled the disabling. The casts cut off fractions, so a
        // page at (720, 0) is recorded as "hidden at 720,0".
        const tw::Vec2 at = GetNode().rect.anchoredPosition;
        Record("hidden at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    }

private:
    void Record(const std::string& what) { Events().push_back(GetNode().Name() + " " + what); }
};

// Registers the two wait counts as fields, so pages of the same type can differ in speed:
// SettingPage closes for three frames, while the default is one.
TW_REGISTER(StackProbePage, Page_Base) {
    type.Field("openFrames", &StackProbePage::openFrames);
    type.Field("closeFrames", &StackProbePage::closeFrames);
}

namespace {

using StackEvents = std::vector<std::string>;

// Each test gets a freshly loaded stack scene. The content folder is shared by the whole process,
// so it is saved here and put back in TearDown for the tests that follow.
class PageStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Frame::Reset();
        savedContent_ = tw::Files::ContentFolder();
        tw::Files::SetContentFolder(std::string(TRIWORD_TEST_DIR) + "/fixtures/home/stack");
        // The loader has to be in place, and the content folder set, before LoadNow can build the
        // scene from the fixture files.
        tw::InstallSceneLoader();
        ASSERT_TRUE(tw::Scene::LoadNow("PageStack"));
        // Discards whatever the pages recorded while the scene was being built, so a test sees
        // only the hooks it causes itself.
        StackProbePage::Events().clear();
    }
    void TearDown() override {
        tw::Frame::Reset();
        tw::Files::SetContentFolder(savedContent_);
    }

    // Looks the instance up on each call. Loading the scene again replaces the manager and its
    // pages, so a reference from before the load must not be used after it.
    static PageManerger& Manager() { return *PageManerger::instance; }
    // Only for types whose page the manager found. LevelSelectPage has none, so its test looks at
    // the stack and the node instead.
    static Page_Base& Page(PageType type) { return *Manager().FindPage(type); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) tw::Frame::Run(1 / 60.f);
    }
    // Plays until no change runs (at most a second).
    static void Settle() {
        // Waits for isWork to drop, for at most 60 frames, then plays five more, because
        // SettingPage's three-frame closing goes on after the change itself is over.
        for (int i = 0; i < 60 && Manager().isWork; ++i) Frames(1);
        Frames(5);  // a closing may outlast the change
    }
    // Shown: active, with its canvas on, at (0, 0).
    static bool IsShownOpen(PageType type) {
        // A page can be hidden by its node or by its canvas, so both must be on. The position
        // matters as well: a page still standing at its laid-out place, such as (720, 0), is not
        // open.
        Page_Base& page = Page(type);
        auto* canvas = page.GetNode().GetComponent<tw::Canvas>();
        return page.GetNode().ActiveInHierarchy() && canvas->Enabled() &&
               page.GetNode().rect.anchoredPosition == tw::Vec2{0, 0};
    }
    // Not the opposite of IsShownOpen: a page that is active with its canvas on but away from (0,
    // 0) is neither open nor hidden.
    static bool IsHidden(PageType type) {
        Page_Base& page = Page(type);
        return !page.GetNode().ActiveInHierarchy() || !page.GetNode().GetComponent<tw::Canvas>()->Enabled();
    }
    static std::vector<PageType> Stack() { return Manager().pageTypeList; }
    // Opens the main page as the home scene does, then clears the record.
    static void StartOnMainPage() {
        // Hides the pages first, so that the main page is the only one showing. The stack is not
        // emptied by this, so the helper gives {MainPage} only on a freshly loaded scene.
        PageManerger::CloseAllPage();
        PageManerger::OpenPage(PageType::MainPage);
        Settle();
        StackProbePage::Events().clear();
    }

private:
    std::filesystem::path savedContent_;
};

TEST_F(PageStackTest, FindsTheActivePagesUnderPagesInContainerOrder) {
    std::vector<std::string> names;
    for (const tw::Ref<Page_Base>& page : Manager().allPages) names.push_back(page->GetNode().Name());
    // Order counts here. AboutPage is found although it is nested, and LevelSelectPage is missing
    // because it was inactive when the manager searched.
    EXPECT_EQ(names, (std::vector<std::string>{"MainPage", "SettingPage", "AboutPage"}));
    EXPECT_EQ(Manager().canvas->Name(), "Pages");
    // The laid-out position is remembered, since an open page stands at (0, 0) and has to return
    // to this place when it closes.
    EXPECT_EQ(Page(PageType::SettingPage).prePosition, (tw::Vec2{720, 100}));
}

TEST_F(PageStackTest, ChangePageOnAnEmptyStackOpensWithoutClosingAnything) {
    tw::LogCapture log;
    PageManerger::ChangePage(PageType::MainPage);
    EXPECT_EQ(StackProbePage::Events(), (StackEvents{"MainPage OnOpen"}));  // within the call
    EXPECT_TRUE(IsShownOpen(PageType::MainPage));
    // The page is already in view, but the change lasts until its opening routine has finished
    // waiting.
    EXPECT_TRUE(Manager().isWork);
    Settle();
    EXPECT_FALSE(Manager().isWork);
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage}));
    EXPECT_EQ(Manager().pageList.size(), 1u);
    EXPECT_TRUE(log.Lines().empty());  // the stack itself logs nothing
}

TEST_F(PageStackTest, SynchronisedChangeClosesAndOpensInTheFrameOfTheRequest) {
    StartOnMainPage();
    PageManerger::ChangePage(PageType::AboutPage);
    // No frame has run since the request, so both hooks were called inside ChangePage, the closing
    // one first.
    EXPECT_EQ(StackProbePage::Events(), (StackEvents{"MainPage OnClose", "AboutPage OnOpen"}));
    EXPECT_TRUE(IsShownOpen(PageType::AboutPage));
    Settle();
    // Back at its laid-out place before it was made inactive.
    EXPECT_EQ(StackProbePage::Events(),
              (StackEvents{"MainPage OnClose", "AboutPage OnOpen", "MainPage hidden at 720,0"}));
    EXPECT_TRUE(IsHidden(PageType::MainPage));
    // The closed page stays on the stack below the new one, which is what BackPage later returns
    // to.
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage, PageType::AboutPage}));
}

TEST_F(PageStackTest, UnsynchronisedChangeOpensOnlyAfterTheOldPageIsHidden) {
    StartOnMainPage();
    // From here the opening waits for the closing. Only OnClose runs within the call, and "hidden"
    // is recorded before OnOpen instead of after it.
    Manager().isAnimSynchronize = false;
    PageManerger::ChangePage(PageType::AboutPage);
    EXPECT_EQ(StackProbePage::Events(), (StackEvents{"MainPage OnClose"}));
    EXPECT_FALSE(IsShownOpen(PageType::AboutPage));
    Settle();
    EXPECT_EQ(StackProbePage::Events(),
              (StackEvents{"MainPage OnClose", "MainPage hidden at 720,0", "AboutPage OnOpen"}));
    EXPECT_TRUE(IsShownOpen(PageType::AboutPage));
}

TEST_F(PageStackTest, ACanvasPageIsHiddenByItsCanvasOnceItsSlowClosingEnds) {
    StartOnMainPage();
    PageManerger::ChangePage(PageType::SettingPage);
    Settle();
    PageManerger::ChangePage(PageType::MainPage);
    Frames(2);  // SettingPage closes for three frames; the change is over after one
    EXPECT_FALSE(Manager().isWork);
    Page_Base& setting = Page(PageType::SettingPage);
    EXPECT_TRUE(setting.isClosing);
    EXPECT_TRUE(setting.GetNode().GetComponent<tw::Canvas>()->Enabled());
    Frames(3);
    EXPECT_FALSE(setting.isClosing);
    // The node stays active and only the canvas goes off, so this page records no "hidden" event.
    // The position is restored as it is for the other pages.
    EXPECT_TRUE(setting.GetNode().ActiveInHierarchy());
    EXPECT_FALSE(setting.GetNode().GetComponent<tw::Canvas>()->Enabled());
    EXPECT_EQ(setting.GetNode().rect.anchoredPosition, setting.prePosition);
}

TEST_F(PageStackTest, RequestsDuringAChangeAreDropped) {
    for (bool synchronised : {true, false}) {
        SCOPED_TRACE(synchronised ? "synchronised" : "one after the other");
        // CloseAllPage keeps the stack, so without a new scene the second pass would start on top
        // of the pages left by the first.
        ASSERT_TRUE(tw::Scene::LoadNow("PageStack"));
        StartOnMainPage();
        Manager().isAnimSynchronize = synchronised;
        PageManerger::ChangePage(PageType::AboutPage);
        Frames(1);
        // AboutPage opens slowly, so one frame later the change still runs. If it did not, the
        // three requests below would prove nothing, hence the ASSERT.
        ASSERT_TRUE(Manager().isWork);
        PageManerger::ChangePage(PageType::SettingPage);
        PageManerger::OpenPage(PageType::SettingPage);
        PageManerger::BackPage();
        Settle();
        // Checked after settling, which shows that the requests were dropped and not queued for
        // later.
        EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage, PageType::AboutPage}));
        EXPECT_TRUE(IsShownOpen(PageType::AboutPage));
        EXPECT_TRUE(IsHidden(PageType::SettingPage));
    }
}

TEST_F(PageStackTest, BackPageReopensThePageBelowAndAPageReachedTwiceStaysTwice) {
    StartOnMainPage();
    PageManerger::ChangePage(PageType::SettingPage);
    Settle();
    PageManerger::ChangePage(PageType::MainPage);
    Settle();
    // MainPage is on the stack twice, once for each visit. Going back removes just the top entry,
    // leaving {MainPage, SettingPage}.
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage, PageType::SettingPage, PageType::MainPage}));
    PageManerger::BackPage();
    Settle();
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage, PageType::SettingPage}));
    EXPECT_EQ(Manager().pageList.size(), 2u);
    EXPECT_TRUE(IsShownOpen(PageType::SettingPage));
    EXPECT_TRUE(IsHidden(PageType::MainPage));
}

TEST_F(PageStackTest, BackPageWithOnePageLeavesItOpen) {
    StartOnMainPage();
    PageManerger::BackPage();
    Settle();
    // No hook ran at all: the last page is not closed and opened again, it is left alone.
    EXPECT_TRUE(StackProbePage::Events().empty());
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage}));
    EXPECT_TRUE(IsShownOpen(PageType::MainPage));
    EXPECT_FALSE(Manager().isWork);
}

TEST_F(PageStackTest, CloseAllPageHidesEveryPageAndKeepsTheStack) {
    StartOnMainPage();
    PageManerger::ChangePage(PageType::SettingPage);
    Settle();
    PageManerger::CloseAllPage();
    // No frame runs between the call and these checks, so the pages must be hidden at once,
    // without their closing routines being waited for.
    for (PageType type : {PageType::MainPage, PageType::SettingPage, PageType::AboutPage})
        EXPECT_TRUE(IsHidden(type)) << PageTypeName(type);
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage, PageType::SettingPage}));
    PageManerger::OpenPage(PageType::MainPage);
    Settle();
    EXPECT_TRUE(IsShownOpen(PageType::MainPage));
    // Hidden pages are opened and closed again without getting stuck.
    PageManerger::ChangePage(PageType::AboutPage);
    Settle();
    EXPECT_TRUE(IsShownOpen(PageType::AboutPage));
    EXPECT_TRUE(IsHidden(PageType::MainPage));
}

TEST_F(PageStackTest, ATypeWithoutAPageIsStackedButNothingOpens) {
    StartOnMainPage();
    PageManerger::ChangePage(PageType::LevelSelectPage);  // inactive when the scene was built
    Settle();
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage, PageType::LevelSelectPage}));
    // The type list and the page list can differ in length: the type is recorded, but with no page
    // found there is nothing to add to the second list.
    EXPECT_EQ(Manager().pageList.size(), 1u);
    EXPECT_FALSE(tw::Node::FindInScene("Canvas/Pages/LevelSelectPage")->ActiveSelf());
    // Going back removes the type that had no page and opens MainPage again, so such an entry does
    // not block the stack.
    PageManerger::BackPage();
    Settle();
    EXPECT_EQ(Stack(), (std::vector<PageType>{PageType::MainPage}));
    EXPECT_TRUE(IsShownOpen(PageType::MainPage));
}

}  // namespace
