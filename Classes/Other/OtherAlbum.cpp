// The card album of the other tab, after the collection has been fetched when the store asks for it.
#include "Other/OtherMain.h"

#include "Common/CShowCardInf.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr const char* kTag = "OtherMain";
constexpr Vec2 kShareFrom{1000, 740};
constexpr Vec2 kShareTo{511, 722};
constexpr Vec2 kAlbumFrom{1000, 0};
constexpr int kHintChoices = 3;
constexpr float kRandomRange = 2147483648.0F;
} // namespace

void OtherMain::openAlbum() {
    innerExit();
    m_subScreen = kSubAlbum;
    CGameData& store = *CGameData::Inst();
    if (!store.needToReqCollection()) {
        enterCollection();
        return;
    }
    m_requestKind = kCollectionRequest;
    m_poller.run({
        .send = [] { return CGameData::Inst()->collectionRequest(); },
        .onSuccess =
            [this] {
                m_requestKind = 0;
                enterCollection();
            },
        .onCancel =
            [this] {
                m_requestKind = 0;
                innerExit();
                enter();
                SceneHost::current().showBottomPanel(true);
            },
        // A reply that is not JSON leads back to the menu without a word; the player may simply ask again.
        .onFailure =
            [this](int status) {
                if (status != kReqStatFormError)
                    return false;
                m_requestKind = 0;
                enter();
                SceneHost::current().enableBottomPanel(true);
                CGameData::Inst()->clearReqStat();
                return true;
            },
    });
}

void OtherMain::enterCollection() {
    setTitle("wujiangtujian");
    slideTitle(kTitleBesideBackX);
    slideBack();
    m_pShareItem->setPosition(kShareFrom);
    slideIn(*m_pShareItem, kShareTo);
    if (!m_pAlbum)
        m_pAlbum = addChild(engine::make<OtherCardLayer>(answerTo(this, &OtherMain::cbOtherCardLayer)));
    m_pAlbum->setPosition(kAlbumFrom);
    slideIn(*m_pAlbum, {0, 0});
    // The hint is drawn in single precision, as the other hints of the tab are.
    const float draw = static_cast<float>(engine::random31()) / kRandomRange;
    const int number = static_cast<int>(draw * kHintChoices) + 1;
    SceneHost::current().showBottomPromptInfo(localized(engine::fillIn("naviText_collection_%d", number)));
}

void OtherMain::cbOtherCardLayer(const OtherCardSelRet& answer) {
    const int number = answer.index + 1;
    // Standard output carries the driving program's answers, so the trace goes to the log.
    LOG_DEBUG(kTag, "otherCallBack %d\n", answer.index);
    const std::optional<CCardBaseInfo> card =
        CGameData::Inst()->getCardBaseInfByCid(static_cast<std::uint16_t>(number));
    if (!card)
        return;
    m_pShowCard->show(*card, true);
    SceneHost::current().showBottomPanel(false);
}
