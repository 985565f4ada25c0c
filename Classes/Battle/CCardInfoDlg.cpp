/*
 * Shows a battle card's details in five text rows over a frame. The constructor builds the rows
 * with placeholders; setCardInfo then fills the first three and setSkill the last two, in either
 * order. Both go through setRow, which keeps a copy of each text so that row() can return it
 * without asking the node.
 */
#include "Battle/CCardInfoDlg.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/Card.h"

#include "Common/TextNode.h"
#include "Rules/CSkillLib.h"

using namespace engine;

namespace {

constexpr float kRowFontSize = 20;
constexpr const char* kElementKeys[] = {" ", "eleWaterTip", "eleFireTip", "eleWoodTip", "eleLightTip", "eleDarkTip"};

std::string joined(const char* pattern, const std::string& first, const std::string& second) {
    std::string text = pattern;
    // The pattern must hold "%s" twice, since replace throws when find comes back empty-handed.
    text.replace(text.find("%s"), 2, first);
    text.replace(text.find("%s"), 2, second);
    return text;
}

} // namespace

Ref<CCardInfoDlg> CCardInfoDlg::initDlg() {
    return make<CCardInfoDlg>();
}

CCardInfoDlg::CCardInfoDlg() {
    m_frame = addChild(battleSprite("fr_frame.png"));
    m_frame->setScale(2);
    const Size picture = m_frame->contentSize();
    const Size box{picture.width * 1.5F, picture.height * 2 / 5};
    for (int i = 0; i < 5; ++i) {
        m_texts[i] = i == 0 ? battle().text("cardInfoDlgTip1") : " ";
        m_rows[i] = addChild(TextNode::shadowed(m_texts[i], box, Align::Left, kRowFontSize), 10);
    }
}

void CCardInfoDlg::setPosition(Vec2 position) {
    // The frame and rows carry the position themselves, so the node stays at the origin.
    Node::setPosition({});
    m_frame->setPosition(position);
    const float height = m_frame->contentSize().height * 2;
    for (int i = 0; i < 5; ++i)
        m_rows[i]->setPosition({position.x, position.y + 2 + static_cast<float>(2 - i) * height / 6});
}

void CCardInfoDlg::setRow(int index, const std::string& text) {
    m_texts[index] = text;
    setShadowedText(*m_rows[index], text);
}

std::string CCardInfoDlg::row(int index) const {
    // Counts from 1, while setRow counts from 0: row(1) is the card's name.
    return m_texts[index - 1];
}

void CCardInfoDlg::setCardInfo(const Card& card) {
    const int element = card.getElement();
    // An element outside the table gets the same blank key as element 0.
    const char* key = element >= 0 && element < 6 ? kElementKeys[element] : " ";
    setRow(1, joined("%s: %s", battle().text("propTip"), battle().text(key)));
    setRow(2, battle().text("attackTip") + "\xEF\xBC\x9A" + formatted("%d", card.getAttack()));
    setRow(0, card.getName());
}

void CCardInfoDlg::setSkill(int skillId, int coolDown) {
    // An unknown skill and one with an empty name both end up in the "no skill" branch.
    const std::string name = CSkillLib::Ins()->getManSkillName(skillId).value_or("");
    if (!name.empty()) {
        setRow(4, battle().text("cardInfoDlgTip2") + formatted("%d", coolDown));
        setRow(3, joined("%s:%s", battle().text("skillTip"), name));
    } else {
        setRow(4, "");
        setRow(3, battle().text("skillTip") + "\xEF\xBC\x9A" + battle().text("noTip"));
    }
}
