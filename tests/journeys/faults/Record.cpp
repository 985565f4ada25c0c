#include "tests/journeys/faults/Record.h"

#include <fstream>
#include <sstream>

namespace faults {
namespace {

// Book lines hold neither of these.
constexpr char kField = '\t';
constexpr char kLine = '\x1f';

std::string joined(const Books& books) {
    std::string text;
    for (const std::string& line : books)
        text.append(line).push_back(kLine);
    return text;
}

Books split(const std::string& text) {
    Books books;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line, kLine);)
        books.insert(line);
    return books;
}

} // namespace

void appendStep(const std::string& file, const Step& step) {
    std::ofstream out(file, std::ios::app);
    out << step.kind << kField << joined(step.before) << kField << joined(step.after) << '\n';
}

std::vector<Step> readRecord(const std::string& file) {
    std::vector<Step> steps;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind, before, after;
        std::getline(fields, kind, kField);
        std::getline(fields, before, kField);
        std::getline(fields, after, kField);
        steps.push_back({kind, split(before), split(after)});
    }
    return steps;
}

} // namespace faults
