/*
 * Turns a source file into a tree of blocks before anything in it is interpreted. The file first
 * becomes a queue of cleaned, numbered lines, and the helpers then take lines from its front.
 * Loops, templates and fonts recurse until their 'end', while a drawing runs on until a line that
 * cannot be part of it.
 */
#include "tools/assets/pictures/source/Block.h"

#include "tools/assets/Files.h"

#include <algorithm>
#include <deque>
#include <sstream>

namespace assets {
namespace {

using Lines = std::deque<Block>;

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

Lines ReadLines(const std::filesystem::path& file) {
    std::istringstream source(ReadFile(file));
    Lines lines;
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        number++;
        text.erase(text.find_last_not_of(" \t\r") + 1);
        text.erase(0, text.find_first_not_of(" \t"));
        // Comments go before the join below, so one may stand between a continued line and its
        // continuation.
        if (text.starts_with('#'))
            continue;
        if (!lines.empty() && lines.back().text.ends_with(" \\")) {
            // Only the backslash goes; the space before it stays and parts the joined words. The
            // line keeps its first number.
            lines.back().text.pop_back();
            lines.back().text += text;
        } else {
            lines.push_back({{file.string(), number}, text});
        }
    }
    return lines;
}

Block TakeLine(Lines& lines) {
    Block line = std::move(lines.front());
    lines.pop_front();
    return line;
}

bool EndsDrawing(const Block& line) {
    // A lone word is a row, even if its colours happen to spell a keyword.
    if (line.keyword() == line.text)
        return line.text.empty() || line.text == "end";
    return IsOneOf(line.keyword(), {"sprite", "image", "font", "glyphs", "colour", "atlas", "include", "let",
                                    "template", "use", "for", "each", "end"});
}

Block TakeBlock(Lines& lines) {
    Block block = TakeLine(lines);
    if (IsOneOf(block.keyword(), {"sprite", "image", "glyphs"})) {
        // The line that ends the drawing stays queued, since it may open the next block or close
        // the loop around this one.
        while (!lines.empty() && !EndsDrawing(lines.front()))
            block.body.push_back(TakeLine(lines));
    } else if (IsOneOf(block.keyword(), {"for", "each", "template", "font"})) {
        while (!lines.empty() && lines.front().keyword() != "end")
            block.body.push_back(TakeBlock(lines));
        // An inner block takes the first 'end' it meets, so with one missing it is the outer block
        // that is reported.
        if (lines.empty())
            throw SourceError(block.where, "this '{}' has no 'end'", block.keyword());
        lines.pop_front();
        // Blank lines had to stay until now, as they end a drawing.
        std::erase_if(block.body, [](const Block& line) { return line.text.empty(); });
    }
    return block;
}

} // namespace

std::vector<Block> ReadBlocks(const std::filesystem::path& file) {
    std::vector<Block> blocks;
    for (Lines lines = ReadLines(file); !lines.empty();) {
        if (Block block = TakeBlock(lines); !block.text.empty())
            blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace assets
