/*
 * Builds text entry and the setup view of a text layer. LayOutText first makes the two components
 * that later steps share: the LayerTexts, used by entry, capitals and the property table, and the
 * TextBtn, which finishing an entry needs. The entry view comes next, then the style buttons, the
 * property sheet and the turn buttons, which look up their controls in that sheet. A wrap slider
 * joins the sheet only when the developer aids are on.
 */
#include "app/Layout.h"
#include "app/PropertySheet.h"
#include "app/TurnButtons.h"
#include "core/properties/HalfTurnBtn.h"
#include "text/TextAlign.h"
#include "text/TextCapitalize.h"
#include "text/TextEntry.h"
#include "text/TextProperties.h"
#include "text/TextStyleBtn.h"
#include "text/TextWrapSlider.h"

namespace vorda {
namespace {

void LayOutEntry(Stage& stage, const Operations& operations, LayerTexts& texts, TextBtn& txtBtn) {
    SharedObjects& ui = stage.ui;
    FrameLoop& loop = stage.loop;
    // One SpacingReset serves both ways out of the entry view, Done and Cancel, so it is made
    // before either.
    auto& spacingReset = loop.Add<SpacingReset>(
        ui.inputField, SpacingReset::Refs{stage.slots, texts, operations.editValues});
    loop.Add<TextEditStart>(ui, operations.creation);
    loop.Add<TextEditDone>(ui.txtEditView.Add<Button>("TextEditDone", "Done"),
                           TextEditDone::Refs{
                               .prefs = stage.prefs,
                               .loop = loop,
                               .ui = ui,
                               .slots = stage.slots,
                               .texts = texts,
                               .spacingReset = spacingReset,
                               .tempText = ui.txtEditView.AddHidden<Label>("tempText"),
                               .txtBtn = txtBtn,
                               .sliderSetup = operations.sliderSetup,
                               .editValues = operations.editValues,
                               .layerTopBtns = operations.layerTopBtns,
                           });
    // Kept in a variable because it is needed twice: as the host of TextEditCancel and as the
    // button that the cover is registered with.
    auto& cancel = ui.txtEditView.Add<Button>("TextEditCancel", "Cancel");
    loop.Add<TextEditCancel>(
        cancel, TextEditCancel::Refs{stage.prefs, stage.slots, spacingReset, ui.txtEditView});
    stage.scene.AddCover(ui.txtEditView, CoverRank::Entry, &cancel);
}

void LayOutStyleButtons(Stage& stage, ScreenObject& textSU, LayerTexts& texts) {
    FrameLoop& loop = stage.loop;
    // Bold and italic share these references and differ only in the preference key that each
    // button is given.
    const TextStyleBtn::Refs refs{stage.prefs, loop, stage.slots};
    loop.Add<TextStyleBtn>(textSU.Add<Button>("TextBold", "Bold"), key::TextBold, refs);
    loop.Add<TextStyleBtn>(textSU.Add<Button>("TextItalic", "Italic"), key::TextItalic, refs);

    // Both icons sit on the button and one is hidden, so it first appears as switched off.
    auto& capitals = textSU.Add<Button>("TextCapitalize", "Capitals");
    loop.Add<TextCapitalize>(capitals, TextCapitalize::Refs{
                                           .prefs = stage.prefs,
                                           .slots = stage.slots,
                                           .texts = texts,
                                           .icOn = capitals.AddHidden("TextCapitalize.icOn"),
                                           .icOff = capitals.Add("TextCapitalize.icOff"),
                                       });

    // Of the three icons only the centre one starts shown, so the button first appears as centred.
    auto& align = textSU.Add<Button>("TextAlign", "Align");
    loop.Add<TextAlign>(align,
                        TextAlign::Icons{.left = align.AddHidden("TextAlign.left"),
                                         .center = align.Add("TextAlign.center"),
                                         .right = align.AddHidden("TextAlign.right")},
                        stage.slots);
}

// Needs a sheet that already holds "Rotation", "Tilt X" and "Tilt Y", since a missing title
// throws. The quarter turns are wired by TurnButtons itself, the flips here.
void LayOutTurnButtons(Stage& stage, ScreenObject& textSU, const PropertySheet& properties) {
    const TurnButtons turns(stage, textSU.Add("textTurns"),
                            {.left = "TextRotatePlus90",
                             .right = "TextRotateMinus90",
                             .flipVertically = "TextRotateX180",
                             .flipHorizontally = "TextRotateY180"},
                            properties["Rotation"]);
    FrameLoop& loop = stage.loop;
    loop.Add<HalfTurnBtn>(turns.flipVertically, properties["Tilt X"], stage.prefs, loop);
    loop.Add<HalfTurnBtn>(turns.flipHorizontally, properties["Tilt Y"], stage.prefs, loop);
}

void LayOutWrapSlider(Stage& stage, PropertySheet& properties) {
    // Going through AddRow gives the slider a chip that switches along with the others. The row is
    // named "TextWrapSlider.row" and the chip "TextWrapSlider.chip", which leaves the bare name
    // for the slider. It follows the table's rows, so it starts hidden unless the table is empty.
    // No PropertyControl is recorded, so the sheet's lookup by title does not reach it.
    auto& row = properties.AddRow("TextWrapSlider", "Wrap");
    auto& slider = row.Add<Slider>("TextWrapSlider", "Wrap slider", SliderRange{0, 200}, 100.0F);
    slider.SetTag("slider");
    auto& txtValue = row.Add<Label>("TextWrapSlider.txtValue");
    txtValue.SetTag("value");
    stage.loop.Add<TextWrapSlider>(slider,
                                   TextWrapSlider::Refs{
                                       .prefs = stage.prefs,
                                       .slots = stage.slots,
                                       .culture = stage.services.culture,
                                       .txtValue = txtValue,
                                       .vlaueTopTxt = row.Add<Label>("TextWrapSlider.vlaueTopTxt"),
                                   });
}

}  // namespace

void LayOutText(Stage& stage, const Operations& operations) {
    SharedObjects& ui = stage.ui;
    // A single instance, so that entry, capitals and the property table all work on the same
    // texts.
    auto& texts = stage.loop.Add<LayerTexts>(ui.layers, stage.prefs, stage.services.culture);
    auto& txtBtn = stage.loop.Add<TextBtn>(ui.textSUView.Add<Button>("TextBtn", "Text"),
                                           ui.textTabs, stage.prefs);
    LayOutEntry(stage, operations, texts, txtBtn);

    ScreenObject& textSU = ui.textTabs.textSU;
    LayOutStyleButtons(stage, textSU, texts);
    // Not const, unlike the sticker sheet, because the wrap slider may still add a row to it.
    PropertySheet properties(stage, operations.sliderSetup, textSU.Add("textProperties"),
                             LayerKind::Text, TextProperties(stage.prefs, texts));
    LayOutTurnButtons(stage, textSU, properties);
    // Without the aids neither the row nor its chip is made, whereas the save formats are made and
    // merely hidden.
    if (stage.options.aids) {
        LayOutWrapSlider(stage, properties);
    }
}

}  // namespace vorda
