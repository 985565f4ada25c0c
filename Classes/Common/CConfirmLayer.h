#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "engine/Layer.h"

#include <optional>
#include <string>

struct CUserCardInfo;

/// Three actions on one card: a first action (choose, lock or unlock), details and return. It slides in from the
/// right and takes every touch while shown; its listener hides it.
class CConfirmLayer : public engine::Layer {
public:
    enum Mode { Mode_Choose = 0, Mode_Lock = 1, Mode_Unlock = 2 };
    static constexpr int kFirstButton = 0;
    static constexpr int kDetails = 1;
    static constexpr int kReturn = 2;

    explicit CConfirmLayer(Answer<CCfmLayerRet> answer);

    /// Keeps the layer's height and slides it in across.
    void show(const CUserCardInfo& card, const std::optional<std::string>& caption, int mode);
    void hide();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void addStats(const CUserCardInfo& card);
    void addStars(int stars);

    Answer<CCfmLayerRet> m_answer;
    CCfmLayerRet m_ret;
};
