/*
 * Runs two moving text lines: the announcement ticker and the hint line. updatenotice() fetches a
 * batch of announcements and starts its lines one by one; each line stands, scrolls out and then
 * arms the next check. The hint line repeats its own cycle until it is given an empty text, and
 * arms a check at each stage, which also gets the ticker going when no announcement is running.
 * m_tickerIndex counts the lines that have finished and m_startedLines those that have begun.
 */
#include "Main/MainScene.h"
#include "Main/TextLimit.h"

#include "Main/CBottomPanel.h"

#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Text.h"

using engine::Vec2;

// The announcement ticker near the top and the hint line above the bottom bar. One one-shot check drives the
// ticker; the two lines keep it armed.

namespace {
constexpr int kFetchEverySeconds = 300;
constexpr std::size_t kLineLimit = 99;
constexpr float kFontSize = 22;
constexpr int kTickerLineZ = 2000;
constexpr int kHintLineZ = 100;
constexpr engine::Color kTickerColor{255, 255, 0};
constexpr Vec2 kTickerLineAt{600, 18};
constexpr Vec2 kTickerLineParked{642, 10};
constexpr float kTickerY = 18;
constexpr float kHintY = 110;
constexpr Vec2 kHintStart{642, kHintY};
constexpr Vec2 kHintStand{50, kHintY};
constexpr float kArriveSeconds = 0.2F;
constexpr float kComeBackSeconds = 0.5F;
constexpr float kPauseSeconds = 1;
/// Points a second.
constexpr float kScrollSpeed = 30;
/// The line leaves this far past the left edge.
constexpr float kScrollPast = 100;
constexpr float kNextLineDelay = 1;
/// The next frame.
constexpr float kSoon = 0;

// Zero when the node has no label, which makes the scroll time zero as well.
float lineWidth(const TextNode& line) {
    return line.textLabel() ? line.textLabel()->contentSize().width : 0;
}
} // namespace

void MainScene::armNoticeCheck(float delay) {
    scheduleOnce(&MainScene::updatenotice, delay);
}

void MainScene::updatenotice(float /*elapsed*/) {
    CGameData& store = *CGameData::Inst();
    const int clock = store.getCurrentTime();
    // A fetch needs more than 300 seconds since the last one, so 300 is too early and 301 will do.
    // A batch still being shown blocks it too, as replacing the list would upset the counters.
    if (clock - m_lastNoticeFetch > kFetchEverySeconds && !m_cardNotices) {
        // Noted before the request, so a failed fetch also waits the full time before the next
        // try.
        m_lastNoticeFetch = clock;
        if (store.reqSthStartHero()) {
            std::vector<ActiveCode> notices = store.GetCardNotice();
            if (!notices.empty())
                m_cardNotices = std::move(notices);
        }
        return;
    }
    // Equal counters mean that no line is moving. With two announcements they start at 0 and 0;
    // starting the first gives 0 and 1, so checks return here until resetBottomInfo() makes it 1
    // and 1. At 2 and 2 the batch is done and both go back to 0.
    if (!m_cardNotices || static_cast<std::size_t>(m_tickerIndex) != m_startedLines)
        return;
    const auto index = static_cast<std::size_t>(m_tickerIndex);
    if (index < m_cardNotices->size()) {
        const ActiveCode& notice = m_cardNotices->at(index);
        // A card that is not found gives the name of a default CCardBaseInfo, and the line is
        // still shown.
        const std::string card =
            store.getCardBaseInfByCid(static_cast<std::uint16_t>(notice.cardId)).value_or(CCardBaseInfo{}).name;
        const std::string line =
            firstCharacters("  " + notice.name + " " + localized("othertip3") + " 5☆ " + card, kLineLimit);
        showBottomInfo(localized(line));
        ++m_startedLines;
        return;
    }
    m_cardNotices.reset();
    if (m_bottomShown)
        m_pTickerStrip->setVisible(false);
    m_tickerIndex = 0;
    m_startedLines = 0;
}

void MainScene::showBottomInfo(const std::optional<std::string>& text) {
    // No text hides the strip and stops the line, whose pending callbacks go with its actions.
    if (!text) {
        m_pTickerStrip->setVisible(false);
        if (m_pTickerLine) {
            m_pTickerLine->stopAllActions();
            m_pTickerLine->setPosition(kTickerLineParked);
        }
        return;
    }
    if (!m_pTickerLine) {
        m_pTickerLine = m_pTickerStrip->addChild(TextNode::textWithString(*text, kFontSize), kTickerLineZ);
        m_pTickerLine->setAnchorPoint({0, 0});
    } else {
        if (m_bottomShown)
            m_pTickerStrip->setVisible(true);
        m_pTickerLine->setString(*text);
    }
    // Stopped before the new sequence starts, or the old one would go on moving the line and call
    // back a second time.
    m_pTickerLine->stopAllActions();
    m_pTickerLine->setColor(kTickerColor);
    m_pTickerLine->setShadowColor(engine::kBlack);
    m_pTickerLine->setPosition(kTickerLineAt);
    // The line already stands at the target of this move, so it rests for 1.2 seconds in all
    // before scrolling.
    m_pTickerLine->runAction(engine::act::sequence(engine::act::moveTo(kArriveSeconds, kTickerLineAt),
                                                   engine::act::delay(kPauseSeconds),
                                                   engine::act::call([this] { scrollBottomInfo(); })));
}

void MainScene::scrollBottomInfo() {
    const float width = lineWidth(*m_pTickerLine);
    m_pTickerLine->runAction(
        engine::act::sequence(engine::act::moveTo(width / kScrollSpeed, {-(width + kScrollPast), kTickerY}),
                              engine::act::call([this] { resetBottomInfo(); })));
}

// The finished line is counted here, which lets the check one second later start the next line or
// close the batch.
void MainScene::resetBottomInfo() {
    armNoticeCheck(kNextLineDelay);
    ++m_tickerIndex;
}

void MainScene::showBottomPromptInfo(const std::string& text) {
    // Empty text ends the cycle and puts the line back at its start; the node is kept for the next
    // text.
    if (text.empty()) {
        if (m_pHintLine) {
            m_pHintLine->stopAllActions();
            m_pHintLine->setPosition(kHintStart);
        }
        return;
    }
    if (!m_pHintLine) {
        m_pHintLine = m_pBottomPanel->addChild(TextNode::textWithString(text, kFontSize), kHintLineZ);
        m_pHintLine->setAnchorPoint({0, 0});
    } else {
        m_pHintLine->setString(text);
    }
    armNoticeCheck(kSoon);
    // Without this, a second hint would run its cycle beside that of the first, both moving the
    // same node.
    m_pHintLine->stopAllActions();
    m_pHintLine->setPosition(kHintStart);
    m_pHintLine->runAction(engine::act::sequence(engine::act::moveTo(kArriveSeconds, kHintStand),
                                                 engine::act::delay(kPauseSeconds),
                                                 engine::act::call([this] { scrollBottomPromptInfo(); })));
}

void MainScene::scrollBottomPromptInfo() {
    armNoticeCheck(kSoon);
    const float width = lineWidth(*m_pHintLine);
    m_pHintLine->runAction(
        engine::act::sequence(engine::act::moveTo(width / kScrollSpeed, {-(width + kScrollPast), kHintY}),
                              engine::act::call([this] { resetBottomPromptInfo(); })));
}

// Closes the loop: the line jumps back to x = 642, slides to 50 in half a second, rests for one
// second and scrolls again. It leaves the ticker's counters alone.
void MainScene::resetBottomPromptInfo() {
    armNoticeCheck(kSoon);
    m_pHintLine->setPosition(kHintStart);
    m_pHintLine->runAction(engine::act::sequence(engine::act::moveTo(kComeBackSeconds, kHintStand),
                                                 engine::act::delay(kPauseSeconds),
                                                 engine::act::call([this] { scrollBottomPromptInfo(); })));
}
