/*
 * Runs the blocks of all sources and collects the sprites and fonts they draw in one library. Each
 * source found starts with a fresh scope, which statements change for the lines after them;
 * includes, loops and templates run their blocks through Run again on that same scope. `each`
 * loops are set aside with a copy of their scope and run at the end, in the order they were met.
 */
#include "tools/assets/pictures/source/Interpreter.h"

#include "tools/assets/Files.h"
#include "tools/assets/pictures/source/Drawings.h"

#include <deque>

namespace assets {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

constexpr int DEEPEST_NESTING = 32;

void DefineColour(Statement& words, Scope& scope) {
    const std::string name = words.Word();
    Rgba colour = words.Colour();
    while (words.Accept("mix")) {
        const Rgba other = words.Colour();
        colour = Mix(colour, other, words.Integer(0, 100));
    }
    // Sprites and postponed loops may still share the old palette, so a changed copy takes its
    // place.
    auto palette = std::make_shared<Palette>(*scope.palette);
    (*palette)[name] = colour;
    scope.palette = std::move(palette);
}

/// The remaining words, with each range such as `0..7` written out.
Words ReadList(Statement& words) {
    Words list;
    for (const std::string& word : words.WordsUntil()) {
        const std::size_t dots = word.find("..");
        // `-2..1` is written out as -2 -1 0 1, while a word such as `a..b` stays as it is.
        if (dots == word.npos || word.find_first_not_of("-.0123456789") != word.npos) {
            list.push_back(word);
            continue;
        }
        Statement bounds(words.where(), {word.substr(0, dots), word.substr(dots + 2)}, nullptr);
        const int first = bounds.Integer();
        // The last number may not be below the first, so a range is never empty.
        const int last = bounds.Integer(first);
        for (int i = first; i <= last; i++)
            list.push_back(std::to_string(i));
    }
    return list;
}

class Interpreter {
public:
    Library Load(const std::vector<fs::path>& sources) {
        for (const fs::path& source : sources) {
            for (const fs::path& file : FindFiles(source, ".px")) {
                Scope scope;
                Run(_files.emplace_back(ReadBlocks(file)), scope);
            }
        }
        // A loop's body may itself postpone more; they join the back of the queue and are run here
        // too.
        for (; !_postponed.empty(); _postponed.pop_front())
            RunEach(*_postponed.front().first, _postponed.front().second);
        return std::move(_library);
    }

private:
    void Run(const std::vector<Block>& blocks, Scope& scope) {
        scope.depth++;
        for (const Block& block : blocks) {
            // Each include, loop body and template use adds a level, so finite nesting beyond the
            // limit is refused as well.
            if (scope.depth > DEEPEST_NESTING)
                throw SourceError(block.where, "a template or file uses itself");
            const std::string_view keyword = block.keyword();
            if (keyword == "sprite" || keyword == "image")
                ReadSprite(block, scope, _library);
            else if (keyword == "font")
                ReadFont(block, scope, _library);
            else if (keyword == "each")
                _postponed.emplace_back(&block, scope);
            else
                RunStatement(block, scope);
        }
        scope.depth--;
    }

    void RunStatement(const Block& block, Scope& scope) {
        Statement words = scope.Read(block);
        if (words.Accept("colour"))
            DefineColour(words, scope);
        else if (words.Accept("atlas"))
            scope.atlas = words.Word();
        else if (words.Accept("include"))
            Include(words, scope);
        else if (words.Accept("let"))
            Let(words, scope);
        else if (words.Accept("for"))
            RunFor(block, words, scope);
        else if (words.Accept("use"))
            Use(words, scope);
        else if (words.Accept("template"))
            DefineTemplate(block, words, scope);
        // No branch consumes an unknown keyword, so that too ends up here as an unexpected word.
        words.ExpectEnd();
    }

    void Include(Statement& words, Scope& scope) {
        // Paths start from the folder of the file that holds the `include` line.
        const fs::path file = (fs::path(words.where().file).parent_path() / words.Word("a file")).lexically_normal();
        if (!fs::is_regular_file(file))
            throw SourceError(words.where(), "there is no file {}", file.string());
        // Running in the same scope hands the file's colours, variables and templates to the
        // includer.
        Run(_files.emplace_back(ReadBlocks(file)), scope);
    }

    static void Let(Statement& words, Scope& scope) {
        const std::string name = words.Word();
        // `let xs 0..3` stores the single text `0 1 2 3`, which splits into words again where a
        // line uses it unquoted.
        scope.variables[name] = fmt::format("{}", fmt::join(ReadList(words), " "));
    }

    static void DefineTemplate(const Block& block, Statement& words, Scope& scope) {
        scope.templates[words.Word()] = &block;
        // The parameter names are only skipped here, so that ExpectEnd passes; Use reads them from
        // the block's own text.
        words.WordsUntil();
    }

    void Use(Statement& words, Scope& scope) {
        const std::string name = words.Word();
        if (!scope.templates.contains(name))
            throw SourceError(words.where(), "there is no template '{}'", name);
        const Block& definition = *scope.templates.at(name);
        const Words header = SplitWords(definition.text);
        RunWith(definition, {header.begin() + 2, header.end()}, words.WordsUntil(), words.where(), scope);
    }

    void RunFor(const Block& loop, Statement& words, Scope& scope) {
        const Words names = words.WordsUntil("in");
        const Words list = ReadList(words);
        // Without names the loop below would never advance.
        if (names.empty() || list.empty())
            throw SourceError(loop.where, "expected 'for NAMES in WORDS'");
        // `for x y in 1 2 3 4` runs with 1 2, then with 3 4. A fifth value would make a short last
        // group, which RunWith refuses.
        for (std::size_t i = 0; i < list.size(); i += names.size()) {
            const Words values(list.begin() + i, list.begin() + std::min(i + names.size(), list.size()));
            RunWith(loop, names, values, loop.where, scope);
        }
    }

    void RunEach(const Block& loop, Scope& scope) {
        Statement words = scope.Read(loop);
        words.Accept("each");
        const Words names = words.WordsUntil("in");
        const std::string pattern = words.Word("a pattern");
        words.ExpectEnd();
        // The search happens when the loop's turn comes, so it can match what earlier `each` loops
        // added.
        for (const Match& match : _library.Find(pattern))
            RunWith(loop, names, match.captures, loop.where, scope);
    }

    /// Runs a body with its variables set. Colours it defines stay in force, so a template can be a palette.
    void RunWith(const Block& block, const Words& names, const Words& values, const Location& where, Scope& scope) {
        if (names.size() != values.size()) {
            throw SourceError(where, "{} values for the {} names '{}'", values.size(), names.size(),
                              fmt::join(names, " "));
        }
        // Only the names given are restored, so a `let` of another name in the body outlasts it.
        // Names that did not exist before are removed again.
        const Variables outer = scope.variables;
        for (std::size_t i = 0; i < names.size(); i++)
            scope.variables[names[i]] = values[i];
        Run(block.body, scope);
        for (const std::string& name : names) {
            if (outer.contains(name))
                scope.variables[name] = outer.at(name);
            else
                scope.variables.erase(name);
        }
    }

    Library _library;
    // A deque, because growing it at the end leaves earlier elements in place: templates,
    // postponed loops and files still running refer to them by address.
    std::deque<std::vector<Block>> _files;
    /// `each` loops wait until all files are read, so that they see every sprite.
    std::deque<std::pair<const Block*, Scope>> _postponed;
};

} // namespace

Library LoadLibrary(const std::vector<fs::path>& sources) {
    return Interpreter().Load(sources);
}

} // namespace assets
