/*
 * Builds the logged-in scene that the friend tests share, makes up its replies and answers its
 * dialogs. The constructor fills the store before the tab enters; the helpers then read or tap
 * what the tab shows.
 */
#include "tests/Friends/FriendKit.h"

#include "Common/CommDlg.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

FriendTab::FriendTab(int level, int requests) : PvpKit(50, level) {
    std::vector<std::string> fids;
    fids.reserve(static_cast<std::size_t>(std::max(requests, 0)));
    for (int i = 0; i < requests; ++i)
        fids.push_back("r" + std::to_string(i));
    // The requests are scripted and read into the store before enter(), so the tab finds them
    // pending from the start. With two requests the fids are r0 and r1; a negative count gives
    // none.
    on("Friend.getRequest", players("friend_requests", fids));
    CGameData::Inst()->reqlistRequest();
    forgetRequests();
    tab = scene().addChild(engine::make<FriendMain>());
    tab->enter();
    frames(1);
}

// A fid of f1 gives a player named nf1, and now_num is the number of fids. The strings go into the
// JSON unescaped, so they must hold no quotes or backslashes.
std::string FriendTab::players(const std::string& member, const std::vector<std::string>& fids, int max) {
    std::string list;
    for (std::size_t i = 0; i < fids.size(); ++i)
        list += std::string(i > 0 ? "," : "") + R"({"name":"n)" + fids[i] + R"(","fid":")" + fids[i] +
                R"(","lv":5,"country":1,"login_time":1,"leader_card":{"cid":"1_card","lv":3,"sk_lv":1}})";
    return R"({"rc":0,")" + member + R"(":[)" + list + R"(],"now_num":)" + std::to_string(fids.size()) +
           R"(,"max_num":)" + std::to_string(max) + "}";
}

std::string FriendTab::title() const {
    TextNode* label = tab->titleBar().titleLabel();
    return label ? label->string() : std::string();
}

std::vector<std::string> FriendTab::textsOf(const engine::Node* node) {
    std::vector<std::string> texts;
    if (!node)
        return texts;
    for (const std::string& text : labelTexts(*node))
        texts.push_back(text);
    for (const auto& child : node->children())
        for (const std::string& text : textsOf(child.get()))
            texts.push_back(text);
    return texts;
}

void FriendTab::answer(bool retry) {
    CommDlg* dialog = tab->networkDialog();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(dialog);
    frames(0.3);
    engine::Node* button = dialog->childByTag(retry ? CommDlg::kRetryTag : CommDlg::kCancelTag);
    ASSERT_TRUE(button);
    // The button's position is relative to the dialog, while tap() is given a point in surface
    // space.
    tap(dialog->toSurfaceSpace(button->position()));
    frames(0.1);
}
