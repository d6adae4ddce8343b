#include "window/texts.h"

#include "product/facts.h"

namespace window {

const std::string_view BannerText =
    "Willkommen bei " PRODUCT_NAME
    "! Klick auf \"neue Aufgabe\" und los geht's. " PRODUCT_WEB_ADDRESS;

const std::vector<std::string_view>& HelpLines() {
    static const std::vector<std::string_view> lines = {
        "Dokumentationstext zu \"TALMIRON\"",
        "",
        "TALMIRON ist ein Mini-Spiel zum Üben der Prozentrechnung.",
        "",
        "Es bietet von Anfang an per Zufall abwechselnd die Fragen nach Prozentsatz,",
        "Prozentwert und Grundwert.",
        "",
        "Dabei werden zunächst nur sehr einfache Prozentsätze verwendet. Erst bei",
        "wachsender Punktzahl (zu sehen im kleinen Fenster links oben) werden die",
        "Prozentsätze schwieriger.",
        "",
        "",
        "1. STARTEN des Spiels, ABLAUF einer Spielrunde:",
        "",
        "Das Spiel wird eröffnet, wenn man den Schalter \"neue Aufgabe\" anklickt",
        "(links unten).",
        "",
        "Etwa in der Mitte des Bildschirms erscheint eine Aufgabe, die Frage nach",
        "Prozentsatz, Prozentwert oder Grundwert, wobei die beiden anderen Werte",
        "gegeben sind.",
        "",
        "Nun rechnet man den gesuchten Wert aus und tippt ihn im weißen Fenster",
        "(das automatisch aktiviert ist) ein.",
        "",
        "Auf die Frage nach Prozentsätzen hat man zusätzlich das Prozentzeichen \"%\"",
        "einzugeben, bei der Frage nach Prozent- oder Grundwerten die",
        "entsprechende Einheit. Man muss dabei (leider) die vorgegebene Einheit",
        "verwenden und darf also nicht m in km oder g in kg umrechnen.",
        "",
        "Prozentsätze, die keine ganzen Zahlen sind, gibt man als gemischte Zahl oder",
        "als Dezimalzahl mit Punkt oder Komma ein: Ein Anteil von drei Achteln ergibt",
        "also 37,5 % oder 37 1/2 %. Periodische Dezimalzahlen können nicht",
        "eingegeben werden, ein Drittel ist also immer 33 1/3 %.",
        "",
        "Um die Eingabe abzuschließen (und durch den Computer prüfen zu lassen),",
        "betätigt man entweder die Enter-Taste oder klickt den Schalter \"Check\" an.",
        "",
        "Daraufhin vergleicht das Programm den eingegebenen Wert mit seinem",
        "eigenen Ergebnis. Im Erfolgsfall erhält die/ der Spieler(in) einen Punkt.",
        "",
        "",
        "2. Die LEVELS (Spielstärken)",
        "",
        "Immer wenn die Anzahl der Erfolge gegenüber der Zahl der Misserfolge um 3",
        "anwächst, erhöht sich der Schwierigkeitsgrad des Spiels. Der erste Schritt",
        "erfolgt bei 6 (Erfolgen mehr als Versuchen).",
        "Die aktuelle Spielstärke wird - außer im ersten Level - im Untertitel-Fenster",
        "angezeigt.",
        "",
        "Nach Misserfolgen kann der Level auch wieder sinken.",
        "",
        "Die Levels verwenden - außer denen der darunter liegenden Levels - die",
        "folgenden Prozentsätze:",
        "Level  1 :         1 %,     10 %,   50 %",
        "Level  2 :       20 %,     25 %,   40 %,    75 %,   150 %,   200 %",
        "Level  3 :         5 %,     30 %,   90 %,  110 %,   300 %,   400 %",
        "Level  4 :       15 %,     60 %,   70 %,    80 %,   120 %,   125 %",
        "Level  5 :         2 %,   140 %, 250 %,  800 %,    900 %, 1000 %",
        "Level  6 :         3 %,    11 %,   33 1/3 %,   66 2/3 %,   95 %,   105 %",
        "Level  7 :   12,5 %,  37,5 %,  62,5 %,  87,5 %,  112,5 %,  210 %",
        "Level  8 :   16 2/3 %,   22%,   83 1/3 %,   99 %,  101 %,  175 %",
        "Level  9 :   Spielende!",
        "",
        "",
        "3. SPIEL-ENDE",
        "",
        "Falls man Level 8 \"sprengt\", endet das Spiel mit einem Glückwunsch an die/",
        "den Spieler(in).",
        "",
        "Abgesehen davon kann man das Spiel auch jederzeit dadurch abbrechen,",
        "indem man den Ende-Schalter anklickt.",
        "",
        "",
        "4. HISTORY",
        "",
        "Version 1.0: die erste Fassung für eine siebte Klasse, mit Prozentsätzen",
        "bis 100 % und ohne Level; die Aufgaben kamen noch in fester",
        "Reihenfolge.",
        "",
        "Version 2.0: die Levels kamen dazu, dazu die Fragen nach Grundwert und",
        "Prozentwert in allen Einheiten, die im Unterricht vorkamen. Die",
        "Eingabe versteht seitdem auch gemischte Zahlen und Brüche mit",
        "schrägem Bruchstrich. Für jede richtige Lösung verschwindet ein",
        "Kästchen und gibt ein Stück des Bildes dahinter frei.",
        "",
        "Version 2.1: kleine Fehler beseitigt, der Doku-Text ist neu geschrieben",
        "und lässt sich jetzt mit einem Klick schließen.",
        "",
        "Fragen, Lob und Fehlerberichte bitte an:",
        "Das " PRODUCT_NAME "-Team",
        "Musterstraße 1",
        "12345 Musterstadt",
        "E-Mail: " PRODUCT_CONTACT_EMAIL,
        "Internet: " PRODUCT_WEB_ADDRESS,
        "Dort gibt es auch die neueste Fassung.",
        "",
        PRODUCT_NAME " ist freie Software (MIT-Lizenz): Man darf es kostenlos",
        "benutzen, kopieren, verändern und an Freunde weitergeben. Viel",
        "Vergnügen beim Rechnen!",
        "",
        "",
        "5. DOKU-TEXT verlassen:",
        "",
        "Um diesen Doku-Text zu verlassen, klickt man einfach in sein Fenster.",
        "",
        "",
        "Und jetzt wünsche ich viel Spaß und viel Erfolg!",
        "",
    };
    return lines;
}

const std::vector<std::string_view>& DedicationLines() {
    static const std::vector<std::string_view> lines = {
        "Dieses Programm widme ich der Klasse 7b,",
        "die es als Erste gespielt und besser gemacht hat:",
        "",
        "Anneke * Bastian * Carla * Deniz * Elif",
        "Finn * Greta * Hannes * Ilka * Jonte",
        "Kira * Lasse * Merle * Niklas * Oda",
        "Paul * Quirin * Ronja * Silas * Tjark",
        "Ute * Valentin * Wiebke * Yara",
        "Zoe * Arvid * Bente * Cem",
        "",
        "(Dieses Fenster verschwindet, indem man es anklickt.)",
    };
    return lines;
}

std::string JoinLines(const std::vector<std::string_view>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace window
