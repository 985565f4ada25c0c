#pragma once

#include "engine/Node.h"
#include "engine/Pictures.h"

namespace engine {

/// Shows a picture and has its size; its children are placed from its lower-left corner.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});

    /// Never null: a sprite whose picture is missing has no size and draws nothing.
    static Ref<Sprite> fromFile(const std::string& name) { return make<Sprite>(pictures().file(name)); }
    static Ref<Sprite> fromFrame(const std::string& name) { return make<Sprite>(pictures().frame(name)); }

    const Picture& picture() const { return m_picture; }
    /// The size follows the picture.
    void setPicture(Picture picture);

protected:
    void draw(DrawList& list, const Transform& toSurface) const override;

private:
    Picture m_picture;
};

/// A sprite that shows its picture from the left edge up to a percentage; it starts at 0.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return m_percentage; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);

protected:
    void draw(DrawList& list, const Transform& toSurface) const override;

private:
    float m_percentage = 0;
};

} // namespace engine
