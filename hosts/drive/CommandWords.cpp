/*
 * Splits a command line into views of the caller's own text and turns words into numbers on
 * request. Nothing is copied, so the line must outlive the `CommandWords` and every view taken
 * from it. The unread part is kept trimmed at both ends, so it is either empty or starts with a
 * word.
 */
#include "hosts/drive/CommandWords.h"

#include <charconv>
#include <cmath>
#include <string>

namespace hosts {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

template <class Number>
bool parse(std::string_view word, Number& value) {
    // The whole word has to be used up, so `12x` is refused, and so is `1.5` where an integer is
    // wanted.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

} // namespace

// A blank line leaves the verb empty instead of throwing; the caller decides what that means.
CommandWords::CommandWords(std::string_view line) : m_rest(trimmed(line)) {
    if (!m_rest.empty())
        m_verb = nextWord("command");
}

std::string_view CommandWords::nextWord(std::string_view name) {
    if (m_rest.empty())
        throw CommandError("missing " + std::string(name));
    const auto end = m_rest.find_first_of(kSpaces);
    const std::string_view word = m_rest.substr(0, end);
    // From `tap 10 20`, taking `tap` leaves `10 20`; the last word leaves an empty view.
    m_rest = end == std::string_view::npos ? std::string_view{} : trimmed(m_rest.substr(end));
    return word;
}

double CommandWords::number(std::string_view name) {
    const std::string_view word = nextWord(name);
    double value = 0;
    // `from_chars` also reads `inf` and `nan`, which the finite check turns away.
    if (!parse(word, value) || !std::isfinite(value))
        throw CommandError(std::string(name) + " must be a number, not " + std::string(word));
    return value;
}

long long CommandWords::integer(std::string_view name) {
    const std::string_view word = nextWord(name);
    long long value = 0;
    if (!parse(word, value))
        throw CommandError(std::string(name) + " must be a whole number, not " + std::string(word));
    return value;
}

void CommandWords::expectEnd() const {
    if (!m_rest.empty())
        throw CommandError("unexpected " + std::string(m_rest));
}

} // namespace hosts
