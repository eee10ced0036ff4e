#pragma once

#include "framework/qv/QVStringExtensions.h"
#include "game/ui/widgets/DualLabel.h"

#include <vector>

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

/// Breaks a label's path after a slash, wherever the next folder would make it too wide; only a name wider than a
/// whole line is broken inside, where the line is full. Of a path longer than `maxLines`, the end is kept after "...".
inline void WrapPath(DualLabel* label, float maxWidth, std::size_t maxLines) {
    const std::string whole = label->text();
    std::string_view path = whole;
    std::vector<std::string> lines(1);
    const auto fits = [&](const std::string& line) {
        label->SetText(line);
        return label->textWidth() <= maxWidth;
    };
    std::vector<std::string> names;
    for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1))
        names.emplace_back(path.substr(0, slash + 1));
    if (!path.empty())
        names.emplace_back(path);

    for (const std::string& name : names) {
        if (!lines.back().empty() && !fits(lines.back() + name))
            lines.emplace_back();
        if (fits(lines.back() + name)) {
            lines.back() += name;
            continue;
        }
        for (std::string_view letters = name; !letters.empty();) {
            const char* start = letters.data();
            TakeCodePoint(letters);
            const std::string letter(start, letters.data());
            if (!lines.back().empty() && !fits(lines.back() + letter))
                lines.emplace_back();
            lines.back() += letter;
        }
    }
    if (lines.size() > maxLines) {
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(maxLines));
        lines.front() = "...";
    }
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); i++)
        text += "\n" + lines[i];
    label->SetText(text);
}
