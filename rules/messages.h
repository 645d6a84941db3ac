// Message logs: each player's log of events and the battle window's log, as word-wrapped
// lines. Lines are measured with a width function that the screens set to the small font's
// widths; without a screen a fixed width per character stands in.
#pragma once
#include "world/world.h"

constexpr int MESSAGE_MAX_TEXT = 4095;
constexpr int PLAYER_LOG_VISIBLE_LINES = 31;
constexpr int PLAYER_LOG_WIDTH = 140;
constexpr int MESSAGE_LINE_PIXELS = 12;

// Width in pixels of the first `length` characters of `text`.
using TextWidthFunction = int (*)(const char* text, int length);
void SetMessageWidthFunction(TextWidthFunction width);  // nullptr: 6 pixels per character

void ResetMessageLog(TextLog* log, int visibleLines, int width);
// Wraps the text into lines at the log's width and appends them; the log's window then aims at
// the last lines (TargetFirst) and its scroll tween starts from where the window stands.
void AddMessage(TextLog* log, const char* text);
void AddTurnHeader(TextLog* log);  // "$2<turn> <n>:$$"
const char* MessageLine(const TextLog* log, int line);
// The text into a player's log, under the turn header: written before the turn's first event only.
void AddPlayerMessage(int player, const char* text);
