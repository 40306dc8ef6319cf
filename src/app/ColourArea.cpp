/*
 * Builds the screen objects for choosing colours and attaches the components that work them.
 * LayOutColours adds the ColorSetup, with which the swatch images are registered, then the swatch
 * rows for background, text and graphics, the picker with its hex dialog, the palette, and the
 * notice of a transparent background. The helpers hand on bundles of references, so that picker,
 * dialog and palette share objects such as the hex field. Objects have to be added before the
 * component that is given them.
 */
#include "app/Layout.h"
#include "colours/ColorSetup.h"
#include "colours/HexEntry.h"
#include "colours/OpenColorSU.h"
#include "colours/Palette.h"
#include "colours/PaletteButtons.h"
#include "colours/SwatchButtons.h"
#include "colours/TransparencyNotice.h"
#include "shell/CloseDialog.h"

namespace vorda {
namespace {

/// The stems of a swatch row's names, to which each swatch adds its palette slot.
struct SwatchNames {
    // With slot 3 the background row's button is named BGColorBtn_3, its image bcolIC3, and its
    // title reads Colour 3.
    const char* button;
    const char* image;
    const char* title;
};

constexpr SwatchNames kBackgroundRow{"BGColorBtn_", "bcolIC", "Colour "};
constexpr SwatchNames kTextRow{"TxtColorBtn_", "tcolIC", "Colour "};
constexpr SwatchNames kGraphicRow{"GraphicColorBtn_", "gcolIC", "Colour "};
constexpr SwatchNames kPaletteRow{"ColorBtn_", "colIC", "Palette "};

ColourTargets TargetsOn(Stage& stage) {
    return {stage.slots, stage.ui.bgColorEnable, stage.ui.bgColor};
}

/// Fills `row` with a button for each palette slot. `arguments` go to its component.
template <class SwatchBtn, class... Arguments>
void AddSwatches(Stage& stage, ColorSetup& colorSetup, ScreenObject& row, const SwatchNames& names,
                 Arguments&&... arguments) {
    for (int slot = 1; slot <= kPaletteSize; ++slot) {
        auto& button = row.Add<Button>(Numbered(names.button, slot), Numbered(names.title, slot));
        button.SetTag("swatch");
        // The four rows register their images under the same slot numbers, so the ColorSetup is
        // given four images for slot 3.
        colorSetup.AddSwatch(slot, button.Add<ImageObject>(Numbered(names.image, slot)));
        // The arguments go in as lvalues and are not forwarded, because the loop needs them again
        // for the next slot and a move could empty them.
        stage.loop.Add<SwatchBtn>(button, slot, arguments...);
    }
}

/// A swatch row that so far holds only the button which opens the colour view.
ScreenObject& AddRowWithOpener(Stage& stage, ScreenObject& view, const std::string& name) {
    auto& row = view.Add(name);
    // The row's name in front keeps the openers of the three rows apart, as in
    // textSwatches.OpenColorSU.
    auto& opener = row.Add<Button>(name + ".OpenColorSU", "Colours");
    opener.SetTag("opener");
    stage.loop.Add<OpenColorSU>(opener, stage.prefs, stage.ui.edit);
    return row;
}

void LayOutSwatchRows(Stage& stage, ColorSetup& colorSetup) {
    SharedObjects& ui = stage.ui;
    auto& background = AddRowWithOpener(stage, ui.backgroundSUView, "backgroundSwatches");
    stage.loop.Add<BGColorTransparent>(background.Add<Button>("BGColorTransparent", "Transparent"),
                                       ui.bgColor);
    AddSwatches<BGColorBtn>(stage, colorSetup, background, kBackgroundRow, stage.prefs, ui.bgColor);

    auto& text = AddRowWithOpener(stage, ui.textTabs.textSU, "textSwatches");
    // The text and graphic rows share one component type and differ in the LayerKind they hand it.
    AddSwatches<LayerColorBtn>(stage, colorSetup, text, kTextRow, LayerKind::Text, stage.prefs,
                               TargetsOn(stage));

    auto& graphic = AddRowWithOpener(stage, ui.graphicSUView, "graphicSwatches");
    AddSwatches<LayerColorBtn>(stage, colorSetup, graphic, kGraphicRow, LayerKind::Graphic,
                               stage.prefs, TargetsOn(stage));
}

void LayOutPalette(Stage& stage, ColorSetup& colorSetup, const Label& hexField) {
    ScreenObject& view = stage.ui.colorSUView;
    const PaletteRefs refs{
        .prefs = stage.prefs,
        .loop = stage.loop,
        .colorSetup = colorSetup,
        .hexTextView = hexField,
        .colorsDialog = view.AddHidden<Label>("colorsDialog", "Your palette will be kept."),
    };
    // The swatches and the two buttons below get the same refs, so they all share one dialog label
    // and one hex field.
    AddSwatches<ColorBtn>(stage, colorSetup, view.Add("paletteSwatches"), kPaletteRow, refs);
    stage.loop.Add<ColorsSave>(view.Add<Button>("ColorsSave", "Keep palette"), refs);
    stage.loop.Add<ColorResetBtn>(view.Add<Button>("ColorResetBtn", "Reset palette"), refs);
}

ColorPicker::Refs AddPickerObjects(Stage& stage, ScreenObject& hexEditView) {
    ScreenObject& view = stage.ui.colorSUView;
    // Members of a braced list are initialised in order, so the objects join their views in the
    // order written here.
    return {
        .culture = stage.services.culture,
        .targets = TargetsOn(stage),
        .hueGO = view.Add<Pad>("hueGO", "Hue bar"),
        .hueTex = view.Add<ImageObject>("hueTex"),
        .satvalGO = view.Add<Pad>("satvalGO", "Saturation and value"),
        .satvalTex = view.Add<ImageObject>("satvalTex"),
        .result = view.Add<ImageObject>("pickerResult"),
        .hexField = view.Add<Label>("hexField"),
        .tempHexText = view.AddHidden<Label>("tempHexText"),
        .hueText = view.Add<Label>("hueText"),
        .satText = view.Add<Label>("satText"),
        .valText = view.Add<Label>("valText"),
        .hexEditBefore = hexEditView.Add<ImageObject>("hexEditBefore"),
        .hexEditResult = hexEditView.Add<ImageObject>("hexEditResult"),
    };
}

void LayOutHexDialog(Stage& stage, ScreenObject& view, ColorPicker& colorPicker,
                     const ColorPicker::Refs& picker) {
    // Takes hexField, tempHexText and hexEditResult over from the picker, so that dialog and
    // picker work on the same objects.
    const HexEntryRefs refs{
        .loop = stage.loop,
        .colorPicker = colorPicker,
        .hexField = picker.hexField,
        .tempHexText = picker.tempHexText,
        .hexEditView = view,
        .hexInputField = view.Add<InputField>("hexInputField", "Hex colour"),
        .hashTag = view.Add<Label>("hashTag", "#"),
        .hexDoneBtn = view.Add("hexDoneBtn"),
        .hexIputOK = view.AddHidden<Label>("hexIputOK", "Six digits: 0–9 and A–F"),
        .hexEditResult = picker.hexEditResult,
    };
    // The opening button sits on the colour view, since the dialog starts hidden and its own
    // children with it.
    stage.loop.Add<HexEditStart>(stage.ui.colorSUView.Add<Button>("HexEditStart", "Hex"), refs);
    stage.loop.Add<HexEditDone>(view.Add<Button>("HexEditDone", "Done"), refs);

    auto& cancel = view.Add<Button>("HexEditCancel", "Cancel");
    stage.loop.Add<CloseDialog>(cancel, view);
    stage.scene.AddCover(view, CoverRank::Entry, &cancel);
}

void LayOutTransparencyNotice(Stage& stage) {
    ScreenObject& view = stage.ui.colorSUView;
    auto& notice = view.AddHidden<Label>("transparencyNotice", "The background is transparent.");
    // The button is a child of the label, so hiding the notice takes the button with it.
    stage.loop.Add<TransparencyNotice>(
        view, notice, notice.Add<Button>("showBackgroundColour", "Show colour"), TargetsOn(stage));
}

}  // namespace

SwatchPainter& LayOutColours(Stage& stage) {
    // Goes first, because AddSwatches registers images with it while the rows are built.
    auto& colorSetup = stage.loop.Add<ColorSetup>(stage.ui.setupViews, stage.prefs);
    LayOutSwatchRows(stage, colorSetup);

    auto& hexEditView = stage.scene.Root().AddHidden("hexEditView");
    // Makes the objects ahead of the picker, the dialog and the palette, which are all given some
    // of them.
    const ColorPicker::Refs picker = AddPickerObjects(stage, hexEditView);
    auto& colorPicker = stage.loop.Add<ColorPicker>(stage.ui.colorSUView, picker);
    LayOutHexDialog(stage, hexEditView, colorPicker, picker);
    LayOutPalette(stage, colorSetup, picker.hexField);
    LayOutTransparencyNotice(stage);
    return colorSetup;
}

}  // namespace vorda
