/*
 * Checks how the stored selection picks a layer slot, and how the next free one is found from the
 * highest used.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

using LayerSlotsTest = TestEditor;

TEST_F(LayerSlotsTest, TheNextFreeSlotIsOnePastTheHighestUsed) {
    const struct {
        std::vector<int> used;
        int selected;
        int next;
    } cases[] = {{{}, 0, 1},     {{}, 7, 7},     {{1, 2, 3}, 2, 4},
                 {{1, 5}, 0, 6}, {{99}, 0, 100}, {{99, 100}, 3, 100}};
    for (const auto& [used, selected, next] : cases) {
        Launch();
        for (const int number : used) {
            Slot(number).Complete(LayerKind::Text);
            // A hidden layer still counts as used.
            Slot(number).mo.Hide();
        }
        Prefs().Set(key::LayerSetup, selected);
        // With 1 and 5 used this gives 6, not the gap at 2, and with 100 used it stays at 100.
        GetStage().slots.SelectNextFree();
        EXPECT_EQ(Prefs().Get(key::LayerSetup), next);
    }
}

TEST_F(LayerSlotsTest, OnlyTheNumbersOfSlotsSelectOne) {
    Launch();
    for (const int number : {-1, 0, 1, 100, 101}) {
        Prefs().Set(key::LayerSetup, number);
        EXPECT_EQ(GetStage().slots.Selected(),
                  number == 1 || number == 100 ? &Slot(number) : nullptr);
    }
}

}  // namespace
}  // namespace vorda
