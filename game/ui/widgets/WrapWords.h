#pragma once

#include "framework/qv/QVStringExtensions.h"
#include "game/ui/widgets/DualLabel.h"

/// Breaks a label's text at spaces, wherever the next word would make it too wide. A word is never broken.
inline void WrapWords(DualLabel* label, float maxWidth) {
    const std::string message = label->text();
    std::string text;
    for (const std::string_view word : Split(message, ' ')) {
        if (!text.empty()) {
            label->SetText(text + ' ' + std::string(word));
            text += label->textWidth() > maxWidth ? '\n' : ' ';
        }
        text += word;
    }
    label->SetText(text);
}
