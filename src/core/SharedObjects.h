#pragma once

#include <vector>

#include "core/AddMenu.h"
#include "core/CanvasSize.h"
#include "core/MessageDialog.h"
#include "platform/objects/Animator.h"
#include "platform/objects/ImageObject.h"
#include "platform/objects/RectObject.h"
#include "platform/objects/ScrollView.h"

namespace vorda {

/// The edit button and its counterpart, which closes the setup views. One of them is shown.
struct EditButtonPair {
    Button& editON;
    Button& editOFF;

    void OfferEdit() const {
        editON.Show();
        editOFF.Hide();
    }
    void OfferClose() const {
        editON.Hide();
        editOFF.Show();
    }
};

/// The save view and the button that opens it.
struct SaveViewPair {
    ScreenObject& saveView;
    Button& saveBtn;

    void Close() const {
        saveView.Hide();
        saveBtn.Show();
    }
};

/// The two tabs of the text setup view, each a marker and a panel.
struct TextTabs {
    ScreenObject& textBtn;
    ScreenObject& fontsBtn;
    ScreenObject& textSU;
    ScreenObject& fontsSU;

    void ChooseText() const { Choose(/*fonts=*/false); }
    void ChooseFonts() const { Choose(/*fonts=*/true); }

private:
    void Choose(bool fonts) const {
        textBtn.SetShown(!fonts);
        fontsBtn.SetShown(fonts);
        textSU.SetShown(!fonts);
        fontsSU.SetShown(fonts);
    }
};

inline constexpr int kFilterCount = 20;

/// The frame of the screen, and the objects that components of more than one folder use. Each
/// area of the layout adds its own objects inside these.
struct SharedObjects : Interface {
    explicit SharedObjects(Scene& scene);

    // The design.
    ScreenObject& aspectCamera;        ///< Carries the save components.
    RectObject& aspectScreenshotView;  ///< The canvas rectangle, in screen pixels.
    ScreenObject& bgView;              ///< The backdrops, listed from back to front.
    ScreenObject& transparentBG;       ///< The chequerboard.
    ScreenObject& jpeg_BG;             ///< White, for a format without transparency.
    ImageObject& bgColor;              ///< The design's background; hidden, it is transparent.
    ScreenObject& layers;

    // The workspace.
    ScreenObject& workView;
    Animator& anim;  ///< "WorkViewOn": takes the editing controls away for the preview.
    ScreenObject& viewBtns;
    ScreenObject& addBtns;
    AddMenu addMenu;
    ScreenObject& slidersValView;  ///< The slider panel.
    ScreenObject& layerBtns;       ///< The button row of a text or sticker layer.
    ScreenObject& imgLayerBtns;    ///< The button row of a picture layer.
    Button& OFFBtn;                ///< The preview's exit button.
    SaveViewPair save;

    // The setup views ("SU").
    ScreenObject& setupViews;
    EditButtonPair edit;
    ScreenObject& backgroundSUView;
    ScreenObject& bgColorEnable;  ///< While it is shown, the picker colours the background.
    ScreenObject& imageSUView;
    ScreenObject& filterSU;
    std::vector<ImageObject*> filt;  ///< The filter thumbnails.
    ScreenObject& textSUView;
    TextTabs textTabs;
    ScreenObject& graphicSUSelect;  ///< The sticker picker.
    ScrollView& scrollGS;           ///< Holds its category tabs.
    ScreenObject& moveArrow;        ///< Shows that there are more of them.
    ScreenObject& graphicSUView;
    ScreenObject& colorSUView;

    // What stands in front of the workspace.
    ScreenObject& loadView;  ///< The start view.
    SizeFields sizeFields;
    ScreenObject& txtEditView;  ///< The text entry.
    InputField& inputField;
    ScreenObject& dialogs;
    MessageDialog layerDialog;  ///< Says that all slots are used.
};

}  // namespace vorda
