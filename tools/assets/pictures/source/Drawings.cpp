/*
 * Turns sprite, image and font blocks into entries of the library. A sprite's header gives its
 * name and perhaps an origin, and its body adds pixel rows, a hat and operations. Operations are
 * only stored here, each with the palette in force, and not run. A font first gathers its glyphs,
 * spacing and kerning, and is compiled into a sheet once its body has been read.
 */
#include "tools/assets/pictures/source/Drawings.h"

namespace assets {
namespace {

constexpr char32_t NO_BREAK_SPACE = 0xa0;

// The first row fixes the width for the rest. Each byte is one pixel, looked up as a one-letter
// colour name, and '.' is clear even if the palette defines it.
void AppendRow(Image& grid, std::string_view row, const Palette& palette, const Location& where) {
    if (grid.height == 0)
        grid.width = static_cast<int>(row.size());
    if (std::ssize(row) != grid.width) {
        throw SourceError(where, "the row '{}' is {} wide, and the first is {}", row, row.size(), grid.width);
    }
    for (const char letter : row) {
        const auto colour = palette.find({letter});
        if (letter != '.' && colour == palette.end())
            throw SourceError(where, "'{}' is not a colour", letter);
        grid.pixels.push_back(letter == '.' ? CLEAR : colour->second);
    }
    grid.height++;
}

// `mirror | outline` becomes two operations, as WordsUntil swallows the bar. Sharing the palette
// is enough, because a later `colour` replaces the scope's palette rather than changing it.
void AppendOperations(Sprite& sprite, Statement& words, const Scope& scope) {
    while (words.remaining())
        sprite.operations.emplace_back(words.where(), words.WordsUntil("|"), scope.palette);
}

/// Reads what follows `=`: a sprite to copy, or one of the operations that need no picture.
void AppendOrigin(Sprite& sprite, Statement& words, const Scope& scope) {
    std::vector<std::string> origin = words.WordsUntil("|");
    // `= _hair` is short for `= copy _hair`, so even a sprite named 'blank' can be copied by its
    // lone name.
    if (origin.size() == 1)
        origin.insert(origin.begin(), "copy");
    if (origin.empty() || (origin[0] != "copy" && origin[0] != "blank" && origin[0] != "text")) {
        throw SourceError(words.where(), "'=' takes a sprite, 'blank' or 'text'; operations follow a '|'");
    }
    sprite.operations.emplace_back(words.where(), origin, scope.palette);
}

void ReadSpriteLine(Sprite& sprite, const Block& line, const Scope& scope) {
    Statement words = scope.Read(line);
    if (words.Accept("|")) {
        AppendOperations(sprite, words, scope);
    } else if (words.remaining() > 1 && words.Accept("hat")) {
        // Reached only when more words follow, as a lone 'hat' is a row three pixels wide. Braces
        // make the two numbers be read in order.
        sprite.hat = {line.where, words.Number(), words.Number()};
    } else {
        AppendRow(sprite.grid, words.Word("a row"), *scope.palette, line.where);
    }
    words.ExpectEnd();
}

char32_t ParseCharacter(const std::string& word, const Location& where) {
    if (word.size() == 1)
        return word[0];
    // A code takes exactly four hexadecimal digits, in capitals: U+00AC gives 172.
    if (word.size() == 6 && word.starts_with("U+") && word.find_first_not_of("0123456789ABCDEF", 2) == word.npos) {
        return std::stoi(word.substr(2), nullptr, 16);
    }
    throw SourceError(where, "'{}' is neither one character nor a code such as U+00AC", word);
}

/// Reads glyphs drawn side by side. Their names are taken as they stand, since braces and quotes are among them.
void ReadGlyphs(Font& font, const Block& block, const Palette& palette) {
    std::vector<char32_t> codes;
    for (std::size_t end = block.text.find(' '); end != std::string::npos;) {
        const std::size_t start = block.text.find_first_not_of(' ', end);
        // For the last name this is npos, which makes substr run to the end and then stops the
        // loop.
        end = block.text.find(' ', start);
        const std::string name = block.text.substr(start, end - start);
        codes.push_back(ParseCharacter(name, block.where));
        // The empty glyph made here takes its width from its own first row, so neighbours may
        // differ in width.
        if (!font.glyphs.try_emplace(codes.back()).second)
            throw SourceError(block.where, "'{}' is drawn twice", name);
    }
    for (const Block& line : block.body) {
        const std::vector<std::string> rows = SplitWords(line.text);
        if (rows.size() != codes.size()) {
            throw SourceError(line.where, "this line has {} glyphs, not {}", rows.size(), codes.size());
        }
        for (std::size_t i = 0; i < rows.size(); i++)
            AppendRow(font.glyphs[codes[i]], rows[i], palette, line.where);
    }
}

// `kern -1 AV o` sets both A-o and V-o to -1; a later line for the same pair wins.
void ReadKerning(Font& font, Statement& words) {
    const int amount = words.Integer();
    const std::u32string firsts = DecodeUtf8(words.Word("the first letters"));
    for (const char32_t second : DecodeUtf8(words.Word("the second letters"))) {
        for (const char32_t first : firsts)
            font.kerning[{first, second}] = amount;
    }
}

void ReadFontLine(Font& font, const Block& line, const Scope& scope) {
    if (line.keyword() == "glyphs")
        return ReadGlyphs(font, line, *scope.palette);
    Statement words = scope.Read(line);
    if (words.Accept("line")) {
        font.lineHeight = words.Size();
    } else if (words.Accept("top")) {
        font.top = words.Integer();
    } else if (words.Accept("space")) {
        // Takes two widths, the space's and then the no-break space's.
        font.glyphs[' '] = Image(words.Integer(0), 1, CLEAR);
        font.glyphs[NO_BREAK_SPACE] = Image(words.Integer(0), 1, CLEAR);
    } else if (words.Accept("kern")) {
        ReadKerning(font, words);
    }
    // An unknown keyword has consumed nothing, so it is refused here as well.
    words.ExpectEnd();
}

} // namespace

void ReadSprite(const Block& block, const Scope& scope, Library& library) {
    Statement words = scope.Read(block);
    Sprite sprite{.where = block.where, .atlas = words.Word() == "image" ? "" : scope.atlas};
    const std::string name = words.Word();
    sprite.isTrimmed = words.Accept("trimmed");
    const bool isDerived = words.Accept("=");
    if (isDerived)
        AppendOrigin(sprite, words, scope);
    else
        words.Accept("|");
    AppendOperations(sprite, words, scope);
    for (const Block& line : block.body)
        ReadSpriteLine(sprite, line, scope);
    // The two sides are equal when a sprite has both rows and an origin, or neither.
    if (isDerived == (sprite.grid.height > 0))
        throw SourceError(block.where, "'{}' needs either rows or '='", name);
    library.Add(name, std::move(sprite));
}

void ReadFont(const Block& block, const Scope& scope, Library& library) {
    Statement words = scope.Read(block);
    words.Accept("font");
    Font font{.name = words.Word()};
    words.ExpectEnd();
    for (const Block& line : block.body)
        ReadFontLine(font, line, scope);
    if (font.lineHeight == 0)
        throw SourceError(block.where, "'{}' needs a 'line' height", font.name);
    // Must come before the move below, which gives the font away.
    library.Add("Fonts/" + font.name, {.where = block.where, .atlas = scope.atlas, .grid = font.Compile().sheet});
    library.AddFont(std::move(font));
}

} // namespace assets
