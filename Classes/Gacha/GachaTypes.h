#pragma once

/// The kind of a draw reveal.
enum GachaShowType {
    GachaShowType_FriendOne = 1,
    /// A coin single draw, the free super draw or the tutorial's draw.
    GachaShowType_CoinOne = 2,
    GachaShowType_FriendTen = 3,
    GachaShowType_CoinTen = 4,
    /// A coin single draw or free super draw that brought two cards.
    GachaShowType_Two = 6,
};

/// Whether a reveal of this kind shows one card.
constexpr bool isSingleShow(int kind) {
    return kind == GachaShowType_FriendOne || kind == GachaShowType_CoinOne;
}

/// Where the draw tab stands in seeing a draw through: each draw is followed by a new read of the owned cards,
/// and then by its reveal.
enum GachaRequestState {
    GachaRequestState_None = 0,
    GachaRequestState_FriendOne = 1,
    GachaRequestState_FriendTen = 2,
    GachaRequestState_FriendOneCards = 3,
    GachaRequestState_FriendTenCards = 4,
    GachaRequestState_CoinOne = 5,
    GachaRequestState_CoinTen = 6,
    GachaRequestState_CoinOneCards = 7,
    GachaRequestState_CoinTenCards = 8,
    GachaRequestState_CoinTwo = 19,
    GachaRequestState_CoinTwoCards = 20,
    GachaRequestState_Tutorial = 25,
};
