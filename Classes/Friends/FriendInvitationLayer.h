#pragma once

#include "engine/Layer.h"

#include <functional>
#include <utility>

/// The invitation panel: the interaction tab keeps one, empty and parked, for invitations that this platform does
/// not offer.
class FriendInvitationLayer : public engine::Layer {
public:
    FriendInvitationLayer(engine::Node* listener, std::function<void()> callback)
        : m_listener(listener), m_callback(std::move(callback)) {}

private:
    engine::Node* m_listener;
    std::function<void()> m_callback;
};
