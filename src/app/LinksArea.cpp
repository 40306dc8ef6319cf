/*
 * Builds the links panel, its buttons, and the prompts and dialogs that belong to it. The parts
 * that lead out of the program share one Outside, which bundles the network, the address opener
 * and the dialog for a missing connection, so it is made before them. Buttons and icons are
 * described in small tables and made by one lambda, which also records each icon in the panel. The
 * rating countdown is created with its prompt and passed back up to the caller.
 */
#include "app/LinksArea.h"

#include "core/Tags.h"
#include "core/Tints.h"
#include "shell/CloseDialog.h"
#include "shell/OpenDialog.h"
#include "shell/Settings.h"
#include "shell/aids/ClearPrefsTestBtn.h"
#include "shell/links/LinkButtons.h"
#include "shell/links/OpenFailure.h"
#include "shell/links/PanelButtons.h"
#include "shell/links/PromptButtons.h"

namespace vorda {
namespace {

// The first and third fields are object names, and the second is the button's caption.
struct LinkRow {
    const char* button;
    const char* title;
    const char* image;
    IconPicture icon;
};

// A link row with a fixed address to open. The share and mail buttons have no such address, so
// they are plain LinkRows.
struct PageRow {
    LinkRow row;
    std::string_view address;
};

constexpr LinkRow kShare{"ShareBtn", "Share", "shareIC", {"share-2"}};
constexpr PageRow kRate{{"RateBtn", "Rate", "rateIC", {"star"}}, setting::kStoreRatingLink};
constexpr LinkRow kMail{"MailBtn", "Mail", "mailIC", {"mail"}};
constexpr PageRow kPages[] = {
    {{"InstagramBtn", "Instagram", "instaIC", {"camera"}}, setting::kInstagramProfile},
    {{"FacebookBtn", "Facebook", "faceIC", {"thumbs-up"}}, setting::kFacebookPage},
    {{"YoutubeBtn", "More apps", "moreIC", {"layout-grid"}}, setting::kDeveloperPage},
    {{"PrivacyPolicyBtn", "Privacy policy", "ppIC", {"shield-check"}}, setting::kPrivacyPolicy},
};

/// A dialog that its close button and Escape hide.
ScreenObject& AddDialog(Stage& stage, const std::string& name, const std::string& closeButton,
                        const std::string& closeTitle) {
    // Starts hidden, so something else has to show it, such as an OpenDialog component.
    auto& dialog = stage.ui.dialogs.AddHidden(name);
    auto& close = dialog.Add<Button>(closeButton, closeTitle);
    stage.loop.Add<CloseDialog>(close, dialog);
    // The close button is registered with the cover so that Escape can act as that button would.
    stage.scene.AddCover(dialog, CoverRank::Entry, &close);
    return dialog;
}

// The chooser is a dialog like the others, with three labels that get no text here and two buttons
// for passing the text on. It uses the stage's clipboard and address opener directly, not through
// Outside.
ShareChooser& LayOutShareChooser(Stage& stage) {
    auto& view = AddDialog(stage, "shareChooser", "shareChooser.cancel", "Cancel");
    return stage.loop.Add<ShareChooser>(ShareChooser::Refs{
        .view = view,
        .title = view.Add<Label>("shareChooser.title"),
        .subject = view.Add<Label>("shareChooser.subject"),
        .text = view.Add<Label>("shareChooser.text"),
        .copy = view.Add<Button>("shareChooser.copy", "Copy text"),
        .mail = view.Add<Button>("shareChooser.mail", "Send by mail"),
        .clipboard = stage.services.clipboard,
        .opener = stage.services.addressOpener,
    });
}

void LayOutLinkButtons(Stage& stage, LinksPanel& panel, const Outside& outside) {
    auto& list = panel.anim.Add("links");
    // The return type is spelled out because a lambda's deduced type would drop the reference.
    // Besides making the button, each call appends its icon to panel.icons, so a button made in
    // another way would leave its icon out of that list.
    const auto add = [&](const LinkRow& row) -> Button& {
        auto& button = list.Add<Button>(row.button, row.title);
        panel.icons.push_back({button.Add<ImageObject>(row.image), row.icon});
        return button;
    };
    // The chooser is made as an argument, so its components join the loop before ShareBtn does.
    stage.loop.Add<ShareBtn>(add(kShare), outside, stage.loop, LayOutShareChooser(stage));
    stage.loop.Add<LinkBtn>(add(kRate.row), outside, kRate.address);
    stage.loop.Add<MailBtn>(add(kMail), outside);
    for (const auto& [row, address] : kPages) {
        stage.loop.Add<LinkBtn>(add(row), outside, address);
    }
}

// The prompt is a button in the panel that opens the rating dialog. The countdown writes to a
// label inside that button, and it goes both to the button that accepts the rating and to the
// caller.
RatingCountdown LayOutRatePrompt(Stage& stage, ScreenObject& parent, const Outside& outside) {
    auto& prompt = parent.Add<Button>("RateOnBtn", "Enjoying Vorda?");
    prompt.SetTag(tag::kRateOnBtn);
    const RatingCountdown countdown(stage.prefs, stage.services.wallClock,
                                    prompt.Add<Label>("timer"));
    // The dialog hangs under the shared dialogs, not under the prompt or the panel, so hiding the
    // panel doesn't by itself hide the dialog.
    auto& dialog = AddDialog(stage, "rateDialog", "RatingCloseBtn", "Not now");
    dialog.Add<Label>("rateDialog.message",
                      "Would you rate Vorda in the store? It helps others to find it.");
    stage.loop.Add<OpenDialog>(prompt, dialog);
    stage.loop.Add<RatingBtn>(dialog.Add<Button>("RatingBtn", "Rate now"), dialog, outside,
                              countdown);
    return countdown;
}

// Has the same shape as the rating prompt, but without a countdown, so there is nothing to return.
void LayOutFollowPrompt(Stage& stage, ScreenObject& parent, const Outside& outside) {
    auto& dialog = AddDialog(stage, "instaDialog", "InstagramCloseBtn", "Not now");
    dialog.Add<Label>("instaDialog.message", "Follow Vorda on Instagram for ideas and tips.");
    stage.loop.Add<OpenDialog>(parent.Add<Button>("InstagramOnBtn", "Follow us"), dialog);
    stage.loop.Add<InstagramFollowBtn>(dialog.Add<Button>("InstagramFollowBtn", "Follow"), dialog,
                                       outside);
}

}  // namespace

RatingCountdown LayOutLinks(Stage& stage) {
    const MessageDialog networkDialog(stage.scene, stage.ui.dialogs, "networkDialog",
                                      "There is no internet connection.");
    // Keeps the network dialog's view, so that dialog has to be made first.
    const Outside outside{stage.services.network, stage.services.addressOpener, networkDialog.view};
    const MessageDialog openFailureDialog(stage.scene, stage.ui.dialogs, "openFailureDialog",
                                          "No application on this device could open the link.");
    // A link that can't be opened has a dialog of its own, apart from the one for a missing
    // connection.
    stage.loop.Add<OpenFailure>(stage.ui.dialogs, stage.services.addressOpener,
                                openFailureDialog.view);

    auto& view = stage.scene.Root().AddHidden("settingsView");
    // The view and the animated part inside it both start hidden. The icon list starts empty and
    // is filled by the button table and the heading below.
    LinksPanel panel{view, view.AddHidden<Animator>("SettingsOn"), {}};
    LayOutLinkButtons(stage, panel, outside);
    auto& headingIcon = panel.anim.Add<ImageObject>("phiIC");
    headingIcon.SetColour(kHighlight);
    // The heading's icon is added by hand, since it has no button. It must be in the list before
    // the panel is handed to the components that open and close it.
    panel.icons.push_back({headingIcon, IconPicture{"link"}});
    panel.anim.Add<Label>("settingsView.heading", "Links");

    auto& close = panel.anim.Add<Button>("CloseSettingsBtn", "Close");
    // The panel has its own rank, different from the Entry rank that its dialogs use.
    stage.scene.AddCover(view, CoverRank::Panel, &close);
    stage.loop.Add<SettingsBtn>(stage.ui.loadView.Add<Button>("SettingsBtn", "Links"), panel);
    stage.loop.Add<CloseSettingsBtn>(close, panel);

    auto& clearPrefs = panel.anim.Add<Button>("ClearPrefsTestBtn", "Clear preferences");
    // The button and its component are made in either case, and only its visibility depends on
    // --aids. The object can therefore be found by name even when it isn't shown.
    clearPrefs.SetShown(stage.options.aids);
    stage.loop.Add<ClearPrefsTestBtn>(clearPrefs, stage.prefs);

    LayOutFollowPrompt(stage, panel.anim, outside);
    return LayOutRatePrompt(stage, panel.anim, outside);
}

}  // namespace vorda
