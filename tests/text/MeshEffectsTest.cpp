/*
 * Applies the outline and gradient effects to a mesh of one known quad and checks the vertices
 * that come out. The helpers give an effect a fresh graphic, run ModifyMesh and return the
 * triangle stream or the red values, so the expected lists follow the quad's corners: bottom left,
 * bottom right, top right, top left. One test evaluates a colour gradient without a mesh, and
 * another puts both effects on the same graphic.
 */
#include <gmock/gmock.h>

#include "platform/objects/Scene.h"
#include "text/effects/UIGradient.h"
#include "text/effects/UITextOutline.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class MeshEffectsTest : public testing::Test {
protected:
    /// From (10, 20) to (14, 28), beginning at the bottom left and going anticlockwise.
    static Mesh Quad(std::uint8_t alpha = 255) {
        // The uv follows from the place, so that a copy whose texture coordinates moved along with
        // its position would be noticed.
        const auto corner = [alpha](Vec2 place) {
            return Vertex{.position = place, .colour = {9, 8, 7, alpha}, .uv = place * 2};
        };
        Mesh mesh;
        mesh.AddQuad({corner({10, 20}), corner({14, 20}), corner({14, 28}), corner({10, 28})});
        return mesh;
    }

    static TriangleStream StreamOf(const Mesh& mesh) {
        TriangleStream stream;
        mesh.FillTriangleStream(stream);
        return stream;
    }

    TriangleStream Outlined(const UITextOutline::Settings& settings, Mesh mesh = Quad()) {
        UITextOutline(NewGraphic(), settings).ModifyMesh(mesh);
        return StreamOf(mesh);
    }

    /// The red of each vertex under a gradient from black to white.
    std::vector<int> Reds(UIGradient::Type type, float offset, Mesh mesh = Quad()) {
        UIGradient(NewGraphic(), {type, offset, blackToWhite}).ModifyMesh(mesh);
        std::vector<int> reds;
        for (const Vertex& vertex : mesh.Vertices()) {
            reds.push_back(vertex.colour.red);
        }
        return reds;
    }

    // An effect enters its graphic's list on construction, so a new graphic per call keeps the
    // effects of different calls apart.
    Graphic& NewGraphic() { return scene.Root().Add<Graphic>(Numbered("graphic", ++graphics)); }

    Scene scene;
    int graphics = 0;
    const Gradient blackToWhite{.colourKeys = {{0, kBlack}, {1, kWhite}}};
};

TEST_F(MeshEffectsTest, AnOutlineIsMovedCopiesWithTheTextOnTop) {
    const TriangleStream text = StreamOf(Quad());
    const TriangleStream outlined = Outlined({.m_EffectDistance = 2});
    // Right, up, left, down, in stream order. Below, the quotient of the index picks the copy and
    // the remainder the vertex within it.
    const std::array<Vec2, 4> offsets{{{2, 0}, {0, 2}, {-2, 0}, {0, -2}}};
    ASSERT_EQ(outlined.size(), 5 * text.size());
    for (std::size_t index = 0; index < 4 * text.size(); ++index) {
        const Vertex& original = text[index % text.size()];
        const Vec2 expected = original.position + offsets[index / text.size()];
        EXPECT_LT(Distance(outlined[index].position, expected), 1e-4) << index;
        EXPECT_EQ(outlined[index].colour, (VertexColour{0, 0, 0, 128}));
        EXPECT_TRUE(outlined[index].uv == original.uv);
    }
    // Later triangles cover earlier ones, so the unchanged text has to end the stream.
    EXPECT_EQ(TriangleStream(outlined.end() - std::ssize(text), outlined.end()), text);

    EXPECT_EQ(Outlined({.m_nEffectNumber = 0}), text);
    EXPECT_EQ(Outlined({.m_nEffectNumber = -3}), text);
    EXPECT_TRUE(Outlined({}, Mesh()).empty());
}

TEST_F(MeshEffectsTest, AnOutlineFadesWithTheTextUnlessToldNotTo) {
    // The product of the alphas is cut, not rounded: 101 * 128 / 255 is 50.7 and gives 50, and 1
    // gives 0.
    for (const auto& [text, outline] : {std::pair(0, 0), {1, 0}, {101, 50}, {254, 127}}) {
        EXPECT_EQ(Outlined({}, Quad(text)).front().colour.alpha, outline);
        EXPECT_EQ(Outlined({.m_UseGraphicAlpha = false}, Quad(text)).front().colour.alpha, 128);
    }
}

TEST_F(MeshEffectsTest, AGradientSpansTheMeshAlongItsAxis) {
    using enum UIGradient::Type;
    EXPECT_THAT(Reds(Vertical, 0), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(Reds(Horizontal, 0), ElementsAre(0, 255, 255, 0));
    // The offset is subtracted from the place along the axis and the result is held between 0 and
    // 1. The top comes to 0.5, which is 127.5 and rounds to 128, while the bottom at -0.5 stays
    // black.
    EXPECT_THAT(Reds(Vertical, 0.5F), ElementsAre(0, 0, 128, 128));
    EXPECT_THAT(Reds(Vertical, -0.25F), ElementsAre(64, 64, 255, 255));
    // A type outside the enumeration leaves the quad's own red.
    EXPECT_THAT(Reds(UIGradient::Type{2}, 0), ElementsAre(9, 9, 9, 9));
    EXPECT_THAT(Reds(Vertical, 0, Mesh()), ElementsAre());

    // All corners coincide, so there is no span to divide by. They count as place 0, which the
    // offset of -0.5 moves to 0.5.
    Mesh flat;
    flat.AddQuad({});
    EXPECT_THAT(Reds(Vertical, -0.5F, flat), ElementsAre(128, 128, 128, 128));
}

TEST_F(MeshEffectsTest, AGradientBlendsItsColoursAndItsOpacitiesApart) {
    const Gradient gradient{
        .colourKeys = {{0.25F, {1, 0, 0}}, {0.5F, {0, 1, 0}}, {1, {0, 0, 1}}},
        .alphaKeys = {{0.5F, 1}, {1, 0}},
    };
    EXPECT_EQ(gradient.Evaluate(0), (Colour{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.375F), (Colour{0.5F, 0.5F, 0, 1}));
    // Halfway from green at 0.5 to blue at 1, and likewise halfway down the separate opacity keys.
    EXPECT_EQ(gradient.Evaluate(0.75F), (Colour{0, 0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(gradient.Evaluate(7), (Colour{0, 0, 1, 0}));
    EXPECT_EQ(gradient.Evaluate(std::numeric_limits<float>::quiet_NaN()), gradient.Evaluate(0));
}

TEST_F(MeshEffectsTest, AnEffectThatIsSwitchedOffOrHiddenChangesNothing) {
    Graphic& graphic = NewGraphic();
    UIGradient gradient(graphic, {.gradient = blackToWhite});
    UITextOutline outline(graphic, {});
    ASSERT_THAT(graphic.Effects(), ElementsAre(&gradient, &outline));
    for (const bool shown : {true, false}) {
        graphic.SetShown(shown);
        Mesh mesh = Quad();
        for (MeshEffect* effect : graphic.Effects()) {
            // The first round is shown but disabled, the second enabled but hidden, so either
            // condition alone must stop the effect.
            effect->SetEnabled(!shown);
            effect->ModifyMesh(mesh);
        }
        EXPECT_EQ(StreamOf(mesh), StreamOf(Quad()));
    }
}

}  // namespace
}  // namespace vorda
