// The execution of a planned fleet move, one logic step at a time: each step of the path is
// decided, made and then animated by the move tween; merging at the target, jumping over the
// player's own fleets, starting battles and converting space monsters happen here.
#pragma once
#include <cstdint>

#include "app/tween.h"

// Values of MovingState.
constexpr int MOVING_DECIDE = 0;      // decide and make the next step
constexpr int MOVING_START_STEP = 1;  // start the step animation
constexpr int MOVING_ANIMATE = 2;     // wait for the animation to end
constexpr int MOVING_CANCEL = 10;     // end the move

constexpr float MOVE_STEP_LENGTH = 0.3f;  // move tween: 0 to 0.3 at 0.01 per logic step
constexpr float MOVE_STEP_SPEED = 0.01f;

extern int32_t gMovingFleetNr;  // the fleet whose move is being executed
extern uint8_t gbMoving;        // a move is in progress: Update_Move runs every logic step
extern int32_t MovingState;
extern Tween gMoveTween;  // times the animation of one step; the map draws from it
// Set when a moving fleet arrives by merging into another fleet: the computer player in turn
// must plan again.
extern uint8_t gbAIReplan;

void Update_Move();  // one logic step of the move of gMovingFleetNr while gbMoving is set
