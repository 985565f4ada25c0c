#pragma once

#include "tests/journeys/Journey.h"

#include <initializer_list>
#include <iterator>
#include <string>

class CGeneralLayer;

// The tutorial's touches in the order a new player meets them. Each step starts on the screen that the one before
// left, so a journey may check what it shows in between.

CGeneralLayer& generals();
/// Plays the steps one after another, up to the first that fails fatally.
void playInTurn(Journey& journey, std::initializer_list<void (*)(Journey&)> steps);
/// Taps the middle of a cell of the open card list and lets it settle.
void tapCell(Journey& journey, int index);
void tapAndSettle(Journey& journey, const std::string& textOrImage);
void touchAnywhere(Journey& journey);

/// On the first screen of a new account: the kingdom Wu and the nickname, up to the welcome.
void chooseKingdomAndName(Journey& journey, const std::string& nickname);
/// A launch of a new account through its kingdom and name.
void chooseKingdom(Journey& journey);
void welcomeAndFirstBattle(Journey& journey);
void chooseTheSecondFloor(Journey& journey);
/// The helper, a stranger, is offered as a friend once the battle is won.
void winTheSecondBattle(Journey& journey);
void drawTheFirstCard(Journey& journey);

/// From the main screen after the draw: the team shows.
void openTheTeam(Journey& journey);
/// The list of cards for the last member's slot shows.
void openTheLastSlot(Journey& journey);
/// The card drawn last goes into the slot.
void chooseTheDrawnCard(Journey& journey);
/// The prompts after the team, up to the one that points at the power-up.
void touchTheTeamPromptsAway(Journey& journey);
void fillTheTeam(Journey& journey);

/// The list of bases shows.
void openThePowerUp(Journey& journey);
/// The first card is the base; the power-up screen shows.
void chooseTheFirstCardAsBase(Journey& journey);
/// The list of materials shows and the one the tutorial names is picked.
void pickTheMaterial(Journey& journey);
/// The power-up runs to its result.
void startThePowerUp(Journey& journey);
void powerUpTheFirstCard(Journey& journey);

/// The closing word of the tutorial and the new login it leads to.
void closeTheTutorial(Journey& journey);

using TutorialPiece = void (*)(Journey&);
/// The pieces between which a player can leave the tutorial, each ending with a step the server stores.
inline constexpr TutorialPiece kTutorialPieces[] = {chooseKingdom,      welcomeAndFirstBattle, chooseTheSecondFloor,
                                                    winTheSecondBattle, drawTheFirstCard,      fillTheTeam,
                                                    powerUpTheFirstCard};
/// The pieces up to the forced draw.
inline constexpr int kPiecesUpToTheDraw = 5;
