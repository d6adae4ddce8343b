#pragma once

#include <array>
#include <string>

// The texts the game shows, written out once for all tests, so that the drill
// and the window are held against the same words.
namespace drill::test {

inline const std::string InputHint =
    "Eingabe mit Dezimalkomma oder Leertaste und schrägem Bruchstrich: z.B. 3,25 entspricht 3 1/4  "
    "- [Einheit bzw. % mit eingeben, E = €]";
inline const std::string RightHint = "Jawohl, diese Lösung ist richtig!";
inline const std::string WrongHint = "Das ist leider die falsche Zahl!";
inline const std::string CheatHint = "Das ist gemogelt!";
inline const std::string MissingHint = "Antwort fehlt!";
inline const std::string SabotageHint = "Eingabe-Sabotage";
inline const std::string NoNumberHint = "Antwort ist 0 oder keine Zahl!";
inline const std::string NoPercentSignHint = "Das %-Zeichen fehlt oder ist falsch!";
inline const std::string WrongUnitHint =
    "Die Einheit fehlt oder ist falsch!\r(Umwandlungen der Einheit sind leider auch nicht "
    "zulässig!)";
// Where the window's hint starts, before the first task.
inline const std::string StartHint =
    "Hier stehen Tipps - und man kann hier den Dokutext anklicken: [O]";
// The caption a tile may carry instead of a picture.
inline const std::string MakerAddress = "www.example.org/talmiron";

// The subtitle under the title at levels 1 to 9, word for word.
inline const std::array<std::string, 9> Subtitles = {
    "oder: Der Kampf mit den Prozenten!",
    "Spielstärke: 2",
    "Spielstärke: 3",
    "Spielstärke: 4",
    "Spielstärke: 5",
    "Spielstärke: 6",
    "Spielstärke: 7",
    "Spielstärke: 8",
    "Der Computer kocht!",
};

inline const std::string& Subtitle(int level) { return Subtitles.at(level - 1); }

}  // namespace drill::test
