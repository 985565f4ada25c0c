// Gift codes: the window, the field that takes the code, and what the server gave for it.
#include "Other/OtherMain.h"

#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace act = engine::act;
using engine::Vec2;

namespace {
constexpr const char* kTag = "OtherMain";
constexpr int kCodeDialogZ = 20;
constexpr int kCodeMenuZ = 100;
constexpr int kResultZ = 200;
constexpr int kBoxLabelZ = 2;
constexpr Vec2 kCodeDialogFrom{-320, 480};
constexpr Vec2 kCodeBoxAt{120, 680};
constexpr Vec2 kCodeMenuFrom{-100, -90};
constexpr Vec2 kCodeMenuTo{0, -90};
constexpr float kCodeMenuFadeSeconds = 0.5F;
constexpr Vec2 kBoxLabelAt{25, 15};
constexpr engine::Size kBoxLabelBox{520, 100};
constexpr float kBoxLabelSize = 42;
constexpr Vec2 kFieldAt{100, -27};
constexpr engine::Size kFieldBox{200, 80};
constexpr float kFieldSize = 26;
// The limit counts bytes, not characters: a Chinese character takes three in UTF-8, so 99 bytes
// hold 33 of them.
constexpr std::size_t kTextLimit = 99;

/// What the server's code for a refused gift code means to the player, in the language bag's words when it has
/// them.
std::string refusalText(int resultCode) {
    // The default takes the codes not listed here and also 0, which Getgiftbag() passes when no
    // server code exists. A lost connection therefore arrives as 0 and reads as "othertip11".
    switch (resultCode) {
    case 100:
        return localized("输入的序号不能为空！");
    case 213:
        return localized("输入的序号有误！");
    case 217:
        return localized("此组序号已兑换过！");
    case 218:
        return localized("您已经兑换过了！");
    default:
        return localized("othertip11");
    }
}

// Compares plain ASCII ranges, so the answer does not depend on the locale. A byte of a multi-byte
// character falls outside all three ranges, whether char is signed or not.
bool isCodeCharacter(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

/// A status that a server wrote, as opposed to one that the game itself sets.
bool isServerCode(int status) {
    // Whatever is not one of these four counts as the server's. A new status that the game sets
    // itself has to be added here, or refusalText() would get it as a server code.
    return status != kReqStatOk && status != kReqStatRequesting && status != kReqStatNetError &&
           status != kReqStatFormError;
}
} // namespace

void OtherMain::Getactivecoding() {
    LOG_TRACE("激活码----91---false");
    // This comes first because it parks the title and the back button and removes the widgets of
    // an earlier visit. Run later, it would undo the slides and take away the new dialog.
    innerExit();
    setTitle("othertip8");
    slideTitle(kTitleBesideBackX);
    slideBack();
    const std::string prompt = localized("othertip10");
    // The dialog's answer leads to Getgiftbag(), which takes the code from the field and not from
    // the answer.
    m_pCodeDlg =
        addChild(engine::make<Dialog2>(answerTo(this, &OtherMain::Getgiftbag), prompt, prompt, Dialog2Type_ActiveCode),
                 kCodeDialogZ);
    m_pCodeDlg->setPosition(kCodeDialogFrom);
    slideIn(*m_pCodeDlg, kDesignCentre);
    addCodeBox();
}

// Nests the parts: the field sits in the box and the box in the menu. Moving, fading or removing
// the menu therefore deals with the whole input, and the places of the label and the field count
// from the box.
void OtherMain::addCodeBox() {
    m_pCodeBox = engine::MenuItem::withPictures("activecodeDlgblack.png", "activecodeDlgblack.png", "",
                                                [this] { setKeyboard(); });
    m_pCodeBox->setAnchorPoint({0, 0});
    m_pCodeBox->setPosition(kCodeBoxAt);
    auto label = m_pCodeBox->addChild(TextNode::textWithString("", kBoxLabelBox, engine::Align::Centre, kBoxLabelSize),
                                      kBoxLabelZ);
    label->setShadowColor(engine::kBlack);
    label->setPosition(kBoxLabelAt);

    m_pCodeField = engine::make<engine::TextField>("", kFieldBox, engine::Align::Left, gszTtfFilename, kFieldSize);
    m_pCodeField->setAnchorPoint({0, 0});
    m_pCodeField->setPosition(kFieldAt);
    // Insertions go through refusesInsertion(), while a deletion is never refused, so a full field
    // can still be corrected.
    m_pCodeField->setDelegate({
        .refusesInsertion = [this](const std::string& text) { return refusesInsertion(text); },
        .refusesDeletion = [](const std::string&) { return false; },
    });
    m_pCodeBox->addChild(m_pCodeField);

    m_pCodeMenu = addChild(engine::make<engine::Menu>(std::vector{m_pCodeBox}), kCodeMenuZ);
    m_pCodeMenu->setPosition(kCodeMenuFrom);
    m_pCodeMenu->setOpacity(0);
    // The fade and the slide run side by side: the opacity rises from 0 within half a second while
    // x goes from -100 to 0 and y stays at -90.
    m_pCodeMenu->runAction(act::spawn(act::fadeIn(kCodeMenuFadeSeconds),
                                      act::elasticOut(act::moveTo(kSlideSeconds, kCodeMenuTo), kSlidePeriod)));
}

bool OtherMain::refusesInsertion(const std::string& text) const {
    const int held = m_pCodeField ? m_pCodeField->charCount() : 0;
    // The test for empty text must stay first, since front() of an empty string is undefined. The
    // limit counts what is held plus what comes: 10 held and 2 new make 12 and pass, 11 held and 2
    // new make 13 and are refused.
    const bool refused =
        text.empty() || held + static_cast<int>(text.size()) > kGiftCodeLimit || !isCodeCharacter(text.front());
    // The code itself stays out of the log: it is as good as the prize it brings.
    LOG_DEBUG(kTag, "gift code input of %zu bytes after %d characters: %s", text.size(), held,
              refused ? "refused" : "taken");
    return refused;
}

void OtherMain::setKeyboard() {
    // The toggle goes by the flag and does not ask the field, so the keyboard should be opened and
    // closed only through showKeyboard() and hideKeyboard(), which keep the flag in step.
    if (m_keyboardShown)
        hideKeyboard();
    else
        showKeyboard();
}

void OtherMain::showKeyboard() {
    // Without a field nothing is attached and the flag stays as it was, so it does not claim a
    // keyboard that was never opened.
    if (!m_pCodeField)
        return;
    m_pCodeField->attach();
    m_keyboardShown = true;
}

void OtherMain::hideKeyboard() {
    if (m_pCodeField)
        m_pCodeField->detach();
    // Cleared even when there is no field, so the next toggle starts from a closed keyboard.
    m_keyboardShown = false;
}

void OtherMain::removeGiftCodeWidgets() {
    // Has to run while m_pCodeField is still set: once the reference is dropped there is nothing
    // left to detach.
    hideKeyboard();
    // Each of the three may be null, for instance when the row was never opened or no code was
    // sent. The box and the field need no removal of their own, because they leave with the menu
    // that holds them.
    for (const engine::Ref<engine::Node>& node :
         std::initializer_list<engine::Ref<engine::Node>>{m_pCodeDlg, m_pCodeMenu, m_pResultDlg})
        if (node)
            node->removeFromParent();
    m_pCodeDlg = nullptr;
    m_pCodeMenu = nullptr;
    m_pCodeBox = nullptr;
    m_pCodeField = nullptr;
    m_pResultDlg = nullptr;
}

void OtherMain::Getgiftbag(const Dialog2Ret& /*answer*/) {
    setKeyboard();
    // The code is read before innerExit(), which drops the field. Whichever way the toggle above
    // went, innerExit() also leaves the keyboard hidden.
    const std::string code = m_pCodeField ? m_pCodeField->string() : std::string();
    CGameData& store = *CGameData::Inst();
    const bool sent = store.getActiveCodeRequest(code);
    const int status = store.getReqStat();
    innerExit();
    // Only a reply to this request says what the code gave: an older one would report its prize again.
    if (!sent || status != kReqStatOk) {
        // A request sent with status 217 passes 217 on. A network error passes 0, and so does a
        // request that was not sent, whatever the status says.
        showNotRedeemed(sent && isServerCode(status) ? status : 0);
        return;
    }
    const ActiveCode reward = store.GetActiveCodeReward();
    // A reply that arrived well can still carry a refusal: only a level above 0 means a prize,
    // otherwise rc holds the reason for refusalText().
    if (reward.level > 0)
        showRedeemed(reward);
    else
        showNotRedeemed(reward.rc);
}

void OtherMain::showRedeemed(const ActiveCode& reward) {
    CGameData& store = *CGameData::Inst();
    // A card without base data counts no stars.
    const std::optional<CCardBaseInfo> card = store.getCardBaseInfByCid(static_cast<std::uint16_t>(reward.cardId));
    const int stars = card ? card->star : 0;
    const std::string name = localized(reward.name);
    // The prize is told in these words of the game's own, whatever the bag has.
    std::string text;
    // An amount of 0 leaves its part out. With coin 50 and gold 0 the text names the card and 50
    // 元宝 only; coin is told as 元宝 and gold as 金币.
    if (reward.coin > 0 && reward.gold > 0)
        text = engine::format("获得%d星%s武将、\n%d元宝、%d金币", stars, name.c_str(), reward.coin, reward.gold);
    else if (reward.coin > 0)
        text = engine::format("获得%d星%s武将、\n%d元宝", stars, name.c_str(), reward.coin);
    else if (reward.gold > 0)
        text = engine::format("获得%d星%s武将、\n%d金币", stars, name.c_str(), reward.gold);
    else
        text = engine::format("获得%d星%s武将", stars, name.c_str());
    // The store asks for the cards and the user's data before the scene is told to update what it
    // shows of the user.
    store.allCardRequest();
    store.getUsrInfo();
    SceneHost::current().updateUsrInf();
    openResult("InviteAward1", engine::firstBytes(text, kTextLimit));
    // Cleared last, once the text has been built from the reward.
    store.ClearActiveCodeReward();
}

void OtherMain::showNotRedeemed(int resultCode) {
    openResult("othertip8", refusalText(resultCode));
}

void OtherMain::openResult(const char* titleKey, const std::string& text) {
    // Assigning the member does not take an older dialog off the screen. Getgiftbag() has already
    // run innerExit(), which removes it.
    m_pResultDlg =
        addChild(engine::make<Dialog2>(answerTo(this, &OtherMain::backOtherMenu),
                                       engine::firstBytes(localized(titleKey), kTextLimit), text, Dialog2Type_Ok),
                 kResultZ);
    m_pResultDlg->setPosition(kDesignCentre);
}

// Goes back by way of the scene instead of calling enter(). The dialog itself is taken away by
// innerExit(), through removeGiftCodeWidgets().
void OtherMain::backOtherMenu(const Dialog2Ret& /*answer*/) {
    SceneHost::current().gotoOtherMain();
}
