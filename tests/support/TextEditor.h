#pragma once

#include "support/TestEditor.h"

namespace vorda {

/// The editor on its workspace, with the steps that the tests of text layers share.
class TextEditor : public TestEditor {
protected:
    void SetUp() override { OpenWorkspace(); }

    void OpenEntry() {
        if (Offers("Close")) {
            Tap("Close");
        }
        if (!Offers("Add text")) {
            Tap("Add");
        }
        Tap("Add text");
    }

    /// Leaves the new layer's setup view open.
    void AddText(const std::string& text) {
        OpenEntry();
        Type("Your text", text);
        Tap("Done");
    }

    /// Leaves the layer's text entry open.
    void EditLayer(int number) {
        Tap("Close");
        Tap(Numbered("Layer ", number));
        Tap("Edit");
    }

    const std::string& LabelOf(int number) { return Slot(number).txt.Text(); }
};

}  // namespace vorda
