#pragma once

#include <functional>

/// How a pop-up, panel or list hands its result record to the screen that opened it. The widget fills its record
/// and makes this call as the last thing it does, since the listener may remove the widget during the call.
template <class Ret>
using Answer = std::function<void(const Ret&)>;

/// Binds a listener's member function as an answer: `answerTo(this, &ShopMain::cbStaminaRecoverDlg)`.
template <class Owner, class Ret>
Answer<Ret> answerTo(Owner* listener, void (Owner::*selector)(const Ret&)) {
    return [listener, selector](const Ret& record) { (listener->*selector)(record); };
}
