/*
 * Edits a label's string at its end, asking the delegate before each change. The shared input
 * points at the attached field, so attaching, detaching and destruction keep that pointer and
 * `m_attached` in step.
 */
#include "engine/TextField.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Text.h"

namespace engine {
namespace {

constexpr Color kPlaceholderGrey{127, 127, 127};

} // namespace

TextField::TextField(const std::string& placeholder, Size box, Align align, const std::string& font, float fontSize)
    : Label({}, box, align, font, fontSize), m_placeholder(make<Label>(placeholder, box, align, font, fontSize)) {
    m_placeholder->setAnchorPoint({0, 0});
    m_placeholder->setColor(kPlaceholderGrey);
}

TextField::~TextField() {
    detach();
}

int TextField::charCount() const {
    return static_cast<int>(decodeUtf8(string()).size());
}

void TextField::attach() {
    // The previous field has to go first, since its `detach` clears the pointer that is set below.
    if (Ref<TextField> previous = input().m_textField)
        previous->detach();
    input().m_textField = this;
    m_attached = true;
}

void TextField::detach() {
    // The flag is cleared before anything else, so a second call cannot wipe the pointer of a
    // field attached since.
    if (std::exchange(m_attached, false) && Engine::isRunning())
        input().m_textField = nullptr;
}

bool TextField::accepts(const std::string& text) const {
    // Called through a copy, which outlives a delegate replaced during the call.
    const auto refuses = m_delegate.refusesInsertion;
    return !refuses || !refuses(text);
}

void TextField::insertText(const std::string& text) {
    // "ab\ncd" adds "ab", then offers "\n"; "cd" is not used.
    const std::size_t lineFeed = text.find('\n');
    const std::string typed = text.substr(0, lineFeed);
    if (!typed.empty()) {
        if (!accepts(typed))
            return;
        setString(string() + typed);
    }
    if (lineFeed != std::string::npos && accepts("\n"))
        detach();
}

void TextField::deleteBackward() {
    const std::u32string characters = decodeUtf8(string());
    if (characters.empty())
        return;
    // Counted in decoded characters, so one of several bytes goes as a whole.
    const std::size_t kept = characters.size() - 1;
    const auto refuses = m_delegate.refusesDeletion;
    if (!refuses || !refuses(encodeUtf8(characters.substr(kept))))
        setString(encodeUtf8(characters.substr(0, kept)));
}

void TextField::draw(DrawList& list, const Transform& toSurface) const {
    if (string().empty())
        m_placeholder->collect(list, toSurface);
    Label::draw(list, toSurface);
}

} // namespace engine
