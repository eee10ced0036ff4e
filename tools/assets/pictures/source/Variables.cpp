/*
 * Evaluates the expressions that stand between braces in a text and puts their results in place.
 * Substitute cuts out what each pair of braces holds and hands it to a new Expression, which
 * consumes its own copy from the front. Sums call products, products call operands, and operands
 * call back into sums for parentheses and indices, so precedence follows from the nesting of the
 * calls.
 */
#include "tools/assets/pictures/source/Variables.h"

#include "tools/assets/pictures/source/Statement.h"

#include <cctype>

namespace assets {
namespace {

/// Evaluates what stands between braces. Values are text until an operator needs a number.
class Expression {
public:
    Expression(std::string_view text, const Variables& variables, const Location& where)
        : _rest(text), _variables(variables), _where(where) {
        std::erase(_rest, ' ');
    }

    std::string Evaluate() {
        std::string value = Sum();
        if (!_rest.empty())
            throw SourceError(_where, "unexpected '{}' between braces", _rest);
        return value;
    }

private:
    // Works from left to right, so `7-2-1` goes from 7 to 5 to 4. Without a sign the product
    // passes through as text, so `{name}` may yield something other than a number.
    std::string Sum() {
        std::string value = Product();
        while (const char sign = Accept("+-")) {
            value = std::to_string(ToInteger(value) + (sign == '+' ? 1 : -1) * ToInteger(Product()));
        }
        return value;
    }

    std::string Product() {
        std::string value = Operand();
        while (const char sign = Accept("*/%")) {
            const int left = ToInteger(value);
            const int right = ToInteger(Operand());
            if (sign != '*' && right == 0)
                throw SourceError(_where, "division by zero");
            value = std::to_string(sign == '*' ? left * right : sign == '/' ? left / right : left % right);
        }
        return value;
    }

    std::string Operand() {
        if (Accept("-"))
            return std::to_string(-ToInteger(Operand()));
        if (Accept("("))
            return SumClosedBy(")");
        std::size_t length = 0;
        while (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '_')
            length++;
        std::string name = _rest.substr(0, length);
        _rest.erase(0, length);
        if (std::isdigit(name[0]))
            return name;
        if (!_variables.contains(name))
            throw SourceError(_where, "there is no variable '{}'", name);
        if (!Accept("["))
            return _variables.at(name);
        const std::vector<std::string> words = SplitWords(_variables.at(name));
        const int index = ToInteger(SumClosedBy("]"));
        // The index wraps round: with the words `a b c`, index 4 picks 4 % 3 = 1, which is `b`. A
        // negative index would turn into a huge unsigned one, and an empty list would divide by
        // zero.
        if (index < 0 || words.empty())
            throw SourceError(_where, "'{}' has no word {}", name, index);
        return words[index % words.size()];
    }

    std::string SumClosedBy(std::string_view bracket) {
        std::string value = Sum();
        if (!Accept(bracket))
            throw SourceError(_where, "'{}' is missing", bracket);
        return value;
    }

    char Accept(std::string_view signs) {
        // At the end of the text this reads the string's terminating null character, which matches
        // no sign and so gives 0.
        const char sign = _rest[0];
        if (signs.find(sign) == signs.npos)
            return 0;
        _rest.erase(0, 1);
        return sign;
    }

    int ToInteger(const std::string& value) const { return Statement(_where, {value}, nullptr).Integer(); }

    std::string _rest;
    const Variables& _variables;
    const Location& _where;
};

} // namespace

std::string Substitute(std::string_view text, const Variables& variables, const Location& where) {
    std::string result;
    for (std::size_t open = 0; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw SourceError(where, "'}}' is missing");
        result += text.substr(0, open);
        // The result is not searched again, so braces in a variable's value stay. With `i` as 2,
        // `a{i*8+1}b` becomes `a17b`.
        result += Expression(text.substr(open + 1, close - open - 1), variables, where).Evaluate();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace assets
