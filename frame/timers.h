// The main window's timers: their ids and periods. The frame sets them on the window; scripted
// runs, whose frames are logic steps, fire them after as many frames as the periods last.
#pragma once

constexpr int TIMER_MUSIC = 1;  // refills the music buffers
constexpr int TIMER_BLINK = 2;  // turns the text caret on and off
constexpr int TIMER_MUSIC_MS = 1000;
constexpr int TIMER_BLINK_MS = 300;
