#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

/// The bar at a list's right edge that shows which part of the list is in view.
class CScrollBar : public engine::Layer {
public:
    static constexpr const char* kPicture = "user_scroll.png";

    CScrollBar();

    /// The bar's length as a part of the track: above 1 is 1, below 0 is 0.01.
    void setBarSize(float size);
    /// 0 puts the bar's top at the track's top, 1 its bottom at the track's bottom.
    void setPercent(float percent);

    float barSize() const { return m_barSize; }
    engine::Sprite& bar() const { return *m_bar; }

private:
    engine::Ref<engine::Sprite> m_bar;
    engine::Ref<engine::Sprite> m_track;
    float m_barSize = 1;
};
