#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "engine/Layer.h"

#include <string>

/// A message with one OK button, or the welcome picture of a first login that is itself the button. It swallows
/// every touch while it is in the scene and answers ok on each press; its listener removes it.
class Dialog1 : public engine::Layer {
public:
    static constexpr int kButtonTag = 2321;
    /// Bytes of the message that are shown.
    static constexpr std::size_t kTextLimit = 249;

    Dialog1(Answer<Dialog1Ret> answer, const std::string& text, bool picture);

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    Answer<Dialog1Ret> m_answer;
    Dialog1Ret m_ret;
};
