// The game's three pieces of music (title, town, award ceremony), written down as note lists and saved
// as Standard MIDI Files for any General MIDI synthesiser; prints each file's length in microseconds.
#include "assetgen/music.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------------------
// How the music is written down
//
// A melodic line is a row of tokens separated by spaces, with '|' between bars. Every bar must last
// exactly four beats; the generator refuses a piece where one does not.
//   C5q         one note: letter, optional # or b, octave (C4 is middle C), then its length
//   E4+G4+C5h   a chord
//   rq          a rest
//   %           (a whole bar) the previous bar again
// Lengths: w whole, h half, q quarter, e eighth, s sixteenth; a '.' after the letter dots it, a 't'
// makes it a triplet. A '>' after a note plays it louder, a '~' softer.
//
// A drum row has one character per step and '|' between bars; a bar may be cut into 8, 12, 16, 24 or
// 32 steps. X loud, x normal, o soft, - ghost, . nothing.
// ---------------------------------------------------------------------------------------------------------

constexpr int kTicksPerBeat = 480;
// Four beats of 480 ticks make 1920 ticks. PlayLine requires every melodic bar to add up to
// exactly this, and PlayDrums cuts each drum bar into equal steps of it.
constexpr int kTicksPerBar = 4 * kTicksPerBeat;
// Melodic lines take channels from 0 upward and step over this one, so no instrument line lands on
// the drum channel. Drums always go here.
constexpr int kDrumChannel = 9;  // General MIDI channel 10

// General MIDI programs, counted from 0.
enum Program {
    // Each value goes unchanged into the data byte of a program change in TrackBuilder::SetUp, so
    // it must be the zero-based program number.
    kRhodes = 4,
    kGlockenspiel = 9,
    kVibraphone = 11,
    kCleanGuitar = 27,
    kFingeredBass = 33,
    kTimpani = 47,
    kStrings = 48,
    kTrumpet = 56,
    kTuba = 58,
    kFrenchHorns = 60,
    kBrassSection = 61,
    kAltoSax = 65,
    kFlute = 73,
};

// Drum kits (programs on the drum channel) and drum keys.
enum Kit { kStandardKit = 0, kBrushKit = 40, kOrchestraKit = 48 };
// Note numbers on the drum channel. PlayDrums plays each one as an ordinary note with no
// transposition, and a row's key is also used to name it in error messages.
enum DrumKey {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kHandClap = 39,
    kClosedHat = 42,
    kCrash = 49,
    kRide = 51,
    kTambourine = 54,
};

// One instrument playing a melodic line.
struct Line {
    // Written as the track's name meta event, and used as the prefix of any error that PlayLine
    // reports for this part.
    const char* name;
    int program;
    int volume;                                 // channel volume, 0-127
    int pan;                                    // 0 left, 64 centre, 127 right
    int reverb;                                 // reverb send, 0-127
    int velocity;                               // of a plain note; '>' and '~' move it
    // A quarter note (480 ticks) at gate 92 sounds for 480·92/100 = 441 ticks, which leaves 39
    // ticks of silence before the next note starts.
    int gate;                                   // how much of its written length a note sounds, in percent
    // The glockenspiel lines use 12 to sound an octave above the part they double.
    int transpose;                              // in semitones, on top of the piece's own
    // Keyed by the letters of Piece::form. Every text given for one section must have as many bars
    // as every other part's text for that section, and SectionBars enforces this.
    std::map<char, std::string_view> sections;  // what it plays in each section; silent in the others
};

// One drum key's pattern, in bars split on '|'. Each character of a bar is one equal step.
struct DrumRow {
    int key;
    std::string_view steps;
};

// All drum rows go into a single track on kDrumChannel. The kit is sent as that track's program,
// and the track's pan is fixed at centre.
struct Drums {
    int kit;
    int volume;
    int reverb;
    std::map<char, std::vector<DrumRow>> sections;
};

// Everything Compose needs to build one MIDI file. LengthMicros uses the same fields to work out
// the file's duration.
struct Piece {
    const char* file;
    const char* title;
    // Written as the tempo in the conductor track. For example, 138 gives 60,000,000 / 138 =
    // 434782 microseconds per beat after integer division.
    int bpm;
    int swing;              // ticks by which an off-beat eighth comes late; 0 plays straight
    int transpose;          // of every melodic line, in semitones
    // Every letter must be played by at least one part. A letter may recur, as A does in IABAE,
    // and is then played again from the same text.
    std::string_view form;  // the sections in playing order
    // With 2 beats the file runs 2·480 = 960 ticks past the last bar. Close fades the volume over
    // exactly those ticks.
    int tailBeats;          // beats after the last bar in which whatever still rings fades out
    std::vector<Line> lines;
    Drums drums;
};

// ---------------------------------------------------------------------------------------------------------
// The pieces. Each line of an instrument table reads:
//   name, program, volume, pan, reverb, velocity, gate, transpose, { section: notes, ... }
// ---------------------------------------------------------------------------------------------------------

// clang-format off

// Title: bright pop in C. Sax lead doubled by glockenspiel, offbeat guitar, octave bass, brass hits.
//   I | C | C | F | G |
//   A | C | G/B | Am | F | C | G | F G | C |
//   B | F | G | Em | Am | Dm | G | C/E F | G7 |
//   E | F G | C |

constexpr std::string_view kTitleTuneA =
    "E5e G5e C6q B5e G5e E5q     | D5e G5e B5q A5e G5e D5q   | C5e E5e A5q G5e E5e C5e D5e | F5q. E5e C5h |"
    "E5e G5e C6q D6e C6e B5e G5e | A5q. G5e F5e E5e D5q      | C5e D5e E5e F5e G5q B4q     | C5h. rq";
// Adjacent string literals join into one text, so each literal but the last ends in '|'. Without
// it, the bars on either side of the join would merge into one and fail the four-beat check.
constexpr std::string_view kTitleTuneB =
    "A5q. G5e F5q C5q | D5q. E5e F5q G5q | G5q. F5e E5q B4q | C5h E5q A5q |"
    "F5q. E5e D5q A4q | B4q. C5e D5q G5q | E5q G5q A5q C6q  | B5q. A5e G5q F5q";
constexpr std::string_view kTitleTuneEnd =
    "A5e G5e F5e E5e D5e E5e F5e G5e | C6w>";

// The '%' in the second bar repeats the first bar's chord pattern. Bars substitutes the text
// before any note is read.
constexpr std::string_view kTitleBrassIntro =
    "E4+G4+C5q> re E4+G4+C5e rq E4+G4+C5q | % |"
    "F4+A4+C5q> re F4+A4+C5e rq F4+A4+C5q | G4+B4+D5q> re G4+B4+D5e G4+B4+D5q G4+B4+D5+F5q>";
constexpr std::string_view kTitleBrassEnd =
    "F4+A4+C5q> re F4+A4+C5e G4+B4+D5q> G4+B4+D5+F5q | E4+G4+C5+E5w>";

// Three whole-bar rests keep the guitar silent until the intro's fourth bar while still counting
// four bars, which is what SectionBars compares with the other intro parts.
constexpr std::string_view kTitleGuitarIntro =
    "rw | rw | rw | re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e";
constexpr std::string_view kTitleGuitarA =
    "re E4+G4+C5e re E4+G4+C5e re E4+G4+C5e re E4+G4+C5e | re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e |"
    "re E4+A4+C5e re E4+A4+C5e re E4+A4+C5e re E4+A4+C5e | re F4+A4+C5e re F4+A4+C5e re F4+A4+C5e re F4+A4+C5e |"
    "re E4+G4+C5e re E4+G4+C5e re E4+G4+C5e re E4+G4+C5e | re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e |"
    "re F4+A4+C5e re F4+A4+C5e re D4+G4+B4e re D4+G4+B4e | re E4+G4+C5e re E4+G4+C5e re E4+G4+C5e re E4+G4+C5e";
constexpr std::string_view kTitleGuitarB =
    "re F4+A4+C5e re F4+A4+C5e re F4+A4+C5e re F4+A4+C5e | re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e |"
    "re E4+G4+B4e re E4+G4+B4e re E4+G4+B4e re E4+G4+B4e | re E4+A4+C5e re E4+A4+C5e re E4+A4+C5e re E4+A4+C5e |"
    "re D4+F4+A4e re D4+F4+A4e re D4+F4+A4e re D4+F4+A4e | re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e re D4+G4+B4e |"
    "re E4+G4+C5e re E4+G4+C5e re F4+A4+C5e re F4+A4+C5e | re D4+F4+B4e re D4+F4+B4e re D4+F4+B4e re D4+F4+B4e";

constexpr std::string_view kTitleBassIntro =
    "C2q. C2e G2e C3e A2e G2e | % | F2q. F2e C3e F3e D3e C3e | G2q. G2e D3e G3e E3e D3e";
// B1 reads as (1+1)·12+11 = 35 in ReadPitch, so these lines reach down to the lowest notes in the
// piece.
constexpr std::string_view kTitleBassA =
    "C2q. C2e G2e C3e A2e G2e | B1q. B1e D2e G2e A2e B2e | A1q. A1e E2e A2e G2e E2e | F1q. F1e C2e F2e D2e C2e |"
    "C2q. C2e G2e C3e A2e G2e | G1q. G1e D2e G2e E2e D2e | F1q F2q G1q G2q          | C2q. C2e G2e C3e G2e E2e";
constexpr std::string_view kTitleBassB =
    "F1q. F1e C2e F2e D2e C2e | G1q. G1e D2e G2e E2e D2e | E2q. E2e B2e E3e D3e B2e | A1q. A1e E2e A2e G2e E2e |"
    "D2q. D2e A2e D3e C3e A2e | G1q. G1e D2e G2e E2e D2e | E2q E2q F2q F2q          | G1q. G1e D2e G2e F2e D2e";
constexpr std::string_view kTitleBassEnd =
    "F1q. F1e G1q G2q | C2w";

// Form IABAE gives 4+8+8+8+2 = 30 bars. The tail therefore starts at tick 57600 and the file ends
// at 58560, which is 122 beats and 53043404 microseconds at 138 bpm.
const Piece kTitle = {
    .file = "BGM0.mid", .title = "Glimrow Street - title",
    .bpm = 138, .swing = 0, .transpose = 0, .form = "IABAE", .tailBeats = 2,
    .lines = {
        {"Sax",          kAltoSax,      100, 58, 40,  96, 92,  0, {{'A', kTitleTuneA}, {'B', kTitleTuneB},
                                                                  {'E', kTitleTuneEnd}}},
        {"Glockenspiel", kGlockenspiel,  62, 80, 50,  80, 90, 12, {{'A', kTitleTuneA}}},
        {"Brass",        kBrassSection,  92, 64, 45, 100, 85,  0, {{'I', kTitleBrassIntro}, {'E', kTitleBrassEnd}}},
        {"Guitar",       kCleanGuitar,   78, 40, 35,  84, 60,  0, {{'I', kTitleGuitarIntro}, {'A', kTitleGuitarA},
                                                                  {'B', kTitleGuitarB}}},
        {"Bass",         kFingeredBass, 104, 64, 20, 100, 88,  0, {{'I', kTitleBassIntro}, {'A', kTitleBassA},
                                                                  {'B', kTitleBassB}, {'E', kTitleBassEnd}}},
    },
    .drums = {kStandardKit, 100, 30, {
        {'I', {
            {kKick,       "x.......x.x..... | x.......x.x..... | x.......x.x..... | x.......x.x....."},
            {kClosedHat,  "x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o....."},
            {kSnare,      "................ | ................ | ....x.......x... | ....x...x.x.xxXX"}}},
        {'A', {
            {kKick,       "x.......x.x..... | x.......x.x..... | x.......x.x..... | x.......x.x..... |"
                          "x.......x.x..... | x.......x.x..... | x.......x.x..... | x.......x.x....."},
            {kSnare,      "....x.......x... | ....x.......x... | ....x.......x... | ....x.......x.o. |"
                          "....x.......x... | ....x.......x... | ....x.......x... | ....x...x.x.x.x."},
            {kClosedHat,  "..o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. |"
                          "x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o........."},
            {kCrash,      "X............... | ................ | ................ | ................ |"
                          "x............... | ................ | ................ | ................"}}},
        {'B', {
            {kKick,       "x.......x....... | x.......x....... | x.......x....... | x.......x....... |"
                          "x.......x....... | x.......x....... | x.......x.x..... | x...x...x...x..."},
            {kHandClap,   "....x.......x... | ....x.......x... | ....x.......x... | ....x.......x... |"
                          "....x.......x... | ....x.......x... | ....x.......x... | ....x.......x..."},
            {kTambourine, "x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. |"
                          "x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o. | x.o.x.o.x.o.x.o."},
            {kSnare,      "................ | ................ | ................ | ................ |"
                          "................ | ................ | ................ | ........x.x.xxXX"},
            {kCrash,      "x............... | ................ | ................ | ................ |"
                          "................ | ................ | ................ | ................"}}},
        {'E', {
            {kKick,       "x.......x...x... | X..............."},
            {kSnare,      "....x...x.x.xxXX | ................"},
            {kCrash,      "................ | X..............."}}}}},
};

// Town: a relaxed shuffle in F for the long hours of play. Vibraphone and flute take turns with the tune,
// and one section leaves the groove nearly to itself.
//   I    | Fmaj7 | C7 |
//   A B D | Fmaj7 | Dm7 | Gm7 | C7 | Am7 | Dm7 | Gm7 C7 | F6 |
//   C    | Bbmaj7 | Am7 | Gm7 | Fmaj7 | Bbmaj7 | Am7 D7 | Gm7 | C7sus4 C7 |
//   E    | Gm7 C7 | F6/9 |

constexpr std::string_view kTownVibesA =
    "A4q C5q E5q. D5e | C5h A4q rq | Bb4q D5q F5q. E5e | D5h. rq |"
    "E5q G5q A5q. G5e | F5h D5q rq | D5q Bb4q C5q E5q  | F5h. rq";
// Bb5 reads as B lowered by one semitone: (5+1)·12+10 = 82.
constexpr std::string_view kTownFluteB =
    "C5e D5e E5e F5e A5q G5q | F5q. E5e D5h | D5e E5e F5e G5e Bb5q A5q | G5h. rq |"
    "E5q. D5e C5q E5q        | A5q. G5e F5q D5q | Bb4q D5q G5e F5e E5q | F5h. rq";
constexpr std::string_view kTownVibesC =
    "D5q. F5e A5h     | G5q. E5e C5h     | Bb4q. D5e F5q E5q | A4w |"
    "D5q. F5e A5q Bb5q | C6q. A5e F#5q E5q | D5q. Bb4e G4q A4q | F5h E5h";
// The '~' on every note lowers the flute's velocity of 86 by 20, to 66, for the whole of section
// C.
constexpr std::string_view kTownFluteC =
    "F4w~ | E4w~ | D4w~ | C4w~ | F4w~ | E4h F#4h~ | G4w~ | Bb4h G4h~";
// Each bar still sums to 1920 ticks. For example, rh (960) + two eighths (480) + a quarter (480)
// fills the first bar.
constexpr std::string_view kTownVibesD =
    "rh A5e~ G5e~ E5q~  | F5h rh | rh Bb5e~ A5e~ F5q~ | G5h rh |"
    "rh E5e~ D5e~ C5q~  | D5h rh | rq Bb4e~ C5e~ D5q~ E5q~ | F5h rh";
constexpr std::string_view kTownVibesEnd = "Bb4q D5q C5q E5q | F5w";

// Each chord token puts all its keys on the same tick with the same length and accent, so four
// notes start together here.
constexpr std::string_view kTownRhodesIntro =
    "F3+A3+C4+E4h re F3+A3+C4+E4e F3+A3+C4+E4q | E3+Bb3+D4+G4h re E3+Bb3+D4+G4e E3+Bb3+D4+G4q";
constexpr std::string_view kTownRhodesA =
    "F3+A3+C4+E4h  re F3+A3+C4+E4e  F3+A3+C4+E4q  | F3+A3+C4+D4h  re F3+A3+C4+D4e  F3+A3+C4+D4q  |"
    "F3+Bb3+D4+G4h re F3+Bb3+D4+G4e F3+Bb3+D4+G4q | E3+Bb3+D4+G4h re E3+Bb3+D4+G4e E3+Bb3+D4+G4q |"
    "G3+C4+E4h     re G3+C4+E4e     G3+C4+E4q     | F3+A3+C4+D4h  re F3+A3+C4+D4e  F3+A3+C4+D4q  |"
    "F3+Bb3+D4+G4h E3+Bb3+D4+G4h                  | F3+A3+C4+D4h  re F3+A3+C4+D4e  F3+A3+C4+D4q";
constexpr std::string_view kTownRhodesC =
    "A3+D4+F4h     re A3+D4+F4e     A3+D4+F4q     | G3+C4+E4h     re G3+C4+E4e     G3+C4+E4q     |"
    "F3+Bb3+D4+G4h re F3+Bb3+D4+G4e F3+Bb3+D4+G4q | F3+A3+C4+E4h  re F3+A3+C4+E4e  F3+A3+C4+E4q  |"
    "A3+D4+F4h     re A3+D4+F4e     A3+D4+F4q     | G3+C4+E4h F#3+C4+E4h                         |"
    "F3+Bb3+D4+G4h re F3+Bb3+D4+G4e F3+Bb3+D4+G4q | Bb3+C4+F4+G4h Bb3+C4+E4+G4h";
constexpr std::string_view kTownRhodesEnd = "F3+Bb3+D4+G4h E3+Bb3+D4+G4h | F3+A3+D4+G4w";

constexpr std::string_view kTownBassIntro = "F2q. F2e C3q E2q | C2q. C2e G2q C2q";
// The same text serves sections A, B and D, so those three sections must keep the same bar count.
constexpr std::string_view kTownBassA =
    "F2q. F2e C3q E2q | D2q. D2e A2q C#2q | G1q. G1e D2q F2q | C2q. C2e G2q E2q |"
    "A1q. A1e E2q G2q | D2q. D2e A2q D2q  | G1q D2q C2q E2q  | F2q. F2e C3q C2q";
constexpr std::string_view kTownBassC =
    "Bb1q. Bb1e F2q A1q | A1q. A1e E2q G1q | G1q. G1e D2q F1q | F1q. F1e C2q F2q |"
    "Bb1q. Bb1e F2q Bb1q | A1q E2q D2q F#2q | G1q. G1e D2q G1q | C2q. C2e G1q C2q";
constexpr std::string_view kTownBassEnd = "G1q D2q C2q E2q | F2w";

// Shared by drum sections A to D. Its eight bars must match the eight bars the melodic parts give
// those sections.
constexpr std::string_view kTownKick =
    "x.......x.....o. | x.......x....... | x.......x.....o. | x.......x....... |"
    "x.......x.....o. | x.......x....... | x.......x.....o. | x.......x.......";
// A '-' step is the softest hit, at velocity 44. Section C sends this same pattern to the side
// stick instead of the snare.
constexpr std::string_view kTownBrush =
    "....o.......o... | ....o.......o... | ....o.......o... | ....o.......o..- |"
    "....o.......o... | ....o.......o... | ....o.......o... | ....o.......o.--";
// Swing reaches the drums too. The 'o' on step 6 falls at tick 720, the off-beat eighth of beat
// two, and sounds at 780 with swing 60.
constexpr std::string_view kTownRide =
    "x...x.o.x...x.o. | x...x.o.x...x.o. | x...x.o.x...x.o. | x...x.o.x...x.o. |"
    "x...x.o.x...x.o. | x...x.o.x...x.o. | x...x.o.x...x.o. | x...x.o.x...x.o.";

// With swing 60 an off-beat eighth written at tick 240 sounds at 300. Form IABCDE has 2+8+8+8+8+2
// = 36 bars, so the file ends at 70080 ticks, 146 beats, 95217258 microseconds at 92 bpm.
const Piece kTown = {
    .file = "BGM1.mid", .title = "Glimrow Street - town",
    .bpm = 92, .swing = 60, .transpose = 0, .form = "IABCDE", .tailBeats = 2,
    .lines = {
        {"Vibraphone", kVibraphone,   92, 48, 55, 90, 95, 0, {{'A', kTownVibesA}, {'C', kTownVibesC},
                                                             {'D', kTownVibesD}, {'E', kTownVibesEnd}}},
        {"Flute",      kFlute,        84, 80, 60, 86, 92, 0, {{'B', kTownFluteB}, {'C', kTownFluteC}}},
        {"Rhodes",     kRhodes,       88, 64, 50, 78, 96, 0, {{'I', kTownRhodesIntro}, {'A', kTownRhodesA},
                                                             {'B', kTownRhodesA}, {'C', kTownRhodesC},
                                                             {'D', kTownRhodesA}, {'E', kTownRhodesEnd}}},
        {"Bass",       kFingeredBass, 100, 64, 25, 90, 85, 0, {{'I', kTownBassIntro}, {'A', kTownBassA},
                                                             {'B', kTownBassA}, {'C', kTownBassC},
                                                             {'D', kTownBassA}, {'E', kTownBassEnd}}},
    },
    .drums = {kBrushKit, 92, 40, {
        {'I', {
            {kKick,      "x.......x....... | x.......x......."},
            {kRide,      "x...x.o.x...x.o. | x...x.o.x...x.o."}}},
        {'A', {{kKick, kTownKick}, {kSnare, kTownBrush}, {kRide, kTownRide}}},
        {'B', {{kKick, kTownKick}, {kSnare, kTownBrush}, {kRide, kTownRide}}},
        {'C', {{kKick, kTownKick}, {kSideStick, kTownBrush}, {kRide, kTownRide}}},
        {'D', {{kKick, kTownKick}, {kSnare, kTownBrush}, {kRide, kTownRide}}},
        {'E', {
            {kKick,      "x.......x....... | x..............."},
            {kSnare,     "....o.......o... | ................"},
            {kRide,      "x...x.o.x...x.o. | o..............."}}}}},
};

// Award ceremony: a march-like fanfare, written in C and played a tone lower, in B flat.
//   I | C | C | F | G |
//   A | C | G | Am | F | C | F | G7 | C |
//   B | F | G | Em | Am | Dm | G | F G | C |
//   E | F | G | C |

constexpr std::string_view kCeremonyTrumpetIntro =
    "G4et> G4et G4et C5h.> | E5et> E5et E5et G5h.> | F5et> F5et F5et A5q. G5e F5q | G5h. D5et E5et F5et";
// The last bar ends in a triplet pickup: C5h. gives 1440 ticks and three eighth triplets give
// 3·160, which fills the 1920 ticks.
constexpr std::string_view kCeremonyTuneA =
    "C5q. D5e E5q G5q | G5q. F5e D5h     | A5q. G5e E5q C5q | F5h A5q F5q |"
    "E5q. F5e G5q C6q | A5q. G5e F5q A5q | G5q F5q D5q B4q  | C5h. G4et G4et G4et";
// The run of eight eighths in the seventh bar gives 8·240 = 1920 ticks.
constexpr std::string_view kCeremonyTuneB =
    "A5h. G5e F5e     | G5h D5h          | E5q. F5e G5q B5q | A5w |"
    "F5q. E5e D5q A5q | G5q. F5e D5q B4q | C5e D5e E5e F5e G5e A5e B5e D6e | C6h. G5et G5et G5et";
// Both the trumpet and the glockenspiel play this text. After the piece's −2, A5 (81) sounds as 79
// on the trumpet and as 91 on the glockenspiel with its extra 12.
constexpr std::string_view kCeremonyTuneEnd =
    "A5et> A5et A5et A5q C6h> | B5et> B5et B5et B5q D6h> | C6w>";

constexpr std::string_view kCeremonyBrassIntro =
    "rq E4+G4+C5h.> | rq G4+C5+E5h.> | rq F4+A4+C5h.> | G4+B4+D5h.> rq";
constexpr std::string_view kCeremonyBrassA =
    "rq E4+G4+C5q rq E4+G4+C5q | rq D4+G4+B4q rq D4+G4+B4q | rq E4+A4+C5q rq E4+A4+C5q | rq F4+A4+C5q rq F4+A4+C5q |"
    "rq E4+G4+C5q rq E4+G4+C5q | rq F4+A4+C5q rq F4+A4+C5q | rq D4+F4+B4q rq D4+F4+B4q | rq E4+G4+C5q E4+G4+C5h";
constexpr std::string_view kCeremonyBrassB =
    "rq F4+A4+C5q rq F4+A4+C5q | rq D4+G4+B4q rq D4+G4+B4q | rq E4+G4+B4q rq E4+G4+B4q | rq E4+A4+C5q rq E4+A4+C5q |"
    "rq D4+F4+A4q rq D4+F4+A4q | rq D4+G4+B4q rq D4+G4+B4q | F4+A4+C5h G4+B4+D5h       | E4+G4+C5h. rq";
constexpr std::string_view kCeremonyBrassEnd =
    "F4+A4+C5q> rq F4+A4+C5h | G4+B4+D5q> rq G4+B4+D5h | E4+G4+C5+E5w>";

// D4h. rq gives 1440 + 480 ticks, so the horns stop one beat before the next section.
constexpr std::string_view kCeremonyHornsIntro = "C4w | E4w | F4w | D4h. rq";
constexpr std::string_view kCeremonyHornsA = "E4w | D4w | C4w | C4w | E4w | F4w | F4h D4h | E4h. rq";
constexpr std::string_view kCeremonyHornsB = "C4w | B3w | B3w | C4h E4h | D4w | D4w | C4h D4h | E4h. rq";
constexpr std::string_view kCeremonyHornsEnd = "C4w | D4w | E4w";

constexpr std::string_view kCeremonyStringsIntro = "E3+G3+C4w | E3+G3+C4w | F3+A3+C4w | D3+G3+B3w";
constexpr std::string_view kCeremonyStringsA =
    "E3+G3+C4w | D3+G3+B3w | E3+A3+C4w | F3+A3+C4w | E3+G3+C4w | F3+A3+C4w | F3+G3+B3w | E3+G3+C4w";
constexpr std::string_view kCeremonyStringsB =
    "F3+A3+C4w | D3+G3+B3w | E3+G3+B3w | E3+A3+C4w | D3+F3+A3w | D3+G3+B3w | F3+A3+C4h G3+B3+D4h | E3+G3+C4w";
constexpr std::string_view kCeremonyStringsEnd = "F3+A3+C4w | G3+B3+D4w | E3+G3+C4+E4w";

// F1 is 29 before the piece's −2 and 27 after, still inside the 0–127 range that
// TrackBuilder::Note checks.
constexpr std::string_view kCeremonyTubaIntro = "C2w | C2w | F1w | G1h. rq";
constexpr std::string_view kCeremonyTubaA =
    "C2q rq G1q rq | G1q rq D2q rq | A1q rq E2q rq | F1q rq C2q rq |"
    "C2q rq G1q rq | F1q rq C2q rq | G1q rq D2q rq | C2q rq G1q rq";
constexpr std::string_view kCeremonyTubaB =
    "F1q rq C2q rq | G1q rq D2q rq | E2q rq B1q rq | A1q rq E2q rq |"
    "D2q rq A1q rq | G1q rq D2q rq | F1h G1h       | C2q rq G1q rq";
constexpr std::string_view kCeremonyTubaEnd = "F1q rq F1h | G1q rq G1h | C2w";

// Each bar opens with an accented triplet of 3·160 ticks, and the dotted half note fills the
// remaining 1440.
constexpr std::string_view kCeremonyTimpaniIntro =
    "G2et> G2et G2et C3h. | G2et> G2et G2et C3h. | C3et> C3et C3et F2h. | G2h. G2et G2et G2et";
constexpr std::string_view kCeremonyTimpaniA =
    "C3q rq G2q rq | G2q rq G2q rq | A2q rq E2q rq | F2q rq C3q rq |"
    "C3q rq G2q rq | F2q rq C3q rq | G2q rq G2q rq | C3q rq rq G2et G2et G2et";
// The last bar has eight sixteenths (8·120 = 960), then an accented quarter and a quarter rest,
// which together make 1920.
constexpr std::string_view kCeremonyTimpaniEnd =
    "F2q rq F2h | G2q rq G2h | C3s C3s C3s C3s C3s C3s C3s C3s C3q> rq";

// Eight bars, to match the eight-bar A section that every melodic part of the ceremony plays.
constexpr std::string_view kCeremonyKick =
    "x.......x....... | x.......x....... | x.......x....... | x.......x....... |"
    "x.......x....... | x.......x....... | x.......x....... | x.......x.......";
constexpr std::string_view kCeremonySnare =
    "....x..o....x.o. | ....x..o....x.o. | ....x..o....x.o. | ....x..o..x.x.o. |"
    "....x..o....x.o. | ....x..o....x.o. | ....x..o....x.o. | ....x.......xxxx";
constexpr std::string_view kCeremonyCrash =
    "X............... | ................ | ................ | ................ |"
    "x............... | ................ | ................ | ................";

// The seven lines take channels 0–6. There are 30 bars, as in the title piece, so 122 beats at 116
// bpm (517241 µs per beat) give 63103402 microseconds. The timpani has no B section and rests
// through it.
const Piece kCeremony = {
    .file = "BGM5.mid", .title = "Glimrow Street - award ceremony",
    .bpm = 116, .swing = 0, .transpose = -2, .form = "IABAE", .tailBeats = 2,
    .lines = {
        {"Trumpet",      kTrumpet,      104, 64, 50, 100,  90,  0, {{'I', kCeremonyTrumpetIntro}, {'A', kCeremonyTuneA},
                                                                   {'B', kCeremonyTuneB}, {'E', kCeremonyTuneEnd}}},
        {"Brass",        kBrassSection,  92, 50, 50,  96,  88,  0, {{'I', kCeremonyBrassIntro}, {'A', kCeremonyBrassA},
                                                                   {'B', kCeremonyBrassB}, {'E', kCeremonyBrassEnd}}},
        {"Horns",        kFrenchHorns,   88, 80, 55,  86,  98,  0, {{'I', kCeremonyHornsIntro}, {'A', kCeremonyHornsA},
                                                                   {'B', kCeremonyHornsB}, {'E', kCeremonyHornsEnd}}},
        {"Strings",      kStrings,       80, 40, 60,  76, 100,  0, {{'I', kCeremonyStringsIntro},
                                                                   {'A', kCeremonyStringsA}, {'B', kCeremonyStringsB},
                                                                   {'E', kCeremonyStringsEnd}}},
        {"Glockenspiel", kGlockenspiel,  60, 90, 60,  80,  90, 12, {{'E', kCeremonyTuneEnd}}},
        {"Tuba",         kTuba,          96, 64, 30, 100,  80,  0, {{'I', kCeremonyTubaIntro}, {'A', kCeremonyTubaA},
                                                                   {'B', kCeremonyTubaB}, {'E', kCeremonyTubaEnd}}},
        {"Timpani",      kTimpani,       92, 64, 40, 100, 100,  0, {{'I', kCeremonyTimpaniIntro},
                                                                   {'A', kCeremonyTimpaniA},
                                                                   {'E', kCeremonyTimpaniEnd}}},
    },
    .drums = {kOrchestraKit, 96, 50, {
        {'I', {
            {kSnare,     "-o-o-o-o-o-o-o-o-o-o-o-o | -o-o-o-o-o-o-o-o-o-o-o-o | -o-o-o-o-o-o-o-o-o-o-o-o |"
                         "o-o-o-x-x-x-x-x-x-x-X-X-"},
            {kCrash,     "....X........... | ....X........... | ....X........... | ................"},
            {kKick,      "x...X........... | x...X........... | x...X........... | X..............."}}},
        {'A', {{kKick, kCeremonyKick}, {kSnare, kCeremonySnare}, {kCrash, kCeremonyCrash}}},
        {'B', {
            {kKick,      "x.......x....... | x.......x....... | x.......x....... | x.......x....... |"
                         "x.......x....... | x.......x....... | x...x...x...x... | x.......x......."},
            {kSnare,     "....o.......o... | ....o.......o... | ....o.......o... | ....o.......o... |"
                         "....o.......o... | ....o.......o... | ....x...x...x... | ....x.......xxxx"},
            {kCrash,     kCeremonyCrash}}},
        {'E', {
            {kKick,      "x.......x....... | x.......x....... | X..............."},
            {kSnare,     "....x..o....x.o. | ..........xxxxXX | ................"},
            {kCrash,     "X............... | X............... | X..............."}}}}},
};

// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Turning the notation into MIDI events
// ---------------------------------------------------------------------------------------------------------

struct Event {
    // Absolute position from the start of the piece, after swing. Serialise turns these into delta
    // times.
    int64_t tick;
    int order;  // at one tick: set-up first, then note-offs, then note-ons
    // The complete MIDI or meta message, status byte included, written as it stands after its
    // delta time.
    std::vector<uint8_t> bytes;
};

// kClosing sorts last, so the all-notes-off and all-sound-off at endTick come after any note-on or
// note-off on that same tick.
enum Order { kSetUp = 0, kNoteOff = 1, kNoteOn = 2, kClosing = 3 };

// Thrown for anything the notation or the file layout cannot hold. PlayLine adds the part, section
// and bar, and MakeMusic prints the message and stops.
class Fault : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only spaces are stripped. Tabs or line breaks in a text would stay inside a word and fail as
// unknown characters.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Keeps empty pieces. Doubled spaces give empty words, which PlayLine skips, and a trailing '|'
// gives an empty bar, which fails later as 0 ticks or 0 steps.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // When no separator is left, npos takes the rest of the text. Otherwise end − start is the
        // length of the piece.
        parts.push_back(Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// The bars of a line or drum row, with '%' replaced by the bar before it.
std::vector<std::string_view> Bars(std::string_view text) {
    std::vector<std::string_view> bars = Split(text, '|');
    for (size_t i = 0; i < bars.size(); ++i) {
        if (bars[i] == "%") {
            if (i == 0) throw Fault("'%' in the first bar");
            // Since the bar is replaced in place, "% | %" after a bar repeats it twice: each '%'
            // copies the bar before it, which is already resolved.
            bars[i] = bars[i - 1];
        }
    }
    return bars;
}

// Off-beat eighths come `swing` ticks late; everything between is stretched or squeezed to match.
int64_t Swung(int64_t tick, int swing) {
    // Integer division rounds down to the tick where the current beat starts. Beat starts
    // themselves never move.
    const int64_t beat = tick / kTicksPerBeat * kTicksPerBeat;
    const int64_t inBeat = tick - beat;
    constexpr int64_t half = kTicksPerBeat / 2;
    // The first half of the beat is stretched. With swing 60, tick 240 (the off-beat eighth) maps
    // to 240·300/240 = 300, and tick 120 maps to 150. With swing 0 the tick is unchanged.
    if (inBeat <= half) return beat + inBeat * (half + swing) / half;
    // The second half is squeezed to fit what is left. Tick 360 maps to 240+60+120·180/240 = 390,
    // and the beat still ends at 480.
    return beat + half + swing + (inBeat - half) * (half - swing) / half;
}

struct Token {
    std::vector<int> keys;  // empty for a rest
    // In ticks, after any dots and triplet marks.
    int64_t length = 0;
    // Added to the line's velocity in PlayLine, then clamped. For example, the sax's 96 with '>'
    // becomes 116.
    int accent = 0;
};

// Reads one pitch starting at `at` and leaves `at` just past the octave digits, so ReadToken can
// continue with '+' or the length letter.
int ReadPitch(std::string_view text, size_t& at) {
    // Indexed by letter − 'A', so each entry is that letter's semitone above C.
    static constexpr std::array<int, 7> kSemitone = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G') throw Fault("expected a note letter");
    int key = kSemitone[text[at++] - 'A'];
    if (at < text.size() && text[at] == '#') {
        ++key;
        ++at;
    } else if (at < text.size() && text[at] == 'b') {
        --key;
        ++at;
    }
    int octave = 0;
    const size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') octave = octave * 10 + (text[at++] - '0');
    if (at == digits) throw Fault("expected an octave");
    // C4 gives (4+1)·12+0 = 60 and A4 gives 69. Cb4 gives 59, so a sharp or flat may cross into
    // the neighbouring octave.
    return (octave + 1) * 12 + key;
}

Token ReadToken(std::string_view text) {
    Token token;
    size_t at = 0;
    // An 'r' marks a rest: it has no keys, only a length that still advances the bar.
    if (!text.empty() && text[0] == 'r') {
        at = 1;
    } else {
        token.keys.push_back(ReadPitch(text, at));
        while (at < text.size() && text[at] == '+') token.keys.push_back(ReadPitch(text, ++at));
    }
    if (at >= text.size()) throw Fault("missing length in '" + std::string(text) + "'");
    switch (text[at++]) {
        case 'w':
            token.length = 4 * kTicksPerBeat;
            break;
        case 'h':
            token.length = 2 * kTicksPerBeat;
            break;
        case 'q':
            token.length = kTicksPerBeat;
            break;
        case 'e':
            token.length = kTicksPerBeat / 2;
            break;
        case 's':
            token.length = kTicksPerBeat / 4;
            break;
        default:
            throw Fault("unknown length in '" + std::string(text) + "'");
    }
    // Modifiers apply in the order they are written: 'q.' is 720 ticks, 'et' is 240·2/3 = 160, and
    // 'e.t' is 360·2/3 = 240. A later '>' or '~' replaces an earlier one rather than adding to it.
    for (; at < text.size(); ++at) {
        switch (text[at]) {
            case '.':
                token.length = token.length * 3 / 2;
                break;
            case 't':
                token.length = token.length * 2 / 3;
                break;
            case '>':
                token.accent = 20;
                break;
            case '~':
                token.accent = -20;
                break;
            default:
                throw Fault("unexpected '" + std::string(1, text[at]) + "' in '" + std::string(text) + "'");
        }
    }
    return token;
}

// Keeps a value within 1–127. The floor of 1 matters for velocities, because in MIDI a note-on
// with velocity 0 counts as a note-off.
uint8_t Clamp7(int value) {
    return static_cast<uint8_t>(std::clamp(value, 1, 127));
}

// Collects one track's events for a single channel, each with an absolute tick. Use it in this
// order: SetUp, any number of Note calls, Close, then Bytes. Notes may be added out of time order,
// because Serialise sorts them.
class TrackBuilder {
public:
    TrackBuilder(int channel, int swing) : channel_(channel), swing_(swing) {}

    // Every set-up event sits at tick 0 with kSetUp, so it is written before any note, including a
    // note that starts at tick 0.
    void SetUp(const char* name, int program, int volume, int pan, int reverb) {
        const std::string text(name);
        // Track name meta event, with the name's length in a single byte.
        std::vector<uint8_t> meta = {0xFF, 0x03, static_cast<uint8_t>(text.size())};
        meta.insert(meta.end(), text.begin(), text.end());
        Add(0, kSetUp, meta);
        Add(0, kSetUp, {Status(0xB0), 121, 0});  // reset controllers
        // Kept so that Close can fade down from this same level.
        volume_ = Clamp7(volume);
        Add(0, kSetUp, {Status(0xB0), 7, volume_});
        Add(0, kSetUp, {Status(0xB0), 10, static_cast<uint8_t>(std::clamp(pan, 0, 127))});
        Add(0, kSetUp, {Status(0xB0), 91, static_cast<uint8_t>(std::clamp(reverb, 0, 127))});
        // Controller 93, the chorus send, is set to 0 on every track.
        Add(0, kSetUp, {Status(0xB0), 93, 0});
        Add(0, kSetUp, {Status(0xC0), static_cast<uint8_t>(program)});
    }

    void Note(int key, int64_t start, int64_t end, int velocity) {
        // Transposition can push a written note out of range, so the check runs on the final key.
        if (key < 0 || key > 127) throw Fault("note out of range");
        const int64_t on = Swung(start, swing_);
        // A note always lasts at least one tick. Even a very short note, or one squeezed by swing,
        // has its note-off after its note-on.
        const int64_t off = std::max(on + 1, Swung(end, swing_));
        Add(on, kNoteOn, {Status(0x90), static_cast<uint8_t>(key), Clamp7(velocity)});
        // kNoteOff sorts before kNoteOn, so when one note ends on the tick where the same key
        // starts again, the old note's off does not cut off the new note.
        Add(off, kNoteOff, {Status(0x80), static_cast<uint8_t>(key), 64});
    }

    // The last notes are released when the tail begins. What still rings (reverb, cymbals, which ignore
    // note-offs) is faded out over the tail and then silenced, because the synthesiser reports the piece
    // as playing for as long as anything sounds, and the restart waits for that.
    void Close(int64_t tailStart, int64_t endTick) {
        // The fade steps every 60 ticks, an eighth of a beat.
        constexpr int64_t kStep = kTicksPerBeat / 8;
        // A 2-beat tail of 960 ticks gives 16 steps. A tail shorter than one step still gets a
        // single step.
        const int64_t steps = std::max<int64_t>(1, (endTick - tailStart) / kStep);
        for (int64_t i = 1; i <= steps; ++i) {
            // With volume 100 and 16 steps, the first step sets 93 and the sixteenth sets 0.
            const int64_t level = volume_ * (steps - i) / steps;
            // Each change sits half a step early, so with a 960-tick tail the last one falls at
            // endTick − 30, before the closing messages.
            Add(tailStart + i * kStep - kStep / 2, kClosing, {Status(0xB0), 7, static_cast<uint8_t>(level)});
        }
        // All notes off, then all sound off: in the other order FluidSynth lets cymbals ring on.
        Add(endTick, kClosing, {Status(0xB0), 123, 0});
        Add(endTick, kClosing, {Status(0xB0), 120, 0});
        // Bytes serialises up to this tick. Every track is closed with the same endTick, so all
        // tracks end together.
        end_ = endTick;
    }

    // Call this only after Close. Before it end_ is 0, so any event later than tick 0 makes
    // Serialise throw.
    std::vector<uint8_t> Bytes() const { return Serialise(events_, end_); }

    // Takes the events by value and sorts the copy. stable_sort keeps events that tie on tick and
    // order in the order they were added, so SetUp's name, reset, volume, pan and program stay in
    // that sequence.
    static std::vector<uint8_t> Serialise(std::vector<Event> events, int64_t end) {
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> data;
        int64_t now = 0;
        for (const Event& e : events) {
            if (e.tick > end) throw Fault("an event after the end of the piece");
            // Delta time from the previous event. Sorting guarantees it is never negative.
            WriteNumber(data, e.tick - now);
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
            now = e.tick;
        }
        // Pads from the last event to end, then writes the end-of-track meta event that every
        // track chunk must finish with.
        WriteNumber(data, end - now);
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        return data;
    }

    // Writes a variable-length number, 7 bits per byte, most significant first. For example, 480
    // becomes 0x83 0x60, and 0 becomes the single byte 0x00.
    static void WriteNumber(std::vector<uint8_t>& out, int64_t value) {
        uint8_t groups[5];
        int n = 0;
        do {
            groups[n++] = static_cast<uint8_t>(value & 0x7F);
            value >>= 7;
        } while (value > 0 && n < 5);
        while (n > 1) out.push_back(static_cast<uint8_t>(groups[--n] | 0x80));
        out.push_back(groups[0]);
    }

private:
    // A status byte carries the message kind in the high nibble and the channel in the low nibble.
    uint8_t Status(int kind) const { return static_cast<uint8_t>(kind | channel_); }
    void Add(int64_t tick, int order, std::vector<uint8_t> bytes) {
        events_.push_back({tick, order, std::move(bytes)});
    }

    int channel_;
    int swing_;
    // Stays at 100 unless SetUp sets it, so Close still has a level to fade from.
    uint8_t volume_ = 100;
    std::vector<Event> events_;
    int64_t end_ = 0;
};

// How many bars each section has, taken from the parts that play in it; they must all agree.
std::map<char, int> SectionBars(const Piece& piece) {
    std::map<char, int> bars;
    auto agree = [&](char section, int count, const std::string& who) {
        // The first part to report a section fixes its bar count. Every later report must match
        // that count.
        auto [it, fresh] = bars.emplace(section, count);
        if (!fresh && it->second != count) {
            throw Fault(who + ": section " + section + " has " + std::to_string(count) + " bars, others have " +
                        std::to_string(it->second));
        }
    };
    for (const Line& line : piece.lines) {
        for (const auto& [section, text] : line.sections)
            agree(section, static_cast<int>(Bars(text).size()), line.name);
    }
    for (const auto& [section, rows] : piece.drums.sections) {
        for (const DrumRow& row : rows) {
            // Drum rows are counted as well, so a drum pattern that is a bar short of the melodic
            // parts is rejected here too.
            agree(section, static_cast<int>(Bars(row.steps).size()), "drum key " + std::to_string(row.key));
        }
    }
    for (char section : piece.form) {
        if (!bars.count(section)) throw Fault(std::string("nobody plays section ") + section);
    }
    return bars;
}

void PlayLine(const Piece& piece, const Line& line, const std::map<char, int>& sectionBars, TrackBuilder& track) {
    int64_t barStart = 0;
    for (char section : piece.form) {
        const auto found = line.sections.find(section);
        if (found == line.sections.end()) {
            // A part that is silent in a section still moves its position on by that section's
            // length, which keeps later sections in time with the other parts.
            barStart += int64_t{sectionBars.at(section)} * kTicksPerBar;
            continue;
        }
        const std::vector<std::string_view> bars = Bars(found->second);
        for (size_t b = 0; b < bars.size(); ++b) {
            const std::string where =
                std::string(line.name) + ", section " + section + ", bar " + std::to_string(b + 1);
            int64_t tick = barStart;
            try {
                for (std::string_view word : Split(bars[b], ' ')) {
                    if (word.empty()) continue;
                    const Token token = ReadToken(word);
                    // Only the sounding part of the note is shortened. The next note still starts
                    // after the full written length.
                    const int64_t sounding = token.length * line.gate / 100;
                    for (int key : token.keys) {
                        // The piece's transpose and the line's transpose both apply. A ceremony
                        // glockenspiel note moves by −2 + 12 = +10.
                        track.Note(key + piece.transpose + line.transpose, tick, tick + sounding,
                                   line.velocity + token.accent);
                    }
                    tick += token.length;
                }
            } catch (const Fault& fault) {
                // Adds the part, section and bar number, counted from 1, to a fault from ReadToken
                // or Note.
                throw Fault(where + ": " + fault.what());
            }
            // A bar that is too short or too long would shift every later bar of this part against
            // the others, so it stops the whole piece.
            if (tick - barStart != kTicksPerBar) {
                throw Fault(where + " lasts " + std::to_string(tick - barStart) + " ticks instead of " +
                            std::to_string(kTicksPerBar));
            }
            barStart += kTicksPerBar;
        }
    }
}

void PlayDrums(const Piece& piece, const std::map<char, int>& sectionBars, TrackBuilder& track) {
    int64_t sectionStart = 0;
    for (char section : piece.form) {
        const auto found = piece.drums.sections.find(section);
        if (found != piece.drums.sections.end()) {
            for (const DrumRow& row : found->second) {
                const std::vector<std::string_view> bars = Bars(row.steps);
                for (size_t b = 0; b < bars.size(); ++b) {
                    const int64_t steps = static_cast<int64_t>(bars[b].size());
                    // Any step count that divides 1920 is accepted. For example, 16 steps are 120
                    // ticks each and 24 steps are 80.
                    if (steps == 0 || kTicksPerBar % steps != 0) {
                        throw Fault("drum key " + std::to_string(row.key) + ", section " + section + ", bar " +
                                    std::to_string(b + 1) + ": " + std::to_string(steps) + " steps do not fill a bar");
                    }
                    const int64_t step = kTicksPerBar / steps;
                    for (int64_t i = 0; i < steps; ++i) {
                        int velocity = 0;
                        switch (bars[b][i]) {
                            case 'X':
                                velocity = 118;
                                break;
                            case 'x':
                                velocity = 96;
                                break;
                            case 'o':
                                velocity = 72;
                                break;
                            case '-':
                                velocity = 44;
                                break;
                            case '.':
                                // A '.' only skips its step. Its time still passes through the
                                // index i.
                                continue;
                            default:
                                throw Fault("unknown drum step '" + std::string(1, bars[b][i]) + "'");
                        }
                        // Every row of a section starts again from sectionStart, so the rows play
                        // at the same time as one another.
                        const int64_t start = sectionStart + int64_t(b) * kTicksPerBar + i * step;
                        // Hits last at most a sixteenth (120 ticks). An 8-step bar with 240-tick
                        // steps still gives 120-tick notes.
                        track.Note(row.key, start, start + std::min<int64_t>(step, kTicksPerBeat / 4), velocity);
                    }
                }
            }
        }
        // Moves on by the section's full length whether or not the drums play in it.
        sectionStart += int64_t{sectionBars.at(section)} * kTicksPerBar;
    }
}

// A chunk is its four-letter id, then its body length as four big-endian bytes, then the body.
void AppendChunk(std::vector<uint8_t>& file, const char* id, const std::vector<uint8_t>& body) {
    file.insert(file.end(), id, id + 4);
    const auto size = static_cast<uint32_t>(body.size());
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<uint8_t>(size >> shift));
    file.insert(file.end(), body.begin(), body.end());
}

uint32_t MicrosPerBeat(const Piece& piece) {
    // Integer division: 92 bpm gives 652173 microseconds per beat.
    return 60'000'000u / static_cast<uint32_t>(piece.bpm);
}

// The tick at which the piece's last bar ends, and the tick at which its tail (and the file) ends.
std::pair<int64_t, int64_t> TailAndEnd(const Piece& piece, const std::map<char, int>& sectionBars) {
    int64_t bars = 0;
    // A section that occurs several times in the form is counted each time it occurs.
    for (char section : piece.form) bars += sectionBars.at(section);
    const int64_t tail = bars * kTicksPerBar;
    // The tail starts where the last bar ends and runs tailBeats beats further.
    return {tail, tail + int64_t{piece.tailBeats} * kTicksPerBeat};
}

// How long the piece lasts, tail included, at the tempo written into the file.
int64_t LengthMicros(const Piece& piece) {
    const int64_t end = TailAndEnd(piece, SectionBars(piece)).second;
    // Multiplying before dividing keeps the whole product exact in 64 bits. The title piece gives
    // 58560·434782/480 = 53043404.
    return end * MicrosPerBeat(piece) / kTicksPerBeat;
}

// A format 1 Standard MIDI File: a conductor track with tempo and metre, then one track per instrument.
std::vector<uint8_t> Compose(const Piece& piece) {
    // Section lengths are fixed once here. PlayLine, PlayDrums and TailAndEnd all place sections
    // using the same lengths.
    const std::map<char, int> sectionBars = SectionBars(piece);
    const auto [tail, end] = TailAndEnd(piece, sectionBars);

    std::vector<std::vector<uint8_t>> tracks;
    {
        const std::string title(piece.title);
        std::vector<Event> conductor;
        std::vector<uint8_t> name = {0xFF, 0x03, static_cast<uint8_t>(title.size())};
        name.insert(name.end(), title.begin(), title.end());
        conductor.push_back({0, kSetUp, name});
        conductor.push_back({0, kSetUp, {0xFF, 0x58, 0x04, 4, 2, 24, 8}});  // 4/4
        // 434782 microseconds, for example, is written as the three bytes 0x06 0xA2 0x5E.
        const uint32_t micros = MicrosPerBeat(piece);
        conductor.push_back(
            {0,
             kSetUp,
             {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t((micros >> 8) & 0xFF), uint8_t(micros & 0xFF)}});
        // The conductor track is serialised with the same end as the instrument tracks, so every
        // track closes on the same tick.
        tracks.push_back(TrackBuilder::Serialise(conductor, end));
    }
    int channel = 0;
    for (const Line& line : piece.lines) {
        // The title piece's five lines take channels 0–4. A tenth line would take 10, because 9 is
        // skipped.
        if (channel == kDrumChannel) ++channel;
        if (channel > 15) throw Fault("more instruments than MIDI channels");
        TrackBuilder track(channel++, piece.swing);
        track.SetUp(line.name, line.program, line.volume, line.pan, line.reverb);
        PlayLine(piece, line, sectionBars, track);
        // Close must come before Bytes, because only Close sets the end tick that Serialise checks
        // against.
        track.Close(tail, end);
        tracks.push_back(track.Bytes());
    }
    // The drums use the piece's swing too, so their off-beat steps move with the melodic lines.
    TrackBuilder drums(kDrumChannel, piece.swing);
    drums.SetUp("Drums", piece.drums.kit, piece.drums.volume, 64, piece.drums.reverb);
    PlayDrums(piece, sectionBars, drums);
    drums.Close(tail, end);
    tracks.push_back(drums.Bytes());

    // Format 1, then the track count in one byte, then the division 480 split into 0x01 and 0xE0.
    std::vector<uint8_t> header = {
        0, 1, 0, static_cast<uint8_t>(tracks.size()), kTicksPerBeat >> 8, kTicksPerBeat & 0xFF};
    std::vector<uint8_t> file;
    AppendChunk(file, "MThd", header);
    for (const auto& track : tracks) AppendChunk(file, "MTrk", track);
    return file;
}

}  // namespace

int MakeMusic(const QString& outDir) {
    // mkpath also succeeds when the folder already exists, so the files are simply overwritten.
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    for (const Piece* piece : {&kTitle, &kTown, &kCeremony}) {
        std::vector<uint8_t> data;
        int64_t micros = 0;
        try {
            data = Compose(*piece);
            // Computed separately from Compose but from the same Piece, so the printed length
            // matches the file's end tick at its tempo.
            micros = LengthMicros(*piece);
        } catch (const Fault& fault) {
            std::fprintf(stderr, "%s: %s\n", piece->file, fault.what());
            // Stops at the first piece that fails. Files written for earlier pieces are left in
            // place.
            return 1;
        }
        QFile file(QDir(outDir).filePath(QString::fromLatin1(piece->file)));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size())) !=
                static_cast<qint64>(data.size())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        // The sound script cuts each piece's recording to exactly this length.
        std::printf("%s %lld\n", piece->file, static_cast<long long>(micros));
    }
    // Reached only once all three files have been written and their lengths printed.
    return 0;
}
