#include "graphics/StickerCategories.h"
#include "support/StickerEditor.h"

namespace vorda {
namespace {

class StickerCatalogueTest : public StickerEditor {
protected:
    ImageObject& Thumbnail(const StickerCategory& category, int item) {
        return Object<ImageObject>(Numbered(category.thumbnail, item));
    }

    /// The thumbnails that have a picture or are not wholly transparent.
    int FilledThumbnails() {
        int filled = 0;
        for (const StickerCategory& category : kStickerCategories) {
            for (int item = 1; item <= category.count; ++item) {
                const ImageObject& thumbnail = Thumbnail(category, item);
                filled += thumbnail.GetPicture() != Picture() || thumbnail.GetColour().alpha > 0;
            }
        }
        return filled;
    }
};

TEST_F(StickerCatalogueTest, ATabShowsAndFillsItsOwnCategoryAlone) {
    OpenPicker();
    int stickers = 0;
    for (const StickerCategory& chosen : kStickerCategories) {
        SCOPED_TRACE(chosen.title);
        Tap(chosen.title);
        for (const StickerCategory& other : kStickerCategories) {
            EXPECT_EQ(Object(other.marker).IsShown(), &other == &chosen);
            EXPECT_EQ(Offers(std::string(other.title) + " 1"), &other == &chosen);
        }
        stickers += chosen.count;
        EXPECT_EQ(Thumbnail(chosen, chosen.count).GetPicture(), Picture(StickerPicture{stickers}));
        EXPECT_EQ(Thumbnail(chosen, chosen.count).GetColour(), kWhite);
        EXPECT_EQ(FilledThumbnails(), stickers) << "those not yet shown stay blank";
    }
}

TEST_F(StickerCatalogueTest, ClosingBlanksEveryThumbnailAndReopeningShowsTheLastCategory) {
    OpenPicker();
    Tap("Texture");
    ImageObject& filter = *Ui().filt.back();
    filter.SetPicture(StickerPicture{1});
    Tap("Close");
    EXPECT_EQ(FilledThumbnails(), 0);
    EXPECT_EQ(filter.GetPicture(), Picture());
    EXPECT_EQ(filter.GetColour(), kWhite);

    OpenPicker();
    EXPECT_TRUE(Offers("Texture 44"));
    EXPECT_EQ(FilledThumbnails(), 44);
}

TEST_F(StickerCatalogueTest, AThumbnailFilledAtRestIsBlankedInTheNextFrame) {
    OpenPicker();
    Tap("Close");
    Wait(kFrame);
    const StickerCategory& last = kStickerCategories[std::size(kStickerCategories) - 1];
    ImageObject& sticker = Thumbnail(last, last.count);
    ImageObject& filter = *Ui().filt.front();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        sticker.SetPicture(StickerPicture{1});
        sticker.SetColour(kWhite);
        filter.SetPicture(StickerPicture{1});
        Wait(kFrame);
        EXPECT_EQ(FilledThumbnails(), 0);
        EXPECT_EQ(sticker.GetColour().alpha, 0);
        EXPECT_EQ(filter.GetPicture(), Picture());
    }
}

TEST_F(StickerCatalogueTest, NeitherBlankingNorFillingChangesAnythingASecondTime) {
    const auto changesInAFrame = [this] {
        GetStage().scene.TakeChanges();
        Wait(kFrame);
        return GetStage().scene.TakeChanges().size();
    };
    OpenPicker();
    EXPECT_EQ(changesInAFrame(), 0U);
    Tap("Shape 1");
    EXPECT_EQ(changesInAFrame(), 0U);
}

TEST_F(StickerCatalogueTest, TheSetupViewsTabShowsItsPageAndLeavesThePickerAlone) {
    PlaceSticker();
    Object("graphicSU").Hide();
    Object("labelSU").Show();
    Tap("Sticker");
    EXPECT_TRUE(Offers("Width slider"));
    EXPECT_FALSE(Object("labelSU").IsShown());

    Tap("Close");
    OpenPicker();
    EXPECT_TRUE(Offers("Shape 1"));
}

}  // namespace
}  // namespace vorda
