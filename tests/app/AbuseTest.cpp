#include "core/KnownKeys.h"
#include "support/Monkey.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

using AbuseTest = TestEditor;

TEST_F(AbuseTest, RandomUseSpoilsNoLayerAndTrapsNobody) {
    // Long enough to use up all slots in most runs.
    constexpr int kActionsInARun = 10'000;
    const auto playOutside = [this](unsigned luck) { PlayOutside(fakes, luck); };
    const int actions = Monkey::Actions(2 * kActionsInARun);
    for (int seed = 0; seed * kActionsInARun < actions; ++seed) {
        SCOPED_TRACE(Numbered("seed ", seed));
        Launch({.screen = {{270, 585}}, .aids = seed % 4 == 1});
        Monkey monkey(GetEditor(), {[this] { Wait(kFrame); }, playOutside}, seed);
        ASSERT_NO_THROW(monkey.Run(std::min(actions, kActionsInARun)));
    }
    EXPECT_FALSE(fakes.album.saved.empty() || fakes.gallery.loads.empty()) << "it got nowhere";
    // Any other would be dropped at the next start.
    GetStage().prefs.Flush();
    for (const auto& [stored, text] : fakes.preferenceFile.texts) {
        EXPECT_TRUE(key::IsKnown(stored)) << stored;
    }
}

}  // namespace
}  // namespace vorda
