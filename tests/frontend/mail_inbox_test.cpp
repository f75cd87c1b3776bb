// The mail inbox: granting by progress, receiving on the main page, the
// inbox button's count, the rows of the inbox page (built from the game's
// own templates and terms) and the reading panel with its advert unlock.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/file_faults.h"
#include "support/game_world.h"
#include "support/play.h"

#include "data/PlayerData.h"
#include "frontend/Mail.h"
#include "frontend/MailItem.h"
#include "frontend/MailListPage.h"
#include "frontend/MailSever.h"
#include "frontend/MailTime.h"
#include "frontend/MainPage.h"
#include "platform/ads/simulation.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"
#include "services/GameSettings.h"

namespace fs = std::filesystem;

namespace {

// The tests that look up the mail's terms spell this key out again, as in
// "Mail_Level1TrueEndingTip_Title", so a new key has to be changed there as well.
constexpr const char* kInboxTipKey = "Level1TrueEndingTip";
// Month, day and second have one digit and the hour is past noon. The padded stored form
// "2018-03-07 14:05:09" therefore differs visibly from the row's "2018/3/7", and a 12-hour form
// would show up at once.
const tw::LocalTime kInboxArrival{2018, 3, 7, 14, 5, 9};

using testsupport::PlayFrames;
using testsupport::TapOn;

// The label is used unchecked, so pass a node that carries one.
std::string InboxLabelText(const tw::Node& node) { return node.GetComponent<tw::Label>()->text; }

// Gives each test its own game world and data folder, a clock stopped at kInboxArrival and an
// empty canvas. The pages are built under that canvas by the Make functions, and the tests choose
// when they open.
class MailInboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.emplace(TRIWORD_CONTENT_DIR, "triword-inbox-data");
        tw::Clock::SetFixed(kInboxArrival);
        canvas_ = tw::Node::Create("Canvas");
        // Anchors at opposite corners with no size difference stretch the canvas over its whole
        // parent, so the pages below it get a real area to be laid out in and tapped.
        canvas_->rect.anchorMin = {0, 0};
        canvas_->rect.anchorMax = {1, 1};
        canvas_->rect.sizeDelta = {0, 0};
    }

    // The fixed time is static state of the clock and would outlast this test, so it is lifted
    // here.
    void TearDown() override {
        tw::Clock::SetFixed(std::nullopt);
        world_.reset();
    }

    fs::path RecordFile() const { return world_->DataFolder() / "Data" / "PlayerData.json"; }

    // The record as the next run would read it from the file.
    static PlayerData& Reloaded() {
        // Dropping the record in memory makes Create read it again, so a change that was never
        // saved is missing from the result. After this call PlayerData::Create() gives the
        // reloaded record too, which some tests use.
        PlayerData::Reset();
        return *PlayerData::Create();
    }

    // Puts a stored record in place as if an earlier run had left it. Call it before building the
    // pages that are to show it.
    void UseRecordFixture(const std::string& name) {
        // copy_file does not create folders, and a new world may not have the Data folder yet.
        fs::create_directories(RecordFile().parent_path());
        fs::copy_file(fs::path(TRIWORD_TEST_DIR) / "fixtures/inbox" / name, RecordFile(),
                      fs::copy_options::overwrite_existing);
        // Without this a record already in memory would be used on and the copied file would not
        // be read.
        PlayerData::Reset();
    }

    // The inbox mail of series 1's true ending, received as the main page does.
    static void ReceiveTrueEndingTip() {
        PlayerData& record = *PlayerData::Create();
        // 7 is 1 + 2 + 4: past six and without bit 8, so the server's list holds the tip.
        record.completeStory[0] = 7;
        // Deliver changes just the list it is handed. The Save that follows is what lets Reloaded
        // find the mail later.
        MailSever::Deliver(MailSever().GetAllMailKeyJson(), record.mails);
        record.Save();
    }

    // A main page with only its inbox button (and the count on it).
    MainPage& MakeMainPage() {
        // The members are wired by hand instead of by a template. The count is a child of the
        // button, so hiding the button hides the count with it.
        tw::Node* page = tw::Node::Create("MainPage", canvas_);
        tw::Node* button = tw::Node::Create("MailButton", page);
        tw::Node* count = tw::Node::Create("Count", button);
        auto* main = page->AddComponent<MainPage>();
        main->mailObj = button;
        main->mailNotReadText = count->AddComponent<tw::Label>();
        return *main;
    }

    // The two frames let the part of the opening that is spread over frames run, so the log, the
    // record and the count can be checked right after the call.
    static void OpenMainPage(MainPage& page) {
        page.Open();
        PlayFrames(2);
    }

    MailListPage& MakeInboxPage() {
        tw::Node* node = tw::Templates::Instantiate("Templates/Home/MailListPage", canvas_);
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<MailListPage>();
    }

    // Opened where the page stack shows a page, then laid out.
    static void OpenInboxPage(MailListPage& page) {
        // The instantiated page would otherwise stay where its template puts it.
        page.GetNode().rect.anchoredPosition = {0, 0};
        page.Open();
        PlayFrames(2);
    }

    // Searches the page again at each call, so a test can compare the rows before and after a
    // step. The pointers belong to the page's nodes.
    static std::vector<Mail*> Rows(const MailListPage& page) { return page.mailParent->GetComponentsInChildren<Mail>(); }

    static tw::Node& Panel(const MailListPage& page) { return page.mailItem->GetNode(); }
    static std::string PanelText(const MailListPage& page, const char* part) {
        return InboxLabelText(*Panel(page).Find(std::string("Panel/") + part));
    }
    // Reads the button's own switch, not whether it can be seen, so a hidden panel does not change
    // the answer.
    static bool AdsButtonShown(const MailListPage& page) {
        return Panel(page).Find("Panel/AdsButton")->ActiveSelf();
    }

    tw::Node* canvas_ = nullptr;

private:
    // Optional, so that SetUp can build the world with its arguments and TearDown can end it at a
    // chosen point, after the clock is released.
    std::optional<testsupport::GameWorld> world_;
};

// --- granting and receiving ---

// The hint leads to the true ending (bit 8): past six, and only while that
// bit is missing.
TEST_F(MailInboxTest, TheTrueEndingTipIsGrantedPastSixUntilTheTrueEndingIsSeen) {
    // The lists are compared as plain text, so the order of the fields and the absence of spaces
    // count too.
    constexpr const char* kNone = R"({"MailList":[]})";
    constexpr const char* kTip = R"({"MailList":[{"Key":"Level1TrueEndingTip","Type":"Ads"}]})";
    struct Case {
        int endings;
        const char* list;
    };
    // Two conditions meet here: the value is above 6 and bit 8 is clear. 7 passes both; 12 is 8 +
    // 4 and fails the second; 16 passes both again, and so does 23, which is 16 + 7.
    const Case cases[] = {
        {0, kNone},   // nothing seen
        {6, kNone},   // two of the three companions' endings
        {7, kTip},    // all three companions' endings
        {8, kNone},   // the true ending alone
        {12, kNone},  // the true ending and one more
        {15, kNone},  // every ending
        {16, kTip},   // a bit past the true ending's, without it
        {23, kTip},   // the three and that bit
    };
    for (const Case& c : cases) {
        PlayerData::Create()->completeStory[0] = c.endings;
        EXPECT_EQ(MailSever().GetAllMailKeyJson(), c.list) << "completeStory[0] = " << c.endings;
    }
}

TEST_F(MailInboxTest, WithSixEndingsNothingArrivesAndTheButtonIsHidden) {
    PlayerData::Create()->completeStory[0] = 6;
    MainPage& page = MakeMainPage();
    tw::LogCapture log;
    OpenMainPage(page);
    // The receipt is logged even when it brings nothing, so this line shows that the check ran and
    // the empty list is its result.
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "收信"), 1);
    EXPECT_TRUE(PlayerData::Create()->mails.empty());
    EXPECT_FALSE(page.mailObj->ActiveSelf());
}

TEST_F(MailInboxTest, WithSevenTheNextOpeningBringsTheTipUnread) {
    PlayerData::Create()->completeStory[0] = 7;
    MainPage& page = MakeMainPage();
    tw::LogCapture log;
    OpenMainPage(page);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "加入信件 Level1TrueEndingTip"), 1);
    // Fields not set here keep the defaults of MailData.
    MailData expected;
    expected.m_key = kInboxTipKey;
    expected.m_receivedTime = "2018-03-07 14:05:09";
    expected.m_type = MailType::Ads;
    // Reloaded proves that the mail reached the file, and the record it leaves in memory is the
    // one compared on the next line. The size is asserted first because indexing an empty deque is
    // undefined.
    ASSERT_EQ(Reloaded().mails.size(), 1u);
    EXPECT_EQ(PlayerData::Create()->mails[0], expected);
    EXPECT_TRUE(page.mailObj->ActiveSelf());
    // The same opening that received the mail already counts it, so receiving has to come before
    // the count is set.
    EXPECT_EQ(page.mailNotReadText->text, "1");
}

TEST_F(MailInboxTest, OpeningTheMainPageAgainAddsNothingButSavesAgain) {
    PlayerData::Create()->completeStory[0] = 7;
    MainPage& page = MakeMainPage();
    OpenMainPage(page);
    // A second write would leave the same content behind. With the file gone, its return is proof
    // of the write.
    fs::remove(RecordFile());
    // Capturing starts after the first opening, whose own "加入信件" line would otherwise be counted.
    tw::LogCapture log;
    OpenMainPage(page);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "加入信件"), 0);
    EXPECT_TRUE(fs::exists(RecordFile())) << "the record is written at every receipt";
    EXPECT_EQ(Reloaded().mails.size(), 1u);
}

TEST_F(MailInboxTest, NewMailsStandFirst) {
    std::deque<MailData> mails(1);
    mails[0].m_key = "OldNote";
    // Each entry goes to the front as it is read: A gives A, OldNote, and B then gives B, A,
    // OldNote. The list in the record thus runs from newest to oldest.
    int added = MailSever::Deliver(R"({"MailList":[{"Key":"A","Type":"Normal"},{"Key":"B","Type":"Ads"}]})", mails);
    EXPECT_EQ(added, 2);
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0].m_key, "B");
    EXPECT_EQ(mails[0].m_type, MailType::Ads);
    EXPECT_EQ(mails[1].m_key, "A");
    EXPECT_EQ(mails[1].m_type, MailType::Normal);
    EXPECT_EQ(mails[2].m_key, "OldNote");
}

// Mended: an entry whose Type is no MailType name used to come in as a
// mail of a made-up type; now it is left out and reported.
TEST_F(MailInboxTest, AnEntryWithoutAProperTypeOrKeyIsSkippedAndReported) {
    struct Case {
        const char* entry;
        const char* reported;
    };
    // Names are matched with their case, so "ads" fails where "Ads" would pass. A Type that is a
    // number is reported as missing, like an absent one, because it is not text. A bare string in
    // place of an entry counts as one without a Key.
    const Case cases[] = {
        {R"({"Key":"X","Type":"Letter"})", R"("Type" "Letter" is not a MailType)"},
        {R"({"Key":"X","Type":"ads"})", R"("Type" "ads" is not a MailType)"},
        {R"({"Key":"X","Type":1})", R"("Type" is missing and is not a MailType)"},
        {R"({"Key":"X"})", R"("Type" is missing and is not a MailType)"},
        {R"({"Type":"Ads"})", R"(has no "Key" text)"},
        {R"("X")", R"(has no "Key" text)"},
    };
    for (const Case& c : cases) {
        std::deque<MailData> mails;
        tw::LogCapture log;
        // The good entry stands behind the bad one, so it arrives only if reading goes on after
        // the error. The bad one has index 0, which the expected message names.
        std::string list = std::string(R"({"MailList":[)") + c.entry + R"(,{"Key":"Good","Type":"Normal"}]})";
        EXPECT_EQ(MailSever::Deliver(list, mails), 1) << c.entry;
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].m_key, "Good");
        EXPECT_EQ(log.Count(tw::LogLevel::Error, "mail list: entry 0"), 1) << c.entry;
        EXPECT_EQ(log.Count(tw::LogLevel::Error, c.reported), 1) << c.entry;
    }
}

TEST_F(MailInboxTest, AnUnreadableMailListAddsNothing) {
    // Four ways to fail: no text, text cut off, a root that is not an object, and a MailList that
    // is not an array. Each is reported once and leaves the caller's list as it was.
    for (const char* list : {"", "{\"MailList\":", "[]", R"({"MailList":{}})"}) {
        std::deque<MailData> mails;
        tw::LogCapture log;
        EXPECT_EQ(MailSever::Deliver(list, mails), 0) << list;
        EXPECT_TRUE(mails.empty());
        EXPECT_EQ(log.Count(tw::LogLevel::Error, "mail list: "), 1) << list;
    }
}

// --- the inbox button ---

TEST_F(MailInboxTest, TheCountShowsUnreadMailsAndIsEmptyAtNone) {
    PlayerData& record = *PlayerData::Create();
    MainPage& page = MakeMainPage();
    // The mails are put straight into the record and SetMail is called without opening the page,
    // so no receipt adds to them. Of three mails one is read, which leaves "2".
    record.mails.resize(3);
    record.mails[0].m_isOpen = true;
    page.SetMail();
    EXPECT_TRUE(page.mailObj->ActiveSelf());
    EXPECT_EQ(page.mailNotReadText->text, "2");
    EXPECT_TRUE(page.mailNotReadText->GetNode().ActiveSelf());
    for (MailData& mail : record.mails) mail.m_isOpen = true;
    page.SetMail();
    EXPECT_TRUE(page.mailObj->ActiveSelf()) << "read mails keep the button";
    EXPECT_EQ(page.mailNotReadText->text, "");
    EXPECT_FALSE(page.mailNotReadText->GetNode().ActiveSelf()) << "no empty badge";
    // A default MailData is unread: four mails, three of them read, give "1". The badge was
    // switched off at none, so SetMail has to switch it on again as well as set the text.
    record.mails.emplace_back();
    page.SetMail();
    EXPECT_EQ(page.mailNotReadText->text, "1");
    EXPECT_TRUE(page.mailNotReadText->GetNode().ActiveSelf()) << "a new mail shows the badge again";
}

TEST_F(MailInboxTest, ReadingAMailLowersTheCountAtTheNextMainPageOpening) {
    ReceiveTrueEndingTip();
    MainPage& main = MakeMainPage();
    OpenMainPage(main);
    ASSERT_EQ(main.mailNotReadText->text, "1");
    MailListPage& inbox = MakeInboxPage();
    OpenInboxPage(inbox);
    TapOn(Rows(inbox).at(0)->GetNode());
    EXPECT_EQ(main.mailNotReadText->text, "1") << "not refreshed before the main page opens again";
    // This opening receives mail again, but the tip is already in the record and is not added
    // twice, so the count falls from "1" to nothing.
    OpenMainPage(main);
    EXPECT_EQ(main.mailNotReadText->text, "");
}

// --- the inbox page ---

TEST_F(MailInboxTest, ThePageLogsItsHooksAndBuildsItsRowsOnce) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    tw::LogCapture log;
    OpenInboxPage(page);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "MailListPage Open"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "MailListPage IE_Open"), 1);
    ASSERT_EQ(Rows(page).size(), 1u);
    EXPECT_TRUE(page.isCreateMail);

    // A second mail in the record would give a second row if the next opening built the rows anew.
    PlayerData::Create()->mails.emplace_front();  // arrives while the home scene stays
    page.Close();
    PlayFrames(2);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "MailListPage Close"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "MailListPage IE_Close"), 1);
    OpenInboxPage(page);
    EXPECT_EQ(Rows(page).size(), 1u) << "rows are built once per home scene";
}

TEST_F(MailInboxTest, ARowShowsTitleSenderAndTheDayOfArrival) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    const Mail& row = *Rows(page).at(0);
    EXPECT_EQ(row.titleText->text, tw::Terms::Get("Mail_Level1TrueEndingTip_Title"));
    EXPECT_EQ(row.senderText->text, tw::Terms::Get("Mail_Level1TrueEndingTip_Sender"));
    EXPECT_EQ(row.receivedTimeText->text, "2018/3/7");
    EXPECT_FALSE(row.maskObj->ActiveSelf()) << "no cover on an unread mail";
}

TEST_F(MailInboxTest, ARowFollowsALanguageChange) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    tw::Terms::SetLanguage("TraditionalChinese");
    PlayFrames(1);
    EXPECT_EQ(Rows(page).at(0)->titleText->text, tw::Terms::Get("Mail_Level1TrueEndingTip_Title"));
    // The check above would also hold if both texts had stayed English; this one shows that the
    // language really changed.
    EXPECT_NE(Rows(page).at(0)->titleText->text, "Knocking in the Wall");
}

// Mended: a received time that cannot be read shows no date instead of
// garbage (here the form a locale-dependent writer might have left).
TEST_F(MailInboxTest, AnUnreadableArrivalTimeShowsAnEmptyDate) {
    UseRecordFixture("OddTime.json");
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    ASSERT_EQ(Rows(page).size(), 1u);
    EXPECT_EQ(Rows(page)[0]->receivedTimeText->text, "");
    // The title is still there, so the unreadable time blanks its own label and not the row.
    EXPECT_EQ(Rows(page)[0]->titleText->text, tw::Terms::Get("Mail_Level1TrueEndingTip_Title"));
}

TEST_F(MailInboxTest, OpeningAMailMarksItReadSavesAndShowsIt) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    EXPECT_FALSE(page.mailItem->IsShown()) << "the panel starts hidden";
    tw::LogCapture log;
    TapOn(Rows(page).at(0)->GetNode());
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "開啟信件 Level1TrueEndingTip"), 1);
    // Read from the file, so the mark was saved by the tap itself and not by a later closing of
    // the page.
    EXPECT_TRUE(Reloaded().mails.at(0).m_isOpen);
    EXPECT_TRUE(page.mailItem->IsShown());
    EXPECT_EQ(PanelText(page, "Title"), tw::Terms::Get("Mail_Level1TrueEndingTip_Title"));
    EXPECT_FALSE(Rows(page)[0]->maskObj->ActiveSelf()) << "the cover waits for the next build of the rows";

    TapOn(*Panel(page).Find("Panel/CloseButton"));
    EXPECT_FALSE(page.mailItem->IsShown());
}

TEST_F(MailInboxTest, EscapeClosesAnOpenMail) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    TapOn(Rows(page).at(0)->GetNode());
    ASSERT_TRUE(page.mailItem->IsShown());
    // The key is held for one frame so the panel can see it, then released, since the input state
    // is static and would otherwise stay pressed.
    tw::Input::KeyPressed(tw::Key::Escape);
    PlayFrames(1);
    tw::Input::KeyReleased(tw::Key::Escape);
    PlayFrames(1);
    EXPECT_FALSE(page.mailItem->IsShown());
}

TEST_F(MailInboxTest, ANormalMailShowsItsTextWithoutTheAdvertButton) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    // The received mail is of type Ads; the type passed here is what decides about the button.
    page.OpenMail(kInboxTipKey, MailType::Normal);
    EXPECT_EQ(PanelText(page, "Description"), tw::Terms::Get("Mail_Level1TrueEndingTip_Description"));
    EXPECT_FALSE(AdsButtonShown(page));
}

TEST_F(MailInboxTest, ThePageOpensWithThePanelHidden) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    page.OpenMail(kInboxTipKey, MailType::Ads);
    // The page closes with the mail still open, so it is the next opening that has to find the
    // panel hidden.
    page.Close();
    PlayFrames(2);
    OpenInboxPage(page);
    EXPECT_FALSE(page.mailItem->IsShown());
}

TEST_F(MailInboxTest, AnAdsMailUnlocksItsHintOnlyWhenTheAdvertPays) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    TapOn(Rows(page).at(0)->GetNode());
    EXPECT_TRUE(AdsButtonShown(page));
    EXPECT_EQ(PanelText(page, "Description"), tw::Terms::Get("Mail_Level1TrueEndingTip_Description"));

    {
        // The scope ends this capture before the next one starts, which keeps the failed and the
        // completed advert apart.
        tw::LogCapture log;  // no advert is ready here
        TapOn(*Panel(page).Find("Panel/AdsButton"));
        EXPECT_EQ(log.Count(tw::LogLevel::Info, "廣告失敗"), 1);
    }
    // A failed advert must leave both the saved flag and the button as they were, so the player
    // can try again.
    EXPECT_FALSE(Reloaded().mails.at(0).m_isWatchAds);
    EXPECT_TRUE(AdsButtonShown(page));

    tw::LogCapture log;
    // Calls the completion directly, in place of an advert that has been watched.
    page.mailItem->AdsComplete();
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "廣告完成"), 1);
    EXPECT_TRUE(Reloaded().mails.at(0).m_isWatchAds);
    EXPECT_FALSE(AdsButtonShown(page));
    EXPECT_EQ(PanelText(page, "Description"), tw::Terms::Get("Mail_Level1TrueEndingTip_AdsDescription"));
}

// The whole way, through the advert controllers and the simulated service
// of the shipped settings: the rewarded video loads, shows, is watched to
// its end and closed, and the hint is there.
TEST_F(MailInboxTest, AWatchedRewardedVideoUnlocksTheHint) {
    // The simulation and the settings are static, so they are put back to their start before this
    // test and again at its end.
    tw::ads::Simulation::Reset();
    GameSettings::Reload();
    ASSERT_NE(tw::Templates::Instantiate("Templates/Services", nullptr), nullptr);
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    TapOn(Rows(page).at(0)->GetNode());
    // 3 * 60 frames are three seconds at 60 a second, one more than the loading takes.
    PlayFrames(3 * 60);  // the video has loaded (the settings say 2 s)

    TapOn(*Panel(page).Find("Panel/AdsButton"));
    tw::Node* advert = nullptr;
    // The advert is a root of its own and not part of the test's canvas, so it is looked for by
    // name among the scene's roots.
    for (const auto& root : tw::Scene::Roots())
        if (root->Name() == "HouseAdvert") advert = root.get();
    ASSERT_NE(advert, nullptr) << "the rewarded video is on screen";
    // Reloaded also replaces the record in memory while the advert runs, so the reward has to be
    // entered in the record that is current when it is paid.
    EXPECT_FALSE(Reloaded().mails.at(0).m_isWatchAds) << "nothing is paid before the end";
    PlayFrames(6 * 60);  // watched to its end
    TapOn(*advert->Find("Panel/CloseButton"));
    PlayFrames(2);

    EXPECT_TRUE(Reloaded().mails.at(0).m_isWatchAds);
    EXPECT_FALSE(AdsButtonShown(page));
    EXPECT_EQ(PanelText(page, "Description"), tw::Terms::Get("Mail_Level1TrueEndingTip_AdsDescription"));
    tw::ads::Simulation::Reset();
    GameSettings::Reload();
}

TEST_F(MailInboxTest, AWatchedHintOpensStraightAfterARestart) {
    UseRecordFixture("WatchedHint.json");
    MailListPage& page = MakeInboxPage();
    OpenInboxPage(page);
    ASSERT_EQ(Rows(page).size(), 1u);
    EXPECT_TRUE(Rows(page)[0]->maskObj->ActiveSelf()) << "read mails are covered";
    TapOn(Rows(page)[0]->GetNode());
    EXPECT_FALSE(AdsButtonShown(page));
    EXPECT_EQ(PanelText(page, "Description"), tw::Terms::Get("Mail_Level1TrueEndingTip_AdsDescription"));
}

TEST_F(MailInboxTest, ABrokenRowTemplateIsReportedAndLeavesThePageUsable) {
    ReceiveTrueEndingTip();
    MailListPage& page = MakeInboxPage();
    // Set before the first opening, because that is when the rows are built from this path.
    page.mailPref = "Templates/Home/NoSuchRow";
    tw::LogCapture log;
    OpenInboxPage(page);
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "Templates/Home/NoSuchRow"), 1);
    EXPECT_TRUE(Rows(page).empty());
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "MailListPage IE_Open"), 1);
}

// --- the arrival time's text form ---

// Mended: the time is written in one fixed form of the game's own, read
// back by the same rule, whatever the locale.
TEST(MailTimeTest, TheArrivalTimeIsWrittenInOneFixedFormAndReadsBack) {
    EXPECT_EQ(FormatReceivedTime(kInboxArrival), "2018-03-07 14:05:09");
    // Covers a leap day, the last second of a year and fields that need a leading zero.
    for (tw::LocalTime time : {kInboxArrival, tw::LocalTime{2020, 2, 29, 0, 0, 0},
                               tw::LocalTime{1999, 12, 31, 23, 59, 59}, tw::LocalTime{2026, 1, 1, 9, 3, 0}})
        EXPECT_EQ(ParseReceivedTime(FormatReceivedTime(time)), time) << FormatReceivedTime(time);
    // The date drops the leading zeros and the time of day: "03" becomes 3 and "07" becomes 7,
    // while "11" and "23" stay.
    EXPECT_EQ(ReceivedDateText("2018-03-07 14:05:09"), "2018/3/7");
    EXPECT_EQ(ReceivedDateText("2026-11-23 08:00:00"), "2026/11/23");
}

TEST(MailTimeTest, AnythingElseReadsAsNoDate) {
    // The first texts break the form: another order, other separators, a trailing space, missing
    // zeros. The later ones have the form but no such moment: 30 February, 29 February in 2019
    // (not a leap year), month 13 or 0, day 0, hour 24, minute or second 60, year 0. The last uses
    // full-width digits, which do not count as digits.
    for (const char* text : {"", "garbage", "3/7/2018 2:05:09 PM", "2018/03/07 14:05:09", "2018-03-07T14:05:09",
                             "2018-03-07 14:05:09 ", "2018-3-7 14:05:09", "2018-02-30 10:00:00",
                             "2019-02-29 10:00:00", "2018-13-01 10:00:00", "2018-00-10 10:00:00",
                             "2018-03-00 10:00:00", "2018-03-07 24:00:00", "2018-03-07 12:60:00",
                             "2018-03-07 12:00:60", "0000-01-01 00:00:00", "２０１８-03-07 14:05:09"}) {
        EXPECT_EQ(ParseReceivedTime(text), std::nullopt) << text;
        EXPECT_EQ(ReceivedDateText(text), "") << text;
    }
}

}  // namespace
