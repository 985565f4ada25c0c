/*
 * Builds the arena reward screen once, keeps its parts parked, and slides them in whenever a
 * reward is to be shown. show copies the reward from the store, brings in the title, captions and
 * back button, and starts a timer whose steps fill in the four amounts from top to bottom. The
 * reveal step and the copied reward are the state shared between those calls. Leaving goes through
 * innerExit, which stops the timer and parks everything for the next show.
 */
#include "PVP/PVPMngr.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr int kTitleZ = 1200;
// Behind the title bar, as on the tab screens: the bar's left end takes only the button's outer edge.
constexpr int kBackMenuZ = 30;
constexpr Vec2 kTitleBuiltAt{210, 766};
constexpr Vec2 kTitleFrom{-210, 766};
constexpr Vec2 kTitleAt{320, 766};
constexpr Vec2 kBackFrom{-529, 731};
constexpr Vec2 kBackAt{12, 730};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr CaptionStyle kBackCaption{{80, 60}, engine::Align::Centre, 30};
constexpr float kFontSize = 30;
constexpr float kCaptionX = 100;
constexpr float kValueX = 300;
constexpr std::size_t kValueLimit = 19;
constexpr std::array<float, PVPMngr::kValueCount> kRowY{600, 500, 400, 300};
constexpr std::array<float, PVPMngr::kValueCount> kValueBuiltX{-210, -300, -300, -210};
constexpr std::array<const char*, PVPMngr::kValueCount> kCaptionKeys{"scoreaward", "fulireward", "scoreacount",
                                                                     "fuliacount"};
} // namespace

PVPMngr::PVPMngr() {
    m_pTitle = addChild(engine::make<TitleBar>(), kTitleZ);
    m_pTitle->setPosition(kTitleBuiltAt);
    m_pTitle->initLabel(localized("tab4").c_str());

    for (std::size_t i = 0; i < kValueCount; ++i) {
        m_captions[i] = addChild(TextNode::textWithString(localized(kCaptionKeys[i]), kFontSize));
        m_captions[i]->setShadowColor(engine::kBlack);
        m_captions[i]->setAnchorPoint({0, 0.5});
        m_values[i] = addChild(TextNode::textWithString("", kFontSize));
        m_values[i]->setPosition({kValueBuiltX[i], kRowY[i]});
    }

    m_pBackBtn =
        captionItem("user_back.png", localized("back"), kBackCaptionAt, kBackCaption, [this] { btnCallback(); });
    m_pBackBtn->setAnchorPoint({0, 0});
    addChild(engine::make<engine::Menu>(std::vector{m_pBackBtn}), kBackMenuZ);

    park(*m_pTitle);
    park(*m_pBackBtn);
    for (const engine::Ref<TextNode>& caption : m_captions)
        park(*caption);
}

void PVPMngr::show() {
    CGameData& store = *CGameData::Inst();
    if (store.getSoundValue())
        SceneHost::current().switchBgMusic(0);
    // A copy, so the timer steps go on showing this fight's amounts even if the store changes
    // meanwhile.
    m_reward = store.GetPvpReward();

    m_pTitle->setTitleString(localized("cashInLayerTip9"));
    m_pTitle->setPosition(kTitleFrom);
    slideIn(*m_pTitle, kTitleAt);
    for (std::size_t i = 0; i < kValueCount; ++i) {
        m_captions[i]->setPosition({kTitleFrom.x, kRowY[i]});
        slideIn(*m_captions[i], {kCaptionX, kRowY[i]});
    }
    m_pBackBtn->setPosition(kBackFrom);
    slideIn(*m_pBackBtn, kBackAt);

    m_revealStep = 0;
    schedule(&PVPMngr::updateTime, kRevealSeconds);
}

void PVPMngr::updateTime(float /*elapsed*/) {
    // The order must match kCaptionKeys and kRowY, since one index picks all three: step 1 puts
    // benefitGained at height 500, beside the "fulireward" caption.
    const std::array<int, kValueCount> amounts{m_reward.scoreGained, m_reward.benefitGained, m_reward.scoreTotal,
                                               m_reward.benefitTotal};
    const std::size_t index = static_cast<std::size_t>(m_revealStep);
    ++m_revealStep;
    TextNode& value = *m_values[index];
    // A 32-bit int takes at most 11 characters with its sign, so the limit of 19 leaves each
    // amount whole.
    value.setString(engine::firstBytes(std::to_string(amounts[index]), kValueLimit));
    value.setColor(engine::kWhite);
    value.setShadowColor(engine::kBlack);
    value.setAnchorPoint({0, 0.5});
    slideIn(value, {kValueX, kRowY[index]});
    // The fourth call brings the step to 4 and stops the timer; a fifth would read past the end of
    // both arrays.
    if (m_revealStep == kValueCount) {
        m_revealStep = 0;
        unschedule(&PVPMngr::updateTime);
    }
}

void PVPMngr::btnCallback() {
    innerExit();
    SceneHost::current().enterJJClayer();
    SceneHost::current().showBottomPanel(true);
}

void PVPMngr::innerExit() {
    // The timer stops before the parking, or a reveal cut short would slide its next value back in
    // over another screen.
    unschedule(&PVPMngr::updateTime);
    m_revealStep = 0;
    park(*m_pTitle);
    park(*m_pBackBtn);
    for (std::size_t i = 0; i < kValueCount; ++i) {
        park(*m_captions[i]);
        park(*m_values[i]);
    }
}
