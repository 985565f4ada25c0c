#include "Main/TabScreens.h"

#include "Main/CNotice.h"

#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

namespace {
constexpr engine::Vec2 kTitleAt{320, 770};
} // namespace

StandInScreen::StandInScreen(std::string titleKey) : m_titleKey(std::move(titleKey)) {
    auto title = addChild(engine::make<TitleBar>());
    title->setTitleString(localized(m_titleKey));
    title->setPosition(kTitleAt);
    park(*this);
}

void StandInScreen::enter() {
    setPosition({0, 0});
}

void StandInScreen::exit() {
    park(*this);
}

engine::Ref<engine::Layer> OtherScreen::makeNoticeBoard(std::function<void()> onOk) {
    auto board = engine::make<CNotice>([onOk = std::move(onOk)](const CNoticeRet&) { onOk(); });
    board->enterWithType(enNoticeType_Notice);
    return board;
}
