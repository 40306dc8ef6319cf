/*
 * The first press shows the hint and starts a timer that later clears both hint and flag; a press
 * while the flag is set calls Quit.
 */
#include "shell/BackKeyRule.h"

namespace vorda {
namespace {

constexpr Duration kTimeForSecondPress = std::chrono::seconds(2);

}  // namespace

void BackKeyRule::Apply() {
    if (!refs_.input.BackKeyWentDown()) {
        return;
    }
    if (isQuiting_) {
        refs_.quitter.Quit();
    }
    isQuiting_ = true;
    refs_.ed.Show();
    QuitingTimer();
}

void BackKeyRule::QuitingTimer() {
    refs_.loop.After(kTimeForSecondPress, [this] {
        refs_.ed.Hide();
        isQuiting_ = false;
    });
}

}  // namespace vorda
