#include "game/core/save/SaveText.h"

void SaveText::AppendQuoted(std::string& out, std::string_view text) {
    const auto needsBackslash = [](char symbol) { return symbol == '"' || symbol == '\\'; };
    if (std::ranges::any_of(text, [](char symbol) { return symbol < ' ' || symbol > '~'; })) {
        out += Write(text);
        return;
    }
    const std::size_t start = out.size();
    out.append(text.size() + std::ranges::count_if(text, needsBackslash) + 2, '"');
    char* next = &out[start + 1];
    for (const char symbol : text) {
        *next = '\\';
        next += needsBackslash(symbol);
        *next++ = symbol;
    }
}
