/*
 * Checks how outlined labels look in the running window and which pixels the triangle painter
 * covers. The label tests find an item by its name, cut its rectangle out of a screenshot and
 * compare the boxes around pixels of certain colours. The painter tests need no window: they put a
 * quad into a mesh, turn the mesh into a triangle stream, paint that on a transparent image and
 * read the alpha values back.
 */
#include "qt/Conversions.h"
#include "qt/painting/TrianglePainting.h"
#include "support/BoxOf.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

class EffectLabelTest : public TestWindow {
protected:
    /// What the window shows of the label object of that name.
    QImage LookOf(const QString& name) {
        // The vector serves as a stack, so the search goes depth first and stops at the first item
        // of that name.
        std::vector<QQuickItem*> items{Window().contentItem()};
        while (!items.empty()) {
            const QQuickItem* item = items.back();
            items.pop_back();
            if (item->property("name") == name) {
                return Screenshot().copy(item->mapRectToScene(item->boundingRect()).toRect());
            }
            std::ranges::copy(item->childItems(), std::back_inserter(items));
        }
        throw std::runtime_error("Nothing shows " + name.toStdString());
    }
};

void ExpectOutlinedAndWhole(const QImage& look, QColor outlineColour) {
    // The outline colours passed in have blue values of 140 and 138, so the threshold of 250 keeps
    // the outline out of the letters' box.
    const QRect letters = BoxOf(look, [](QColor colour) { return colour.blue() > 250; });
    const QRect outline = BoxOf(look, [&](QColor colour) { return colour == outlineColour; });
    // Proper containment allows no shared edge, so an outline that touches the border of the look,
    // as a cut one would, fails.
    EXPECT_TRUE(outline.contains(letters, /*proper=*/true));
    EXPECT_TRUE(look.rect().contains(outline, /*proper=*/true));
}

TEST_F(EffectLabelTest, TheTitleRunsFromVioletUpToCyanInsideItsOutline) {
    Launch();
    const QImage title = LookOf("titleTxt");
    ExpectOutlinedAndWhole(title, "#35308C");
    const QRect cyan = BoxOf(title, [](QColor colour) { return colour.green() > 210; });
    const QRect violet = BoxOf(title, [](QColor colour) { return colour.red() > 150; });
    // A default QRect has its bottom at -1, which would pass the comparison below without a single
    // cyan pixel.
    ASSERT_FALSE(cyan.isEmpty());
    EXPECT_LT(cyan.bottom(), violet.top());
}

TEST_F(EffectLabelTest, TheSliderPanelsValueIsOutlinedAndFollowsTheSlider) {
    OpenWorkspace();
    for (const char* control : {"Add", "Add sticker", "Shape 1", "Width", "Width plus"}) {
        Click(control);
    }
    const Label& entry = *GetStage().scene.FindTagged<Label>("entry").at(0);
    const QString value = ToQString(entry.Name()) + ".vlaueTopTxt";
    const QImage before = LookOf(value);
    ClickAt(PointOf("Width slider", {0.99, 0.5}));
    EXPECT_FALSE(LookOf(value) == before);
    ExpectOutlinedAndWhole(LookOf(value), "#0A7C8A");
}

TEST(TrianglePaintingTest, AQuadHasNoSeamWhicheverWayItWinds) {
    QImage texture = TransparentImage({4, 4});
    texture.fill(Qt::white);
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {255, 0, 0, 128}, {2, 2}}; };
    // The quad reaches to 20 but the target ends at 10, so only columns and rows 2 to 9 can be
    // painted: 8 by 8.
    std::array corners{corner(2, 2), corner(20, 2), corner(20, 20), corner(2, 20)};
    for (int winding = 0; winding < 2; ++winding) {
        Mesh mesh;
        mesh.AddQuad(corners);
        TriangleStream stream;
        mesh.FillTriangleStream(stream);
        QImage target = TransparentImage({10, 10});
        PaintTriangles(target, stream, texture);
        EXPECT_EQ(BoxOf(target, [](QColor colour) { return colour.alpha() > 0; }),
                  QRect(2, 2, 8, 8));
        // Alpha 128 shows that a pixel was painted once: blended twice it would come to about 192,
        // and left out it would stay 0.
        EXPECT_TRUE(BoxOf(target.copy(2, 2, 8, 8), [](QColor colour) {
                        return colour.alpha() != 128;
                    }).isEmpty());
        std::ranges::reverse(corners);
    }
}

TEST(TrianglePaintingTest, ATurnedQuadCoversThePixelsWhoseCentresItHoldsEachOnce) {
    QImage texture = TransparentImage({4, 4});
    texture.fill(Qt::white);
    // A diamond round (20.3, 19.7), reaching 12.6 along each axis.
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {255, 0, 0, 128}, {2, 2}}; };
    Mesh mesh;
    mesh.AddQuad(
        {corner(20.3F, 7.1F), corner(32.9F, 19.7F), corner(20.3F, 32.3F), corner(7.7F, 19.7F)});
    TriangleStream stream;
    mesh.FillTriangleStream(stream);
    QImage target = TransparentImage({40, 40});
    PaintTriangles(target, stream, texture);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const double reach = std::abs(x + 0.5 - 20.3) + std::abs(y + 0.5 - 19.7);
            const int alpha = target.pixelColor(x, y).alpha();
            // Pixels within 0.05 of the edge are not judged, as rounding may decide them: the
            // centre of (14, 26) has a reach of 5.8 + 6.8 = 12.6, right on the edge.
            if (reach < 12.55) {
                EXPECT_EQ(alpha, 128) << x << ", " << y;
            } else if (reach > 12.65) {
                EXPECT_EQ(alpha, 0) << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace vorda
