/// The factory presets, as a musician would read them off the controls.
#pragma once

#include "quorvane/model/gate_param.h"

namespace quorvane::factory {

// One row of the table below. The rows initialise `settings` by position, not by member name, so
// the columns must stay in the order in which GateSettings declares its members; swapping two
// neighbours of the same type, such as hold and release, would still compile and change the
// presets. A row with empty braces, like "Default", takes the initialisers in GateSettings and so
// follows a change made there.
struct Program {
    // A view of a string literal, which lives as long as the program, so nothing is owned here.
    std::string_view name;
    // In plain units, not normalized positions: 9.19 in the attack column means 9.19 ms. The step
    // text needs maxSteps characters even where fewer steps are in use, since isStepOpen(15) reads
    // the sixteenth: "SEQ Ternary" sets numSteps to 3 yet spells out 16.
    GateSettings settings;
};

// In "MIDI Retrigs SEQ" the five switches after the VCA mode read on, off, on, on, on: only manual
// open is off.
constexpr bool off = false, on = true;
// Indices into vcaModeNames, so `low` is "Lowpass 6dB/oct"; reordering that array means
// renumbering these.
constexpr int gain = 0, low = 1, high = 2;
// Indices into rateNames: by16 is 2, the "16th" entry and also the default. Index 0, "quarter",
// has no short name, as no row uses it.
constexpr int by8 = 1, by16 = 2, by32 = 3, by64 = 4, by128 = 5;

// clang-format off
inline constexpr std::array<Program, 22> programs{{
    {"Default", {}},
    //                     threshold  attack    hold release      mix   smooth over VCA   MIDI open seq. +det retr len rate   steps
    {"VOCALS Cleaner",      {-34.05f,   9.19,  89.68, 380.91,  75.51f, 100.00f, off, gain, off, off, off, off, off, 16, by16,  "x.x.xxx.x.x.xxx."}},
    {"REVERB Gated",        {-41.22f,   0.00, 145.95,   2.68,  98.63f, 100.00f, off, gain, off, off, off, off, off,  3, by8,   "x.xx.x..xx..xxx."}},
    {"BASS DRUM Control",   {-19.73f,   0.91,  68.28,  36.32,  93.88f, 100.00f, off, gain, off, off, off, off, off, 16, by16,  "x.x.xxx.x.x.xxx."}},
    {"DRUM Attack Only",    {-15.54f,   0.00,   0.00,   0.00, 100.00f, 100.00f, off, gain, off, off, off, off, off, 16, by16,  "x.x.xxx.x.x.xxx."}},
    {"DRUM Remove Room",    {-12.57f,   0.00,   0.00,  18.47, 100.00f, 100.00f, off, gain, off, off, off, off, off,  3, by8,   "x.xx.x..xx..xxx."}},
    {"Crystallize",         { -0.41f,   0.00,   0.00,  10.24, 100.00f,   0.00f, off, gain, off, off, off, off, off,  3, by8,   "x.xx.x..xx..xxx."}},
    {"MIDI Gate",           {-30.00f,   0.00,   1.41,   0.00, 100.00f, 100.00f, off, gain, on,  off, off, off, off, 16, by16,  "x.x.xxx.x.x.xxx."}},
    {"HIPHOP Manual Open",  { 10.00f,   0.00,  10.00,   7.97, 100.00f, 100.00f, off, gain, off, on,  off, off, off, 16, by64,  "x.x.x.xxxxxxxxxx"}},
    {"VOCALS Cleaner 2",    {-31.35f,   9.19,  89.68, 380.91,  52.04f, 100.00f, on,  low,  off, off, off, off, off, 16, by16,  "x.x.xxx.x.x.xxx."}},
    {"VOCALS Debreathing",  {-29.46f,   0.00,  84.32, 375.47,  95.41f, 100.00f, on,  low,  off, off, off, off, off, 16, by16,  "x.x.xxx.x.x.xxx."}},
    {"KICK Declick",        {-14.73f,   4.78,  51.89, 103.78, 100.00f, 100.00f, off, low,  off, off, off, off, off,  3, by8,   "x.xx.x..xx..xxx."}},
    {"BUS Bouncier",        { -5.41f,   0.00,  24.32, 148.67,  41.84f, 100.00f, off, high, off, off, off, on,  off,  3, by8,   "x.xx.x..xx..xxx."}},
    {"SEQ On-Beat",         {-21.62f,   0.00,   0.00,  60.67, 100.00f,  13.59f, on,  gain, off, off, on,  off, off, 16, by16,  "x...x...x...x..."}},
    {"SEQ Offbeat",         {-21.62f,   0.00,   0.00,   0.00, 100.00f, 100.00f, off, gain, off, off, on,  off, off, 16, by16,  "..xx..xx..xx..xx"}},
    {"SEQ Sidechain",       {-21.62f, 176.51,  36.49,   0.00,  98.68f, 100.00f, off, low,  off, off, on,  off, off, 16, by16,  ".xxx.xxx.xxx.xxx"}},
    {"SEQ Ternary",         {-30.00f,   0.00,  10.00,   0.00,  87.76f,  28.26f, off, gain, on,  off, on,  off, off,  3, by16,  ".xx.xx.xx.xx.xx."}},
    {"SEQ Trance 1",        {-30.00f,   0.00,   0.00,   0.00,  87.76f, 100.00f, off, low,  off, off, on,  off, off, 16, by32,  "x.x.xxx.x.x.xxx."}},
    {"SEQ Trance 2",        {-30.00f,   0.00,  10.00,   0.00,  87.76f,  22.28f, off, gain, off, off, on,  off, off, 16, by32,  ".x.x.x.x.x.x.xxx"}},
    {"SEQ Trance 3",        {-30.00f,   0.00,   0.13,   0.00, 100.00f, 100.00f, on,  gain, off, off, on,  off, off,  6, by128, "xxxx...x.x.x.xxx"}},
    {"SEQ Trance 4",        {-30.27f,   0.00,   0.64,   0.00,  84.69f,  51.09f, off, gain, off, off, on,  off, off,  8, by16,  "x..xx.x.x.x.xxx."}},
    {"MIDI Retrigs SEQ",    {-30.00f,   0.00,   1.41,   0.00, 100.00f,   0.00f, on,  gain, on,  off, on,  on,  on,  16, by16,  "x.xx.xx.xx.x..x."}},
}};
// clang-format on

} // namespace quorvane::factory
