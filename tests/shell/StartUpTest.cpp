/*
 * Checks what a launch does to stored preferences, and which views the workspace shows for each
 * value of the setup mode. Both tests work through the preferences: one fills them before the
 * launch and reads them afterwards, the other writes the mode into a running workspace and looks
 * at the views a frame later.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

using StartUpTest = TestEditor;
using testing::IsSupersetOf;

TEST_F(StartUpTest, ResetsTheEditingStateAndKeepsTheRest) {
    const PreferenceTexts kept{{"FontSelect", "42"}, {"FontChanged", "1"}, {"Rating", "1"}};
    const PreferenceTexts reset{
        {"MoveImage", "0"},       {"SetupMode", "0"},       {"AspectSetup", "1"},
        {"SliderMode", "0"},      {"LayerSetup", "0"},      {"TextBold", "0"},
        {"TextItalic", "0"},      {"ImageRotateX_1", "1"},  {"ImageRotateY_100", "1"},
        {"ImageRotateZ_50", "0"}, {"TextRotateX_100", "0"}, {"GraphicRotateZ_1", "0"},
        {"LetterSpace_100", "0"}, {"ColorSetupChange", "0"}};
    fakes.preferenceFile.texts = kept;
    // None of the expected values is 5, so a key that the launch fails to rewrite is noticed.
    for (const auto& [name, value] : reset) {
        fakes.preferenceFile.texts[name] = "5";
    }
    Launch();
    Wait(1s);
    EXPECT_THAT(fakes.preferenceFile.texts, IsSupersetOf(kept));
    EXPECT_THAT(fakes.preferenceFile.texts, IsSupersetOf(reset));
    EXPECT_EQ(GetStage().loop.TargetFrameTime(), 10ms);
}

TEST_F(StartUpTest, EachViewModeShowsItsOwnViews) {
    // The order of this list matters, because the views found shown keep it and are compared with
    // the expected lists as sequences.
    const std::vector<std::string> views{"addBtns",         "viewBtns",      "backgroundSUView",
                                         "bgColorEnable",   "imageSUView",   "textSUView",
                                         "graphicSUSelect", "graphicSUView", "colorSUView"};
    // In this order, since some modes leave a view as the one before had it.
    const std::pair<int, std::vector<std::string>> steps[] = {
        {5, {"colorSUView"}},
        {1, {"backgroundSUView", "bgColorEnable"}},
        {5, {"bgColorEnable", "colorSUView"}},
        {2, {"imageSUView"}},
        {3, {"textSUView"}},
        {4, {"graphicSUSelect"}},
        {8, {"graphicSUSelect"}},
        {6, {"graphicSUView"}},
        {7, {"textSUView"}},
        {-1, {"textSUView"}},
        {0, {"addBtns", "viewBtns"}},
    };
    OpenWorkspace();
    for (const auto& [mode, expected] : steps) {
        Prefs().Set(key::SetupMode, static_cast<ViewMode>(mode));
        // The views follow the stored mode on the next frame, not at the moment it is set.
        Wait(kFrame);
        std::vector<std::string> shown = views;
        std::erase_if(shown, [this](const std::string& name) { return !Object(name).IsShown(); });
        EXPECT_EQ(shown, expected) << "mode " << mode;
    }
}

}  // namespace
}  // namespace vorda
