/*
 * Taps through the links panel and checks which addresses reach the fake opener and which dialogs
 * appear. Links, prompts and sharing all go out through that opener, after a look at the network.
 * When the network is gone or the opener fails, a dialog takes over, and closing it must lead back
 * to the panel. The escaping used for mail links is tested separately at the end.
 */
#include "shell/Settings.h"
#include "shell/links/MailLink.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinksTest : public TestEditor {
protected:
    void SetUp() override {
        Launch();
        Tap("Links");
    }

    // Empties the record as it is read, so the next check sees only the addresses opened since.
    std::vector<std::string> TakeOpened() { return std::exchange(fakes.addressOpener.opened, {}); }
};

TEST_F(LinksTest, EachLinkOpensItsAddress) {
    const std::pair<const char*, std::string_view> links[] = {
        {"Rate", setting::kStoreRatingLink},         {"Instagram", setting::kInstagramProfile},
        {"Facebook", setting::kFacebookPage},        {"More apps", setting::kDeveloperPage},
        {"Privacy policy", setting::kPrivacyPolicy},
    };
    for (const auto& [title, address] : links) {
        Tap(title);
        EXPECT_THAT(TakeOpened(), ElementsAre(address)) << title;
    }
    Tap("Mail");
    EXPECT_THAT(TakeOpened(), ElementsAre("mailto:" + std::string(setting::kContactAddress) +
                                          "?subject=On%20Vorda%20Team"
                                          "&body=I%27m%20in%20love%20with%20Vorda.%20Thanks%21"));
    // The panel's own link opens the same store address as the prompt, but must leave the stored
    // countdown state alone.
    EXPECT_EQ(Prefs().Get(key::RatingGo), 0) << "only the prompt starts the countdown";
}

TEST_F(LinksTest, OfflineEveryWayOutShowsTheDialogInstead) {
    fakes.network.reachable = false;
    for (const char* title : {"Share", "Rate", "Mail", "Instagram", "Facebook", "More apps",
                              "Privacy policy", "Enjoying Vorda?", "Follow us"}) {
        Tap(title);
        EXPECT_TRUE(Object("networkDialog").IsOnScreen()) << title;
        Tap("OK");
        // "Close" belongs to the panel beneath, so it is offered again only if no dialog still
        // covers it.
        EXPECT_TRUE(Offers("Close")) << title << " left a dialog open";
    }
    EXPECT_THAT(TakeOpened(), IsEmpty());
}

TEST_F(LinksTest, ALinkThatNoApplicationOpensShowsADialog) {
    // Each entry is a path of taps, the last of which opens an address. The first names the way in
    // messages.
    const std::vector<std::string> ways[] = {
        {"Rate"},
        {"Mail"},
        {"Instagram"},
        {"Facebook"},
        {"More apps"},
        {"Privacy policy"},
        {"Enjoying Vorda?", "Rate now"},
        {"Follow us", "Follow"},
        {"Share", "Send by mail"},
    };
    fakes.addressOpener.fails = true;
    for (const auto& way : ways) {
        for (const std::string& title : way) {
            Tap(title);
        }
        // The address is still handed over exactly once; the failure shows only afterwards.
        EXPECT_EQ(TakeOpened().size(), 1) << way.front();
        EXPECT_TRUE(Object("openFailureDialog").IsOnScreen()) << way.front();
        Tap("OK");
        EXPECT_TRUE(Offers("Close")) << way.front() << " left a dialog open";
    }
    fakes.addressOpener.fails = false;
    // A later link that opens must not bring the dialog back because of an earlier failure.
    Tap("Rate");
    EXPECT_FALSE(Object("openFailureDialog").IsOnScreen());
}

TEST_F(LinksTest, SharingOffersTheTextToCopyOrToMail) {
    const std::string text = "Vorda " + std::string(setting::kStoreWebAddress);
    Tap("Share");
    EXPECT_EQ(Object<Label>("shareChooser.title").Text(), "SHARE GAME");
    Tap("Cancel");
    // Cancelling leaves the clipboard untouched, so the text found there later comes from the copy
    // button.
    EXPECT_EQ(fakes.clipboard.text, "");

    Tap("Share");
    Tap("Copy text");
    EXPECT_EQ(fakes.clipboard.text, text);

    Tap("Share");
    Tap("Send by mail");
    // The subject is fixed text that is already escaped, while the body is escaped from the same
    // text that the copy button offers.
    EXPECT_THAT(TakeOpened(),
                ElementsAre("mailto:?subject=Hey%2c%20have%20to%20try%20this%20Graphic%20Desing"
                            "%20App%2c%20soo%20nice%21&body=" +
                            MyEscapeURL(text)));
    EXPECT_TRUE(Offers("Close"));
}

TEST_F(LinksTest, TheIconsHaveTheirPicturesOnlyWhileThePanelIsOpen) {
    // Counts the icons whose picture differs from a default Picture, which stands for having none.
    const auto countPictures = [this] {
        const auto icons = {"shareIC", "rateIC", "mailIC", "instaIC",
                            "faceIC",  "moreIC", "ppIC",   "phiIC"};
        return std::ranges::count_if(icons, [this](const char* name) {
            return Object<ImageObject>(name).GetPicture() != Picture();
        });
    };
    EXPECT_FALSE(Offers("Start"));
    Tap("Close");
    EXPECT_EQ(countPictures(), 0);
    Tap("Links");
    EXPECT_EQ(countPictures(), 8);
}

TEST_F(LinksTest, ThePromptsActOnlyWhenAcceptedAndGiveWayWhenTheNetworkGoes) {
    for (const char* prompt : {"Enjoying Vorda?", "Follow us"}) {
        Tap(prompt);
        Tap("Not now");
        Tap(prompt);
        // One frame offline while the prompt is open is enough to replace it with the network
        // dialog. The network is back before "OK" is tapped, and the dialog still waits for that
        // tap.
        fakes.network.reachable = false;
        Wait(kFrame);
        fakes.network.reachable = true;
        Settle();
        Tap("OK");
    }
    EXPECT_THAT(TakeOpened(), IsEmpty());

    Tap("Follow us");
    Tap("Follow");
    EXPECT_THAT(TakeOpened(), ElementsAre(setting::kInstagramProfile));
    EXPECT_TRUE(Offers("Close"));
}

TEST(MailLinkTest, EscapesReservedControlAndNonAsciiBytes) {
    // Escapes are lower case and made byte by byte, so é, two bytes in UTF-8, becomes %c3%a9. A
    // space becomes %20 and not a plus sign.
    EXPECT_EQ(MyEscapeURL("a+b c\n\x7Fé"), "a%2bb%20c%0a%7f%c3%a9");
    // The string has 25 characters, and each one escaped takes three, which makes 75.
    EXPECT_EQ(MyEscapeURL(R"(@&;:<>=?"'/\!#%+$,{}|^[]`)").size(), 3 * 25U);
    EXPECT_EQ(MyEscapeURL("Az09-_.~*()"), "Az09-_.~*()");
}

}  // namespace
}  // namespace vorda
