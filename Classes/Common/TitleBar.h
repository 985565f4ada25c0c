#pragma once

#include "engine/Sprite.h"

class TextNode;

/// A screen's title, on the title-bar picture.
class TitleBar : public engine::Sprite {
public:
    static constexpr const char* kPicture = "user_scene_display.png";

    TitleBar();
    ~TitleBar() override;

    /// Forgets the title label; the text is not shown.
    void initLabel(const char* text);
    /// Replaces the title.
    void setTitleString(const std::string& text);
    TextNode* titleLabel() const { return m_title.get(); }

private:
    engine::Ref<TextNode> m_title;
};
