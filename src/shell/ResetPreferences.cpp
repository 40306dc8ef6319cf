/*
 * Goes through a table of key families and writes each start value to every slot, replacing
 * whatever the last run left there.
 */
#include "shell/ResetPreferences.h"

#include "core/Keys.h"
#include "core/LayerSlots.h"

namespace vorda {
namespace {

struct StartValue {
    KeyFamily<int> keys;
    int value;
};

constexpr StartValue kStartValues[] = {
    {key::ImageRotateY, 1},   {key::ImageRotateX, 1},   {key::ImageRotateZ, 0},
    {key::GraphicRotateY, 0}, {key::GraphicRotateX, 0}, {key::GraphicRotateZ, 0},
    {key::TextRotateZ, 0},    {key::TextRotateX, 0},    {key::TextRotateY, 0},
    {key::LetterSpace, 0},
};

}  // namespace

void ResetPreferences::ResetOnStart() {
    for (const auto& [keys, value] : kStartValues) {
        // Slots are numbered from 1, so the loop has to include kSlotCount itself.
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            prefs_.Set(keys(slot), value);
        }
    }
}

}  // namespace vorda
