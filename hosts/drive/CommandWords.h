#pragma once

#include <stdexcept>
#include <string_view>

namespace hosts {

/// A command that cannot be carried out; its text is the answer.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a command line word by word, from the left.
class CommandWords {
public:
    explicit CommandWords(std::string_view line);

    /// The first word.
    std::string_view verb() const { return m_verb; }
    /// What follows the words read so far, without the spaces around it.
    std::string_view rest() const { return m_rest; }

    /// These take the next word, or throw a `CommandError` that names the argument.
    double number(std::string_view name);
    long long integer(std::string_view name);
    /// Throws when words are left.
    void expectEnd() const;

private:
    std::string_view nextWord(std::string_view name);

    std::string_view m_verb;
    std::string_view m_rest;
};

} // namespace hosts
