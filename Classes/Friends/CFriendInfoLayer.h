#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "Data/Records/Friends.h"

#include "engine/Layer.h"

#include <optional>

class CListLayer;
class CShowCardInf;
class TextNode;

namespace engine {
class ColorLayer;
}

/// What the confirm panel asks the player to confirm.
enum FriendInfoLayerType {
    FriendInfoLayerType_Delete = 1,
    FriendInfoLayerType_Accept = 2,
    FriendInfoLayerType_Refuse = 3,
    FriendInfoLayerType_Invite = 4,
};

struct CFriendInfoLayerRet {
    static constexpr int kOk = 111;
    static constexpr int kCancel = 112;
    int tag = 0;
};

/// The confirm panel: a player's row with OK and cancel before deleting a friend, answering a request or inviting
/// the player that a search found. A tap on the row shows the player's leader card.
class CFriendInfoLayer : public engine::Layer {
public:
    explicit CFriendInfoLayer(Answer<CFriendInfoLayerRet> answer);
    ~CFriendInfoLayer() override;

    void enterWithType(FriendInfoLayerType type, const std::optional<CFriendInf>& shown);
    /// For the player of the last search.
    void enter();
    void exit();
    int getLayerType() const { return m_iLayerType; }
    void menuCallback(int tag);
    void cbList(const CListLayerRet& answer);

    // What tests look at
    engine::ColorLayer& panel() const { return *m_pPanel; }
    CListLayer& rowList() const { return *m_pList; }
    TextNode& titleLabel() const { return *m_pTitle; }
    TextNode& textLabel() const { return *m_pText; }
    const std::optional<CFriendInf>& shownFriend() const { return m_pShownFriend; }
    CShowCardInf& cardDetail() const { return *m_pShowCard; }

private:
    void slideIn(engine::Vec2 listAt);
    void showRow();

    Answer<CFriendInfoLayerRet> m_answer;
    CFriendInfoLayerRet m_ret;
    int m_iLayerType = FriendInfoLayerType_Delete;
    std::optional<CFriendInf> m_pShownFriend;
    engine::Ref<engine::ColorLayer> m_pPanel;
    engine::Ref<TextNode> m_pTitle;
    engine::Ref<TextNode> m_pText;
    engine::Ref<CListLayer> m_pList;
    engine::Ref<CShowCardInf> m_pShowCard;
};
