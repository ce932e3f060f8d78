#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Korvanth
{
/** Walks through a text that nobody has vouched for, and never past its end. */
class TextScanner
{
public:
    explicit TextScanner (std::string_view text) : rest (text) {}

    /** Takes characters for as long as they pass a test. */
    template <typename Test>
    std::string_view takeWhile (Test test)
    {
        return takeFirst (static_cast<size_t> (std::ranges::find_if_not (rest, test) - rest.begin()));
    }

    void skipBlanks()
    {
        takeWhile ([] (char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    }

    /** Takes a token if it comes next, blanks aside. */
    bool take (std::string_view token)
    {
        skipBlanks();
        return rest.starts_with (token) && ! takeFirst (token.size()).empty();
    }

    /** Takes the text before a delimiter, and drops the delimiter. */
    std::optional<std::string_view> takeUpTo (std::string_view delimiter)
    {
        const auto length = rest.find (delimiter);

        if (length == std::string_view::npos)
            return std::nullopt;

        return takeFirst (length + delimiter.size()).substr (0, length);
    }

    /** Takes a text in single or double quotes, if one comes next. */
    std::optional<std::string_view> takeQuoted()
    {
        for (const auto* quote : { "\"", "'" })
            if (take (quote))
                return takeUpTo (quote);

        return std::nullopt;
    }

    bool isAtEnd()
    {
        skipBlanks();
        return rest.empty();
    }

private:
    std::string_view takeFirst (size_t length)
    {
        const auto taken = rest.substr (0, length);
        rest.remove_prefix (length);
        return taken;
    }

    std::string_view rest;
};

/** The number that a whole text spells, if it is a finite one. */
inline std::optional<double> parseFiniteNumber (std::string_view text)
{
    auto number = 0.0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars (text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite (number) ? std::optional (number) : std::nullopt;
}
} // namespace Korvanth
