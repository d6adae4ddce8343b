/*
 * Supplies the window's longer texts: a one-line banner, the help and the dedication. The help and
 * the dedication are kept as lists of German source lines, built once and independent of any
 * language. Each request for a text passes through JoinLines, which has every non-empty line
 * translated, fills in the product facts and joins the result with line feeds. The banner takes
 * the same two steps, translation and then filling, without a list.
 */
#include "window/texts.h"

#include "drill/language.h"
#include "product/facts.h"

namespace window {

using drill::Marked;

// Translation comes first and filling second, so the translated sentence must carry the
// placeholders itself and may put them in another order. The numbering is the banner's own: %2 is
// the web address here, while in the help lines %2 is the e-mail address and %3 the web address.
std::string BannerText(const drill::Language& language) {
    return drill::Fill(
        language.Say("Window", "Willkommen bei %1! Klick auf \"neue Aufgabe\" und los geht's. %2"),
        {PRODUCT_NAME, PRODUCT_WEB_ADDRESS});
}

// The source lines of the help, untranslated and with their placeholders still in them; HelpText
// turns them into what is shown. Each entry is one line of the memo and is translated alone, so a
// sentence that runs over two entries is two separate lookups, and a translation has to break it
// at a fitting place. The percentages of the levels are plain text here, so a change to those the
// drill uses has to be repeated in this list.
const std::vector<std::string_view>& HelpLines() {
    // Built at the first call and kept until the program ends, which is what lets the function
    // return a reference. The views own no characters, so each entry must refer to text that lives
    // as long as the list, as a string literal does. An empty entry stands for a blank line.
    static const std::vector<std::string_view> lines = {
        Marked("Help", "Dokumentationstext zu \"TALMIRON\""),
        "",
        Marked("Help", "TALMIRON ist ein Mini-Spiel zum Üben der Prozentrechnung."),
        "",
        Marked("Help",
               "Es bietet von Anfang an per Zufall abwechselnd die Fragen nach Prozentsatz,"),
        Marked("Help", "Prozentwert und Grundwert."),
        "",
        Marked("Help", "Dabei werden zunächst nur sehr einfache Prozentsätze verwendet. Erst bei"),
        Marked("Help", "wachsender Punktzahl (zu sehen im kleinen Fenster links oben) werden die"),
        Marked("Help", "Prozentsätze schwieriger."),
        "",
        "",
        Marked("Help", "1. STARTEN des Spiels, ABLAUF einer Spielrunde:"),
        "",
        Marked("Help", "Das Spiel wird eröffnet, wenn man den Schalter \"neue Aufgabe\" anklickt"),
        Marked("Help", "(links unten)."),
        "",
        Marked("Help", "Etwa in der Mitte des Bildschirms erscheint eine Aufgabe, die Frage nach"),
        Marked("Help", "Prozentsatz, Prozentwert oder Grundwert, wobei die beiden anderen Werte"),
        Marked("Help", "gegeben sind."),
        "",
        Marked("Help", "Nun rechnet man den gesuchten Wert aus und tippt ihn im weißen Fenster"),
        Marked("Help", "(das automatisch aktiviert ist) ein."),
        "",
        Marked("Help",
               "Auf die Frage nach Prozentsätzen hat man zusätzlich das Prozentzeichen \"%\""),
        Marked("Help", "einzugeben, bei der Frage nach Prozent- oder Grundwerten die"),
        Marked("Help", "entsprechende Einheit. Man muss dabei (leider) die vorgegebene Einheit"),
        Marked("Help", "verwenden und darf also nicht m in km oder g in kg umrechnen."),
        "",
        Marked("Help",
               "Prozentsätze, die keine ganzen Zahlen sind, gibt man als gemischte Zahl oder"),
        Marked("Help",
               "als Dezimalzahl mit Punkt oder Komma ein: Ein Anteil von drei Achteln ergibt"),
        Marked("Help", "also 37,5 % oder 37 1/2 %. Periodische Dezimalzahlen können nicht"),
        Marked("Help", "eingegeben werden, ein Drittel ist also immer 33 1/3 %."),
        "",
        Marked("Help", "Um die Eingabe abzuschließen (und durch den Computer prüfen zu lassen),"),
        Marked("Help",
               "betätigt man entweder die Enter-Taste oder klickt den Schalter \"Check\" an."),
        "",
        Marked("Help", "Daraufhin vergleicht das Programm den eingegebenen Wert mit seinem"),
        Marked("Help", "eigenen Ergebnis. Im Erfolgsfall erhält die/ der Spieler(in) einen Punkt."),
        "",
        "",
        Marked("Help", "2. Die LEVELS (Spielstärken)"),
        "",
        Marked("Help", "Immer wenn die Anzahl der Erfolge gegenüber der Zahl der Misserfolge um 3"),
        Marked("Help",
               "anwächst, erhöht sich der Schwierigkeitsgrad des Spiels. Der erste Schritt"),
        Marked("Help", "erfolgt bei 6 (Erfolgen mehr als Versuchen)."),
        Marked("Help",
               "Die aktuelle Spielstärke wird - außer im ersten Level - im Untertitel-Fenster"),
        Marked("Help", "angezeigt."),
        "",
        Marked("Help", "Nach Misserfolgen kann der Level auch wieder sinken."),
        "",
        Marked("Help", "Die Levels verwenden - außer denen der darunter liegenden Levels - die"),
        Marked("Help", "folgenden Prozentsätze:"),
        Marked("Help", "Level  1 :         1 %,     10 %,   50 %"),
        Marked("Help", "Level  2 :       20 %,     25 %,   40 %,    75 %,   150 %,   200 %"),
        Marked("Help", "Level  3 :         5 %,     30 %,   90 %,  110 %,   300 %,   400 %"),
        Marked("Help", "Level  4 :       15 %,     60 %,   70 %,    80 %,   120 %,   125 %"),
        Marked("Help", "Level  5 :         2 %,   140 %, 250 %,  800 %,    900 %, 1000 %"),
        Marked("Help", "Level  6 :         3 %,    11 %,   33 1/3 %,   66 2/3 %,   95 %,   105 %"),
        Marked("Help", "Level  7 :   12,5 %,  37,5 %,  62,5 %,  87,5 %,  112,5 %,  210 %"),
        Marked("Help", "Level  8 :   16 2/3 %,   22%,   83 1/3 %,   99 %,  101 %,  175 %"),
        Marked("Help", "Level  9 :   Spielende!"),
        "",
        "",
        Marked("Help", "3. SPIEL-ENDE"),
        "",
        Marked("Help",
               "Falls man Level 8 \"sprengt\", endet das Spiel mit einem Glückwunsch an die/"),
        Marked("Help", "den Spieler(in)."),
        "",
        Marked("Help", "Abgesehen davon kann man das Spiel auch jederzeit dadurch abbrechen,"),
        Marked("Help", "indem man den Ende-Schalter anklickt."),
        "",
        "",
        Marked("Help", "4. HISTORY"),
        "",
        Marked("Help", "Version 1.0: die erste Fassung für eine siebte Klasse, mit Prozentsätzen"),
        Marked("Help", "bis 100 % und ohne Level; die Aufgaben kamen noch in fester"),
        Marked("Help", "Reihenfolge."),
        "",
        Marked("Help", "Version 2.0: die Levels kamen dazu, dazu die Fragen nach Grundwert und"),
        Marked("Help", "Prozentwert in allen Einheiten, die im Unterricht vorkamen. Die"),
        Marked("Help", "Eingabe versteht seitdem auch gemischte Zahlen und Brüche mit"),
        Marked("Help", "schrägem Bruchstrich. Für jede richtige Lösung verschwindet ein"),
        Marked("Help", "Kästchen und gibt ein Stück des Bildes dahinter frei."),
        "",
        Marked("Help", "Version 2.1: kleine Fehler beseitigt, der Doku-Text ist neu geschrieben"),
        Marked("Help", "und lässt sich jetzt mit einem Klick schließen."),
        "",
        Marked("Help", "Fragen, Lob und Fehlerberichte bitte an:"),
        Marked("Help", "Das %1-Team"),
        Marked("Help", "Musterstraße 1"),
        Marked("Help", "12345 Musterstadt"),
        Marked("Help", "E-Mail: %2"),
        Marked("Help", "Internet: %3"),
        Marked("Help", "Dort gibt es auch die neueste Fassung."),
        "",
        Marked("Help", "%1 ist freie Software (MIT-Lizenz): Man darf es kostenlos"),
        Marked("Help", "benutzen, kopieren, verändern und an Freunde weitergeben. Viel"),
        Marked("Help", "Vergnügen beim Rechnen!"),
        "",
        "",
        Marked("Help", "5. DOKU-TEXT verlassen:"),
        "",
        Marked("Help", "Um diesen Doku-Text zu verlassen, klickt man einfach in sein Fenster."),
        "",
        "",
        Marked("Help", "Und jetzt wünsche ich viel Spaß und viel Erfolg!"),
        "",
    };
    return lines;
}

// Works like HelpLines, but its lines are marked with the context "Dedication", and DedicationText
// must pass that same context when it has them translated. The last entry is not empty, so the
// joined text ends without a line feed, unlike the help.
const std::vector<std::string_view>& DedicationLines() {
    static const std::vector<std::string_view> lines = {
        Marked("Dedication", "Dieses Programm widme ich der Klasse 7b,"),
        Marked("Dedication", "die es als Erste gespielt und besser gemacht hat:"),
        "",
        Marked("Dedication", "Anneke * Bastian * Carla * Deniz * Elif"),
        Marked("Dedication", "Finn * Greta * Hannes * Ilka * Jonte"),
        Marked("Dedication", "Kira * Lasse * Merle * Niklas * Oda"),
        Marked("Dedication", "Paul * Quirin * Ronja * Silas * Tjark"),
        Marked("Dedication", "Ute * Valentin * Wiebke * Yara"),
        Marked("Dedication", "Zoe * Arvid * Bente * Cem"),
        "",
        Marked("Dedication", "(Dieses Fenster verschwindet, indem man es anklickt.)"),
    };
    return lines;
}

namespace {

// The lines in `language`, joined by line feeds as a memo takes them.
std::string JoinLines(const std::vector<std::string_view>& lines, std::string_view context,
                      const drill::Language& language) {
    // The list holds the bare lines without the context they were marked with, which is why the
    // caller has to name it again. An empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line feed goes before each line but the first, and also before an empty one, so
        // blank lines survive: "A", "", "B" becomes "A", two line feeds, "B". An empty last entry,
        // as in the help, leaves one line feed at the end.
        if (i > 0) text += '\n';
        // Blank lines are not looked up, as there is nothing in them to translate. All others pass
        // through Fill, even those without a placeholder, and the order of the values fixes the
        // numbering for both lists: %1 name, %2 e-mail, %3 web address. Plain percent signs in the
        // help go the same way, so a line should not have a digit directly after one unless a
        // placeholder is meant.
        if (!lines[i].empty())
            text += drill::Fill(language.Say(context, lines[i]),
                                {PRODUCT_NAME, PRODUCT_CONTACT_EMAIL, PRODUCT_WEB_ADDRESS});
    }
    return text;
}

}  // namespace

// Joined anew at each call and returned by value, so the text follows the language passed in,
// while the list behind it is shared by all calls.
std::string HelpText(const drill::Language& language) {
    return JoinLines(HelpLines(), "Help", language);
}

std::string DedicationText(const drill::Language& language) {
    // The context has to match the one in the list's marks; with "Help" here the lines would be
    // looked up under the wrong heading.
    return JoinLines(DedicationLines(), "Dedication", language);
}

}  // namespace window
