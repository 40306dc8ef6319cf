#pragma once

#include "app/Stage.h"
#include "shell/links/RatingCountdown.h"

namespace vorda {

/// The links panel, with its prompts and dialogs. The shell steps the countdown that it returns.
RatingCountdown LayOutLinks(Stage& stage);

}  // namespace vorda
