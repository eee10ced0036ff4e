#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The words of one line of a script, taken from left to right. A missing or unfit one is a `DriveError`.
class Arguments {
public:
    /// Splits at blanks, reads JSON strings and drops a comment.
    explicit Arguments(std::string_view line);

    std::size_t remaining() const { return _words.size() - _next; }
    bool isTextNext() const { return remaining() > 0 && _words[_next].isQuoted; }

    /// With or without quotes.
    std::string Word();
    /// In quotes.
    std::string Text();
    double Number(double least, double most);
    float Position();
    double Duration();
    long Count();

private:
    struct Token {
        std::string text;
        bool isQuoted;
    };

    std::vector<Token> _words;
    std::size_t _next = 0;
};

} // namespace drive
