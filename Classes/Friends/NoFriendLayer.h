#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"

#include <string>

class TextNode;

struct NoFriendLayerRet {
    static constexpr int kOk = 11;
    int button = 0;
};

/// The notice that a list of friends or of requests is empty, with an OK button.
class NoFriendLayer : public engine::Layer {
public:
    explicit NoFriendLayer(Answer<NoFriendLayerRet> answer);

    void setInfoLabel(const std::string& text);
    void menuCallback();

    TextNode& infoLabel() const { return *m_pInfo; }

private:
    Answer<NoFriendLayerRet> m_answer;
    NoFriendLayerRet m_ret;
    engine::Ref<TextNode> m_pInfo;
};
