/*
 * Drives the editor through its own controls with a fake gallery and checks what a picture layer
 * does. Adding a picture has three separate steps: taps open the gallery, an answer gives a path
 * or a cancellation, and the end of the load creates the layer or reports a failure. Tests can
 * look at the state between these steps. Later tests set controls by title and compare the slot's
 * objects, its material and the preferences. Those that tap the canvas depend on where the layers
 * lie.
 */
#include <set>

#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PictureLayerTest : public TestEditor {
protected:
    PictureLayerTest() { OpenWorkspace(); }

    void OpenGallery() {
        Tap("Add");
        Tap("Add picture");
    }

    // An empty optional stands for a cancelled pick. A path starts a load that stays open until
    // FinishLoad, so the picture is not there yet when this returns.
    void Answer(const std::optional<std::string>& path) {
        fakes.gallery.Answer(path);
        Settle();
    }

    void FinishLoad() {
        fakes.gallery.FinishLoad();
        Settle();
    }

    /// Leaves the new layer's setup view open.
    LayerSlot& AddPicture() {
        OpenGallery();
        Answer("photo.png");
        FinishLoad();
        // The preference holds the number of the slot whose setup view is open, which after a load
        // is the new picture's.
        return Slot(Prefs().Get(key::LayerSetup));
    }
};

TEST_F(PictureLayerTest, APickedPictureBecomesTheSelectedLayer) {
    // Dropping the lines logged while the workspace opened lets the expectation below name the
    // complete log of one pick.
    fakes.log.lines.clear();
    const LayerSlot& slot = AddPicture();

    EXPECT_THAT(fakes.gallery.picks, ElementsAre(Pair("Select a image", "image/png")));
    EXPECT_THAT(fakes.gallery.loads, ElementsAre(Pair("photo.png", 2048)));
    EXPECT_THAT(fakes.log.lines,
                ElementsAre("pick start", "edit done start", "pick done", "editvalue start"));
    EXPECT_EQ(slot.number, 1);
    EXPECT_EQ(slot.Kind(), LayerKind::Picture);
    EXPECT_TRUE(std::holds_alternative<PixelPicture>(slot.iimg.GetPicture()));
    EXPECT_TRUE(slot.layRect.IsOnScreen());
    for (const char* control : {"Crop", "Filters", "Zoom slider", "Close"}) {
        EXPECT_TRUE(Offers(control)) << control;
    }
}

TEST_F(PictureLayerTest, NothingTakesInputFromTheAddTapUntilThePictureIsWhole) {
    const LayerSlot& text = PlaceLayer(LayerKind::Text);
    // Runs in both waiting phases, before the answer and during the load. The text layer lies at
    // the origin, under the tap and the start of the drag, so input that got through would select
    // or move it.
    const auto tapAndDrag = [&] {
        TapAt({});
        Drag({}, {300, 0});
        EXPECT_THAT(OfferedControls(GetStage().scene.Root()), IsEmpty());
        EXPECT_FALSE(text.layRect.IsShown());
        EXPECT_EQ(text.mro.Position(), (Vec2{}));
        EXPECT_FALSE(Slot(2).IsOccupied());
    };
    Tap("Add");
    Offered<Button>("Add picture").Tap();
    tapAndDrag();
    EXPECT_FALSE(Object("pickLoading").IsOnScreen());

    Answer("photo.png");
    ASSERT_TRUE(fakes.gallery.openLoad);
    EXPECT_TRUE(Object("pickLoading").IsOnScreen());
    // The block must not lapse with time while the load is still open.
    Wait(2s);
    tapAndDrag();

    FinishLoad();
    EXPECT_FALSE(Object("pickLoading").IsOnScreen());
    EXPECT_EQ(text.Kind(), LayerKind::Text);
    EXPECT_EQ(Slot(2).Kind(), LayerKind::Picture);
    EXPECT_TRUE(Slot(2).layRect.IsShown());
    EXPECT_FALSE(text.layRect.IsShown());
    EXPECT_TRUE(Offers("Crop"));
}

TEST_F(PictureLayerTest, ACancelledOrFailedPickUsesNoSlot) {
    OpenGallery();
    Answer(std::nullopt);
    EXPECT_THAT(fakes.gallery.loads, IsEmpty());
    // Serves as the yardstick for the failed pick: dismissing its dialog has to lead back to the
    // same controls.
    const auto afterCancelling = OfferedControls(GetStage().scene.Root());
    EXPECT_TRUE(Offers("Edit"));

    // The fake load ends in this failure. The dialog may appear only after FinishLoad, and its
    // message wraps the failure's text.
    fakes.gallery.failure = Failure{"the file is empty"};
    OpenGallery();
    Answer("empty.png");
    EXPECT_FALSE(Object("pickFailureDialog").IsOnScreen()) << "it was told before the load ended";
    FinishLoad();
    EXPECT_FALSE(Object("pickLoading").IsOnScreen());
    EXPECT_EQ(Object<Label>("pickFailureDialog.message").Text(),
              "The picture was not added: the file is empty.");
    Tap("OK");
    EXPECT_EQ(OfferedControls(GetStage().scene.Root()), afterCancelling);
    EXPECT_FALSE(Slot(1).IsOccupied());

    fakes.gallery.failure.reset();
    // Neither attempt took a slot, so the first picture that loads gets number 1.
    EXPECT_EQ(AddPicture().number, 1);
}

TEST_F(PictureLayerTest, TheLastSlotTakesAPictureAndThenTheGalleryStaysClosed) {
    // Stopping one short of kSlotCount leaves a single slot for the picture.
    for (int number = 1; number < kSlotCount; ++number) {
        PlaceLayer(LayerKind::Text);
    }
    EXPECT_EQ(AddPicture().number, kSlotCount);
    Tap("Close");

    OpenGallery();
    // The one pick is the earlier success. With no slot free the taps lead to a dialog instead,
    // which OK dismisses.
    EXPECT_EQ(fakes.gallery.picks.size(), 1);
    Tap("OK");
    EXPECT_TRUE(Offers("Edit"));
}

// One row for each slider. The value is in slider units and the expected effect in those of the
// slot: 25 on Transparency gives an opacity of 1 - 25 / 100 = 0.75, and 3 on Brightness gives 0.3.
// The label has a scale of its own, as 447 on Width reads 45, a tenth rounded.
struct PropertyCase {
    std::string title;
    const char* entry;
    int mode;
    float value;
    const char* label;
    float (*effect)(const LayerSlot&);
    float expected;
    // The effect after one tap on plus, whose step differs by slider: 10 for Zoom, Width and
    // Height, 1 for Hue, and 0.01 of opacity downwards for Transparency.
    float expectedAfterPlus;
};

const PropertyCase kPropertyCases[] = {
    {"Zoom", "imageZoom", 1, 440, "44", [](auto& slot) { return slot.rt_img.Size().y; }, 440, 450},
    {"Width", "frameScaleX", 2, 447, "45", [](auto& slot) { return slot.rt.Size().x; }, 447, 457},
    {"Height", "frameScaleY", 3, 442, "44", [](auto& slot) { return slot.rt.Size().y; }, 442, 452},
    {"Transparency", "imageAlpha", 4, 25, "25", [](auto& slot) { return slot.iimg.Opacity(); },
     0.75F, 0.74F},
    {"Rotation", "frameRotate", 5, 45, "45", [](auto& slot) { return slot.outerObj.Rotation().z; },
     45, 46},
    {"Brightness", "imageBrightness", 22, 3, "3.0",
     [](auto& slot) { return slot.iimg.GetMaterial().brightness; }, 0.3F, 0.31F},
    {"Saturation", "imageSaturation", 23, 30, "3.0",
     [](auto& slot) { return slot.iimg.GetMaterial().saturation; }, 3, 3.1F},
    {"Contrast", "imageContrast", 24, 15, "1.5",
     [](auto& slot) { return slot.iimg.GetMaterial().contrast; }, 1.5F, 1.6F},
    {"Hue", "imageHue", 25, 8, "8", [](auto& slot) { return slot.iimg.GetMaterial().hue; }, 8, 9},
};

TEST_F(PictureLayerTest, EachPropertySlidesStepsAndResets) {
    const LayerSlot& slot = AddPicture();
    for (const PropertyCase& each : kPropertyCases) {
        SCOPED_TRACE(each.title);
        // Reset is compared with this exactly, without a float tolerance, so it has to restore the
        // very same value.
        const float atStart = each.effect(slot);
        Set(each.title, each.value);
        EXPECT_FLOAT_EQ(each.effect(slot), each.expected);
        EXPECT_EQ(Prefs().Get(key::SliderMode), static_cast<SliderMode>(each.mode));
        const auto& label = Object<Label>(std::string(each.entry) + ".vlaueTopTxt");
        EXPECT_TRUE(label.IsOnScreen());
        EXPECT_EQ(label.Text(), each.label);

        Tap(each.title + " plus");
        EXPECT_FLOAT_EQ(each.effect(slot), each.expectedAfterPlus);
        Tap(each.title + " reset");
        EXPECT_EQ(each.effect(slot), atStart);
    }
}

TEST_F(PictureLayerTest, TheSlidersHoldTheSelectedPicturesValues) {
    const LayerSlot& first = AddPicture();
    std::vector<float> startValues;
    for (const PropertyCase& each : kPropertyCases) {
        startValues.push_back(ValueOf(each.title));
        Set(each.title, each.value);
    }
    Tap("Close");
    // Taken after the edits. Selecting the picture again must refill the sliders without writing
    // to it, which would change the revision.
    const auto revision = first.img.Revision();

    // The second picture moves aside so that the tap at the origin below reaches the first one.
    AddPicture().mro.SetPosition({500, 500});
    for (int index = 0; const PropertyCase& each : kPropertyCases) {
        EXPECT_EQ(ValueOf(each.title), startValues[index++]) << each.title;
    }
    Tap("Close");

    TapAt({});
    Tap("Edit");
    for (const PropertyCase& each : kPropertyCases) {
        EXPECT_FLOAT_EQ(ValueOf(each.title), each.value) << each.title;
    }
    EXPECT_EQ(first.img.Revision(), revision);
}

TEST_F(PictureLayerTest, QuarterTurnsGoTheWayTheySayAndAreStored) {
    const LayerSlot& slot = AddPicture();
    Tap("Turn right");
    // Up turns to the right, so a right turn is clockwise with y pointing up.
    EXPECT_EQ(slot.rt.WorldTransform().MapOffset({0, 1}), (Vec2{1, 0}));
    Tap("Turn left");
    Tap("Turn left");
    // One right and two left turns leave one left turn, stored as 90 degrees.
    EXPECT_EQ(Prefs().Get(key::ImageRotateZ(1)), 90);
}

TEST_F(PictureLayerTest, FlipsAndTiltsLeaveEachOtherAlone) {
    const LayerSlot& slot = AddPicture();
    Set("Tilt X", 30);
    EXPECT_EQ(slot.innerObj.Rotation(), (EulerAngles{30, 0, 0}));
    Tap("Flip vertically");
    EXPECT_TRUE(Object("FrameRotateX180.flash").IsShown());
    EXPECT_EQ(slot.iimg.GetMaterial().textureScale, (Vec2{1, -1}));

    Set("Tilt Y", 20);
    // These two keys hold the signs of the flips, not angles: 1 and -1 match the x and y of the
    // texture scale above, and the tilts leave them alone.
    EXPECT_EQ(Prefs().Get(key::ImageRotateX(1)), 1);
    EXPECT_EQ(Prefs().Get(key::ImageRotateY(1)), -1);
    Tap("Flip horizontally");
    EXPECT_EQ(slot.iimg.GetMaterial().textureScale, (Vec2{-1, -1}));
    EXPECT_EQ(slot.innerObj.Rotation(), (EulerAngles{30, 20, 0}));
}

TEST_F(PictureLayerTest, AFlipReversesTheSelectedPicturesOwnSign) {
    for (int number = 1; number <= 2; ++number) {
        const LayerSlot& slot = AddPicture();
        Tap("Flip horizontally");
        EXPECT_EQ(slot.iimg.GetMaterial().textureScale, (Vec2{-1, 1}));
        Tap("Close");
    }
    // Both pictures lie at the origin and the tap takes the second, so its sign goes from -1 back
    // to 1 while the first keeps -1.
    TapAt({});
    Tap("Edit");
    Tap("Flip horizontally");
    EXPECT_EQ(Prefs().Get(key::ImageRotateX(1)), -1);
    EXPECT_EQ(Prefs().Get(key::ImageRotateX(2)), 1);
}

TEST_F(PictureLayerTest, AFlipKeepsTheSamePartOfACroppedPictureInItsBox) {
    RectObject& mio = AddPicture().mio;
    mio.SetPosition({80, 30});
    Tap("Flip horizontally");
    // The part that lay at one side of the picture lies at the other after mirroring, so the x
    // offset has to change sign with it. A horizontal flip leaves y as it was.
    EXPECT_EQ(mio.Position(), (Vec2{-80, 30}));
}

TEST_F(PictureLayerTest, ThePictureViewChangesNoLayerOfAnotherKind) {
    const LayerSlot& text = PlaceLayer(LayerKind::Text, {400, 0});
    AddPicture();
    // Selects the text while the picture's view is still open, so the picture controls used below
    // no longer have a picture selected to act on.
    TapAt({500, 0});
    ASSERT_TRUE(text.layRect.IsShown());
    const auto revision = Ui().layers.Revision();

    Set("Width", 900);
    Tap("Flip vertically");
    Tap("Filters");
    Tap("Filter 1");
    EXPECT_EQ(Ui().layers.Revision(), revision);
}

TEST_F(PictureLayerTest, AFilterSetsAllFourAdjustmentsAndKeepsThePanelClosed) {
    const Material& material = AddPicture().iimg.GetMaterial();
    Tap("Filters");
    EXPECT_FALSE(Offers("Crop"));
    EXPECT_FALSE(Offers("Zoom"));

    Tap("Filter 19");
    EXPECT_EQ(material.hue, 8);
    // Filter 19 has left a hue of 8, so the 0 expected here shows that a filter also writes the
    // adjustments it keeps neutral.
    Tap("Filter 9");
    EXPECT_FLOAT_EQ(material.brightness, 0.21F);
    EXPECT_FLOAT_EQ(material.contrast, 1.3F);
    EXPECT_FLOAT_EQ(material.saturation, 0.7F);
    EXPECT_EQ(material.hue, 0);
    EXPECT_FALSE(Ui().slidersValView.IsShown());

    Tap("Picture");
    EXPECT_TRUE(Offers("Crop"));
    EXPECT_FALSE(Offers("Filter 1"));
    // The slider runs at ten times the material's contrast, so 1.3 reads 13.
    EXPECT_EQ(ValueOf("Contrast"), 13);
}

TEST_F(PictureLayerTest, EveryFilterHasItsOwnThumbnailWhileThePanelIsShown) {
    AddPicture();
    Tap("Filters");
    // A set of pixel contents drops duplicates, so its size reaches kFilterCount only if no two
    // thumbnails look alike.
    std::set<std::vector<Pixel>> different;
    for (const ImageObject* thumbnail : Ui().filt) {
        const auto pixels = std::get<PixelPicture>(thumbnail->GetPicture())->Pixels();
        different.emplace(pixels.begin(), pixels.end());
    }
    EXPECT_EQ(different.size(), kFilterCount);

    const Picture first = Ui().filt[0]->GetPicture();
    Settle();
    EXPECT_TRUE(Ui().filt[0]->GetPicture() == first) << "a new picture would be drawn anew";
    Tap("Picture");
    // Going back to the picture view has to release the thumbnails, which leaves an empty picture.
    EXPECT_TRUE(Ui().filt[0]->GetPicture() == Picture{});
}

}  // namespace
}  // namespace vorda
