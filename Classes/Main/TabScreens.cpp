/*
 * Builds the other tab's notice board and drops its answer, so onOk takes no arguments.
 */
#include "Main/TabScreens.h"

#include "Main/CNotice.h"

engine::Ref<engine::Layer> OtherScreen::makeNoticeBoard(std::function<void()> onOk) {
    auto board = engine::make<CNotice>([onOk = std::move(onOk)](const CNoticeRet&) { onOk(); });
    board->enterWithType(enNoticeType_Notice);
    return board;
}
