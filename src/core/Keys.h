#pragma once

#include "core/Modes.h"
#include "platform/Preferences.h"

/// The preference keys, through which components share their state. Each is spelled as stored.
namespace vorda::key {

/// The selected slot; 0 for none.
inline constexpr Key<int> LayerSetup{"LayerSetup"};
inline constexpr Key<ViewMode> SetupMode{"SetupMode"};
inline constexpr Key<vorda::SliderMode> SliderMode{"SliderMode"};
inline constexpr Key<DragTarget> MoveImage{"MoveImage"};

/// The chosen canvas preset, or the number that stands for a custom size.
inline constexpr Key<int> AspectSetup{"AspectSetup"};
/// 1 while a chosen preset has yet to be written into the size fields.
inline constexpr Key<int> AspectEdit{"AspectEdit"};

/// The font chosen last.
inline constexpr Key<int> FontSelect{"FontSelect"};
/// 1 if a font or a font page was chosen since the last text entry.
inline constexpr Key<int> FontChanged{"FontChanged"};

/// One pair of switches, 0 or 1, for all text layers.
inline constexpr Key<int> TextBold{"TextBold"};
inline constexpr Key<int> TextItalic{"TextItalic"};
/// The text that was last put in capitals, as it stood before.
inline constexpr Key<std::string> CapitalizeTempText{"CapitalizeTempText"};
/// The number of spaces after each character of a text layer.
inline constexpr KeyFamily<int> LetterSpace{"LetterSpace"};

/// A layer's angles in whole degrees.
inline constexpr KeyFamily<int> TextRotateX{"TextRotateX"};
inline constexpr KeyFamily<int> TextRotateY{"TextRotateY"};
inline constexpr KeyFamily<int> TextRotateZ{"TextRotateZ"};
inline constexpr KeyFamily<int> GraphicRotateX{"GraphicRotateX"};
inline constexpr KeyFamily<int> GraphicRotateY{"GraphicRotateY"};
inline constexpr KeyFamily<int> GraphicRotateZ{"GraphicRotateZ"};
inline constexpr KeyFamily<int> ImageRotateZ{"ImageRotateZ"};
/// -1 where a picture is mirrored left to right (X) or top to bottom (Y), else 1.
inline constexpr KeyFamily<int> ImageRotateX{"ImageRotateX"};
inline constexpr KeyFamily<int> ImageRotateY{"ImageRotateY"};

/// The palette's colours, as "#RRGGBB".
inline constexpr KeyFamily<std::string> ColorSetUp{"ColorSetUp"};
/// 1 shows the stored palette; 0 writes and shows the default one.
inline constexpr Key<int> ColorSetupChange{"ColorSetupChange"};
/// 1 if the user chose to keep the palette between runs.
inline constexpr Key<int> ColorSetupSaved{"ColorSetupSaved"};

inline constexpr Key<int> AppStarts{"AppStarts"};
/// 0 if this start is to schedule a reminder.
inline constexpr Key<int> StartNotification{"StartNotification"};
/// Which reminder text was drawn at this start.
inline constexpr Key<int> RandomNotification{"RandomNotification"};

/// 1 while the rating countdown runs.
inline constexpr Key<int> RatingGo{"RatingGo"};
/// The time of the rate tap, in ticks.
inline constexpr Key<std::string> RatingOpen{"RatingOpen"};
/// 1 once the countdown has run out.
inline constexpr Key<int> Rating{"Rating"};

}  // namespace vorda::key
