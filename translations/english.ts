<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>App</name>
    <message>
        <location filename="../app/assignment_argument.cpp" line="+16"/>
        <source>&apos;%1&apos; ist keine Übung zum Spielen: %2.</source>
        <translation>&apos;%1&apos; is no assignment to play: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>es gibt keine solche Datei zum Lesen</source>
        <translation>there is no such file to read</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sie ist viel zu groß</source>
        <translation>it is far too large</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sie lässt sich nicht lesen</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp" line="+61"/>
        <source>%1, ein Spiel zum Üben der Prozentrechnung für Schülerinnen und Schüler.
Ohne Optionen öffnet es das Spielfenster.</source>
        <translation>%1, a percentage calculation drill game for pupils.
Without options it opens the game window.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeigt die Version und endet.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Führt ein Lernprotokoll dieses Spiels im Datenordner des Benutzers.</source>
        <translation>Keep a learning record of this game in the user&apos;s data folder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Führt kein Lernprotokoll, was auch immer die Konfigurationsdateien sagen.</source>
        <translation>Keep no learning record, whatever the configuration files say.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löscht das Lernprotokoll des Benutzers nach einem Ja im Terminal und endet.</source>
        <translation>Delete the user&apos;s learning record, after a yes on the terminal, and exit.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unerwartetes Argument &apos;%1&apos;.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 geht nur zusammen mit --worksheet.</source>
        <translation>%1 goes only with --worksheet.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+47"/>
        <source>%1: kein Bildschirm (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); ohne Desktop startet es mit: xvfb-run -a %1
</source>
        <translation>%1: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); to run it without a desktop, use: xvfb-run -a %1
</translation>
    </message>
    <message>
        <location filename="../app/mode_loader.cpp" line="+47"/>
        <source> er ist nicht installiert</source>
        <translation> it is not installed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: der Teil „%2“ des Programms ließ sich nicht laden:%3
</source>
        <translation>%1: the %2 part of the program could not be loaded:%3
</translation>
    </message>
</context>
<context>
    <name>Assignment</name>
    <message>
        <location filename="../drill/assignment.cpp" line="+102"/>
        <source>das Format ist keine Versionsnummer</source>
        <translation>the format is no version number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sie hat das Format %1, geschrieben von einer neueren Version des Programms (diese liest Format %2)</source>
        <translation>it is of format %1, written by a newer version of the program (this one reads format %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>sie beginnt nicht wie eine Übung</source>
        <translation>it does not begin as an assignment</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>erwartet wird eine Einstellung wie &apos;level = 3&apos;</source>
        <translation>expected a setting such as &apos;level = 3&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sie ist leer</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>die Stufe ist keine ganze Zahl</source>
        <translation>the level is no whole number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Zahl der Aufgaben ist keine ganze Zahl</source>
        <translation>the count is no whole number</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Aufgabenarten sind keine Liste aus p, W und G</source>
        <translation>the kinds are not a list of p, W and G</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>der Startwert ist keine Zahl von 0 bis 4294967295</source>
        <translation>the seed is no number from 0 to 4294967295</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>per-pupil ist weder yes noch no</source>
        <translation>per-pupil is neither yes nor no</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>focus ist keines von p, W und G</source>
        <translation>the focus is not one of p, W and G</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>train ist keine Liste von Codes von Fehlern</source>
        <translation>train is not a list of the codes of mistakes</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>ihre ID muss aus 1 bis %1 Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos; oder &apos;.&apos; bestehen</source>
        <translation>its id must be 1 to %1 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ihre ID darf nicht nur aus Punkten bestehen</source>
        <translation>its id must not be dots only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ihr Titel muss 1 bis %1 Zeichen Text lang sein</source>
        <translation>its title must be 1 to %1 characters of text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ihr Titel darf keine Steuerzeichen enthalten, weder Zeilenumbrüche noch unsichtbare Zeichen, die die Schreibrichtung umstellen</source>
        <translation>its title must hold no control characters, neither line breaks nor invisible characters that turn the direction of writing</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ihr Abgabeordner muss 1 bis %1 Zeichen Text lang sein</source>
        <translation>its hand-in folder must be 1 to %1 characters of text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sie übt einen Fehler, den keine Aufgabe hervorrufen kann</source>
        <translation>it trains a mistake that no task can provoke</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Eine Übung in Prozentrechnung: Öffnen Sie sie mit dem Spiel, um sie zu spielen.</source>
        <translation>An assignment of percentage calculation: open it with the game to play it.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>sie ist viel zu groß</source>
        <translation>it is far too large</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>unbekannte Einstellung%1</source>
        <translation>unknown setting%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; steht zweimal da</source>
        <translation>&apos;%1&apos; is given twice</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>die Einstellung &apos;%1&apos; fehlt</source>
        <translation>the setting &apos;%1&apos; is missing</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../product/refusal.h" line="+19"/>
        <source>%1: %2 Mehr dazu: &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Try &apos;%1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>Dedication</name>
    <message>
        <location filename="../window/texts.cpp" line="+140"/>
        <source>Dieses Programm widme ich der Klasse 7b,</source>
        <translation>I dedicate this program to class 7b,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die es als Erste gespielt und besser gemacht hat:</source>
        <translation>who were the first to play it and made it better:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anneke * Bastian * Carla * Deniz * Elif</source>
        <translation>Anneke * Bastian * Carla * Deniz * Elif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finn * Greta * Hannes * Ilka * Jonte</source>
        <translation>Finn * Greta * Hannes * Ilka * Jonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kira * Lasse * Merle * Niklas * Oda</source>
        <translation>Kira * Lasse * Merle * Niklas * Oda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul * Quirin * Ronja * Silas * Tjark</source>
        <translation>Paul * Quirin * Ronja * Silas * Tjark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ute * Valentin * Wiebke * Yara</source>
        <translation>Ute * Valentin * Wiebke * Yara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoe * Arvid * Bente * Cem</source>
        <translation>Zoe * Arvid * Bente * Cem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Dieses Fenster verschwindet, indem man es anklickt.)</source>
        <translation>(This box disappears when you click it.)</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <location filename="../drill/judge.cpp" line="+62"/>
        <source> p = W / G * 100 ;  G = %1;  W = %2</source>
        <translation> p = part/whole * 100 ;  whole = %1;  part = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> W = G * p/100 ;  G = %1;  p = %2</source>
        <translation> part = whole * p/100 ;  whole = %1;  p = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> G = W * 100/p ;  W = %1;  p = %2</source>
        <translation> whole = part * 100/p ;  part = %1;  p = %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../window/texts.cpp" line="-132"/>
        <source>Dokumentationstext zu &quot;TALMIRON&quot;</source>
        <translation>Help text for &quot;TALMIRON&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TALMIRON ist ein Mini-Spiel zum Üben der Prozentrechnung.</source>
        <translation>TALMIRON is a small game for practising percentages.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es bietet von Anfang an per Zufall abwechselnd die Fragen nach Prozentsatz,</source>
        <translation>From the start it asks, at random, for the percentage,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prozentwert und Grundwert.</source>
        <translation>the part or the whole.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dabei werden zunächst nur sehr einfache Prozentsätze verwendet. Erst bei</source>
        <translation>At first it uses only very simple percentages. Only as</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wachsender Punktzahl (zu sehen im kleinen Fenster links oben) werden die</source>
        <translation>the score grows (shown in the small box at the top left) do the</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prozentsätze schwieriger.</source>
        <translation>percentages get harder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. STARTEN des Spiels, ABLAUF einer Spielrunde:</source>
        <translation>1. STARTING the game, how a round goes:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Spiel wird eröffnet, wenn man den Schalter &quot;neue Aufgabe&quot; anklickt</source>
        <translation>The game begins when you click the button &quot;new task&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(links unten).</source>
        <translation>(bottom left).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Etwa in der Mitte des Bildschirms erscheint eine Aufgabe, die Frage nach</source>
        <translation>Near the middle of the screen a task appears that asks for</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prozentsatz, Prozentwert oder Grundwert, wobei die beiden anderen Werte</source>
        <translation>the percentage, the part or the whole, while the other two values</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gegeben sind.</source>
        <translation>are given.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nun rechnet man den gesuchten Wert aus und tippt ihn im weißen Fenster</source>
        <translation>Now work out the value asked for and type it into the white box</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(das automatisch aktiviert ist) ein.</source>
        <translation>(which is ready for typing).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auf die Frage nach Prozentsätzen hat man zusätzlich das Prozentzeichen &quot;%&quot;</source>
        <translation>When asked for a percentage, also type the per cent sign &quot;%&quot;;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>einzugeben, bei der Frage nach Prozent- oder Grundwerten die</source>
        <translation>when asked for the part or the whole, type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>entsprechende Einheit. Man muss dabei (leider) die vorgegebene Einheit</source>
        <translation>its unit. You must (sadly) use the unit of the task</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>verwenden und darf also nicht m in km oder g in kg umrechnen.</source>
        <translation>and may not convert m to km or g to kg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prozentsätze, die keine ganzen Zahlen sind, gibt man als gemischte Zahl oder</source>
        <translation>Percentages that are not whole numbers are typed as a mixed number or</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>als Dezimalzahl mit Punkt oder Komma ein: Ein Anteil von drei Achteln ergibt</source>
        <translation>as a decimal with a point or a comma: three eighths make</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>also 37,5 % oder 37 1/2 %. Periodische Dezimalzahlen können nicht</source>
        <translation>37.5 % or 37 1/2 %. Recurring decimals cannot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eingegeben werden, ein Drittel ist also immer 33 1/3 %.</source>
        <translation>be typed, so one third is always 33 1/3 %.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Um die Eingabe abzuschließen (und durch den Computer prüfen zu lassen),</source>
        <translation>To finish your answer (and have the computer check it),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>betätigt man entweder die Enter-Taste oder klickt den Schalter &quot;Check&quot; an.</source>
        <translation>press the Enter key or click the button &quot;Check&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daraufhin vergleicht das Programm den eingegebenen Wert mit seinem</source>
        <translation>The program then compares the value you typed with its</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eigenen Ergebnis. Im Erfolgsfall erhält die/ der Spieler(in) einen Punkt.</source>
        <translation>own result. If it is right, the player gets a point.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Die LEVELS (Spielstärken)</source>
        <translation>2. The LEVELS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Immer wenn die Anzahl der Erfolge gegenüber der Zahl der Misserfolge um 3</source>
        <translation>Whenever the successes grow by 3 against the failures,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>anwächst, erhöht sich der Schwierigkeitsgrad des Spiels. Der erste Schritt</source>
        <translation>the game gets harder. The first step</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erfolgt bei 6 (Erfolgen mehr als Versuchen).</source>
        <translation>comes at 6 (more successes than failures).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die aktuelle Spielstärke wird - außer im ersten Level - im Untertitel-Fenster</source>
        <translation>The current level is shown - except on the first level - in the subtitle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>angezeigt.</source>
        <translation>box.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nach Misserfolgen kann der Level auch wieder sinken.</source>
        <translation>After failures the level can go down again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Levels verwenden - außer denen der darunter liegenden Levels - die</source>
        <translation>Besides the percentages of the levels below, the levels use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>folgenden Prozentsätze:</source>
        <translation>these percentages:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  1 :         1 %,     10 %,   50 %</source>
        <translation>Level  1 :         1 %,     10 %,   50 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  2 :       20 %,     25 %,   40 %,    75 %,   150 %,   200 %</source>
        <translation>Level  2 :       20 %,     25 %,   40 %,    75 %,   150 %,   200 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  3 :         5 %,     30 %,   90 %,  110 %,   300 %,   400 %</source>
        <translation>Level  3 :         5 %,     30 %,   90 %,  110 %,   300 %,   400 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  4 :       15 %,     60 %,   70 %,    80 %,   120 %,   125 %</source>
        <translation>Level  4 :       15 %,     60 %,   70 %,    80 %,   120 %,   125 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  5 :         2 %,   140 %, 250 %,  800 %,    900 %, 1000 %</source>
        <translation>Level  5 :         2 %,   140 %, 250 %,  800 %,    900 %, 1000 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  6 :         3 %,    11 %,   33 1/3 %,   66 2/3 %,   95 %,   105 %</source>
        <translation>Level  6 :         3 %,    11 %,   33 1/3 %,   66 2/3 %,   95 %,   105 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  7 :   12,5 %,  37,5 %,  62,5 %,  87,5 %,  112,5 %,  210 %</source>
        <translation>Level  7 :   12.5 %,  37.5 %,  62.5 %,  87.5 %,  112.5 %,  210 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  8 :   16 2/3 %,   22%,   83 1/3 %,   99 %,  101 %,  175 %</source>
        <translation>Level  8 :   16 2/3 %,   22%,   83 1/3 %,   99 %,  101 %,  175 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level  9 :   Spielende!</source>
        <translation>Level  9 :   end of the game!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. SPIEL-ENDE</source>
        <translation>3. END OF THE GAME</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Falls man Level 8 &quot;sprengt&quot;, endet das Spiel mit einem Glückwunsch an die/</source>
        <translation>If you &quot;break&quot; level 8, the game ends with congratulations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>den Spieler(in).</source>
        <translation>to the player.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abgesehen davon kann man das Spiel auch jederzeit dadurch abbrechen,</source>
        <translation>Apart from that, you can stop the game at any time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>indem man den Ende-Schalter anklickt.</source>
        <translation>by clicking the button &quot;End&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. HISTORY</source>
        <translation>4. HISTORY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version 1.0: die erste Fassung für eine siebte Klasse, mit Prozentsätzen</source>
        <translation>Version 1.0: the first version, for a seventh grade, with percentages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bis 100 % und ohne Level; die Aufgaben kamen noch in fester</source>
        <translation>up to 100 % and no levels; the tasks still came in a fixed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reihenfolge.</source>
        <translation>order.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version 2.0: die Levels kamen dazu, dazu die Fragen nach Grundwert und</source>
        <translation>Version 2.0: the levels came, and with them the questions for the whole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prozentwert in allen Einheiten, die im Unterricht vorkamen. Die</source>
        <translation>and the part in every unit the lessons used. Since then the</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe versteht seitdem auch gemischte Zahlen und Brüche mit</source>
        <translation>answer box also takes mixed numbers and fractions with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>schrägem Bruchstrich. Für jede richtige Lösung verschwindet ein</source>
        <translation>a slash. For every right answer a tile disappears</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kästchen und gibt ein Stück des Bildes dahinter frei.</source>
        <translation>and uncovers a piece of the picture behind it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version 2.1: kleine Fehler beseitigt, der Doku-Text ist neu geschrieben</source>
        <translation>Version 2.1: small mistakes mended; the help text is rewritten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>und lässt sich jetzt mit einem Klick schließen.</source>
        <translation>and now closes with a click.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fragen, Lob und Fehlerberichte bitte an:</source>
        <translation>Questions, praise and bug reports, please, to:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das %1-Team</source>
        <translation>The %1 team</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musterstraße 1</source>
        <translation>Musterstraße 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12345 Musterstadt</source>
        <translation>12345 Musterstadt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-Mail: %2</source>
        <translation>E-mail: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet: %3</source>
        <translation>Web: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dort gibt es auch die neueste Fassung.</source>
        <translation>The newest version is there too.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ist freie Software (MIT-Lizenz): Man darf es kostenlos</source>
        <translation>%1 is free software (MIT licence): you may, free of charge,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>benutzen, kopieren, verändern und an Freunde weitergeben. Viel</source>
        <translation>use it, copy it, change it and give it to your friends. Have</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vergnügen beim Rechnen!</source>
        <translation>fun calculating!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>5. DOKU-TEXT verlassen:</source>
        <translation>5. LEAVING this help text:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Um diesen Doku-Text zu verlassen, klickt man einfach in sein Fenster.</source>
        <translation>To leave this help text, just click into its box.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Und jetzt wünsche ich viel Spaß und viel Erfolg!</source>
        <translation>And now I wish you lots of fun and success!</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <location filename="../drill/game.cpp" line="+15"/>
        <source>Eingabe mit Dezimalkomma oder Leertaste und schrägem Bruchstrich: z.B. 3,25 entspricht 3 1/4  - [Einheit bzw. % mit eingeben, E = €]</source>
        <translation>Type a decimal point, or a space and a slash for a fraction: e.g. 3.25 is 3 1/4  - [type the unit or % too, E = €]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jawohl, diese Lösung ist richtig!</source>
        <translation>Yes, that answer is right!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das ist leider die falsche Zahl!</source>
        <translation>Sorry, that is the wrong number!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das ist gemogelt!</source>
        <translation>That is cheating!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe-Sabotage</source>
        <translation>Input sabotage</translation>
    </message>
</context>
<context>
    <name>InputError</name>
    <message>
        <location filename="../drill/answer.cpp" line="+176"/>
        <source>Antwort fehlt!</source>
        <translation>The answer is missing!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antwort ist 0 oder keine Zahl!</source>
        <translation>The answer is 0 or not a number!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nach dem Bruchstrich fehlt ein Nenner!</source>
        <translation>A denominator is missing after the slash!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Antwort enthält unzusammenhängende Zahlen!</source>
        <translation>The answer holds numbers that do not belong together!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das %-Zeichen fehlt oder ist falsch!</source>
        <translation>The % sign is missing or wrong!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Einheit fehlt oder ist falsch!<byte value="xd"/>(Umwandlungen der Einheit sind leider auch nicht zulässig!)</source>
        <translation>The unit is missing or wrong!<byte value="xd"/>(Converting the unit is not allowed either, sorry!)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nenner/ Dezimalbruch ist falsch!</source>
        <translation>The denominator or the decimal is wrong!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pfui Teufel! Null im Nenner!</source>
        <translation>Yuck! Zero in the denominator!</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <location filename="../drill/game.cpp" line="+9"/>
        <source>Der Computer kocht!</source>
        <translation>The computer is boiling!</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Spielstärke: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>oder: Der Kampf mit den Prozenten!</source>
        <translation>or: The Battle with Percentages!</translation>
    </message>
</context>
<context>
    <name>Mistake</name>
    <message>
        <location filename="../drill/vocabulary.h" line="+69"/>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faktor 100</source>
        <translation>factor 100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gegebenen Wert übernommen</source>
        <translation>given value copied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>falsche Formel</source>
        <translation>wrong formula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gerundet</source>
        <translation>rounded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>anderer Fehler</source>
        <translation>other mistake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eingabe nicht lesbar</source>
        <translation>answer unreadable</translation>
    </message>
</context>
<context>
    <name>MistakeTip</name>
    <message>
        <location filename="../drill/mistake_words.cpp" line="+16"/>
        <source>Das Komma ist verrutscht: Dein Ergebnis war 100-mal zu groß oder zu klein.</source>
        <translation>The decimal point slipped: your result was 100 times too big or too small.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Denk daran: 1 % ist ein Hundertstel. Prüfe am Schluss, ob das Ergebnis ungefähr passt.</source>
        <translation>Remember: 1 % is one hundredth. Check at the end whether the result is about right.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Du hast eine Zahl aus der Aufgabe abgeschrieben, statt zu rechnen.</source>
        <translation>You copied a number from the task instead of working it out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schreib zuerst auf, was gegeben und was gesucht ist.</source>
        <translation>First write down what is given and what you are looking for.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Du hast mit der falschen Formel gerechnet, zum Beispiel geteilt statt malgenommen.</source>
        <translation>You used the wrong formula, for example you divided instead of multiplying.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merk dir: W = p · G / 100. Stell die Formel nach dem um, was gesucht ist.</source>
        <translation>Remember: part = p · whole / 100. Rearrange the formula for what you are looking for.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Du hast gerundet, obwohl das genaue Ergebnis gefragt war.</source>
        <translation>You rounded, but the exact result was asked for.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schreib Reste als Bruch, zum Beispiel 33 1/3, statt zu runden.</source>
        <translation>Write remainders as a fraction, for example 33 1/3, instead of rounding.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast dich verrechnet.</source>
        <translation>You made a slip in your calculation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechne langsam und prüfe jeden Schritt noch einmal.</source>
        <translation>Work slowly and check every step again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deine Antwort konnte nicht gelesen werden, zum Beispiel ohne Zahl oder mit falscher Einheit.</source>
        <translation>Your answer could not be read, for example it had no number or the wrong unit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schreib die Zahl und dahinter die Einheit oder das %-Zeichen.</source>
        <translation>Write the number and after it the unit or the % sign.</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <location filename="../worksheet/practice_planning.cpp" line="+97"/>
        <source>alle Aufgabenarten</source>
        <translation>all kinds of task</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Noch zu wenige Antworten für ein gezieltes Übungsblatt (%1 von %2 Aufgaben): ein gewöhnliches Blatt auf Stufe %3.</source>
        <translation>Too few answers yet for an aimed practice sheet (%1 of %2 tasks): an ordinary sheet at level %3.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1; Fehler: %2</source>
        <translation>%1; mistakes: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>die Klasse</source>
        <translation>the class</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>schwächste Aufgabenart: %1</source>
        <translation>weakest kind of task: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; häufigster Fehler: %2</source>
        <translation>%1; most frequent mistake: %2</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <location filename="../drill/vocabulary.h" line="-48"/>
        <source>Prozentsatz</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prozentwert</source>
        <translation>Part</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grundwert</source>
        <translation>Whole</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <location filename="../drill/problem.cpp" line="+63"/>
        <source>Wie viel Prozent sind %1 von  %2 ?</source>
        <translation>What percentage of %2 is %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wie viel Prozent von %1 sind  %2 ?</source>
        <translation>%2 is what percentage of %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 von %2 sind ... % :</source>
        <translation>%1 of %2 is ... % :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wie viel sind %1 % von  %2 ?</source>
        <translation>What is %1 % of %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 % von  %2 sind ... :</source>
        <translation>%1 % of %2 is ... :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Von wie viel%1 sind  %2  %3 % ?</source>
        <translation>%2 is %3 % of how many%1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Von wie viel%1 sind  %3 %  %2 ?</source>
        <translation>%3 % of how many%1 is %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%2 sind  %3 % von ... :</source>
        <translation>%2 is %3 % of ... :</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <location filename="../worksheet/quiz.cpp" line="+87"/>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 Antwort in %2, auf zwei Nachkommastellen gerundet.</source>
        <translation>%1 Answer in %2, rounded to two decimal places.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Antwort in %2.</source>
        <translation>%1 Answer in %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Richtig ist %1: %2.</source>
        <translation>The right answer is %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Richtig!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 Tipp: %2 %3</source>
        <translation>%1 Tip: %2 %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Prozentrechnung Übungsblatt für %1 Stufe %2 (Seed %3)</source>
        <translation>Percentages practice sheet for %1, level %2 (seed %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prozentrechnung Stufe %1 (Seed %2)</source>
        <translation>Percentages level %1 (seed %2)</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <location filename="../reading/class_reading.cpp" line="+67"/>
        <source>alle Abgaben in diesem Ordner gehören demselben Konto („%1“): ob eine Abgabe von dem Schüler stammt, den sie nennt, lässt sich hier nicht prüfen</source>
        <translation>every hand-in in this folder belongs to one account (“%1”): whether a hand-in comes from the pupil it names cannot be checked here</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>gehört „%1“, gibt sich aber als Abgabe von „%2“ aus: für niemanden gezählt</source>
        <translation>belongs to “%1” but claims to be the hand-in of “%2”: counted for nobody</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>ein Versuch von „%1“ an „%2“ ohne eine geprüfte Antwort: nicht gezählt</source>
        <translation>an attempt by “%1” at “%2” without a single checked answer: not counted</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>derselbe Schüler „%1“ wie in %2, das zuletzt gespielt wurde</source>
        <translation>the same pupil “%1” as in %2, which was played last</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ein anderer Versuch von „%1“ an „%2“ (%3 Versuche); gezählt wird der zuletzt beendete, %4</source>
        <translation>another attempt by “%1” at “%2” (%3 attempts); the last one finished counts, %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ein anderer Versuch von „%1“ an „%2“ (%3 Versuche); gezählt wird der mit den meisten Antworten, %4</source>
        <translation>another attempt by “%1” at “%2” (%3 attempts); the one with the most answers counts, %4</translation>
    </message>
    <message>
        <location filename="../reading/record_file.cpp" line="+35"/>
        <source>nicht vorhanden</source>
        <translation>not there</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nicht lesbar (keine Leserechte?)</source>
        <translation>cannot be read (no permission to read?)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>kein Lernprotokoll (keine SQLite-Datenbank)</source>
        <translation>not a learning record (not an SQLite database)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>abgeschnitten (unvollständige Datei)</source>
        <translation>cut short (incomplete file)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>beschädigt oder unvollständig (SQLite: %1)</source>
        <translation>damaged or incomplete (SQLite: %1)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>nicht lesbar: Qt findet seinen SQLite-Treiber nicht (Paket libqt6sql6-sqlite)</source>
        <translation>cannot be read: Qt does not find its SQLite driver (package libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>nicht lesbar: keine Kopie mit dem Änderungsprotokoll (-wal) möglich</source>
        <translation>cannot be read: no copy with its write-ahead log (-wal) possible</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>kein Lernprotokoll (keine Schema-Version)</source>
        <translation>not a learning record (no schema version)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>von einer neueren Programmversion geschrieben (Schema %1, gelesen wird %2): bitte das Programm aktualisieren</source>
        <translation>written by a newer version of the program (schema %1, this one reads %2): please update the program</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kein Lernprotokoll (Schema-Version %1)</source>
        <translation>not a learning record (schema version %1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>kein Lernprotokoll (Tabelle „%1“ fehlt)</source>
        <translation>not a learning record (table “%1” missing)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>kein Lernprotokoll (Spalte „%1.%2“ fehlt)</source>
        <translation>not a learning record (column “%1.%2” missing)</translation>
    </message>
    <message>
        <location filename="../reading/record_reader.cpp" line="+81"/>
        <source>die Aufgabenstellung darin ist nicht lesbar (%1)</source>
        <translation>the assignment it holds cannot be read (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Aufgabenstellung darin hat eine andere Kennung</source>
        <translation>the assignment it holds has another id</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>%1 Antworten mit unbekannter Aufgabenart oder Fehlerart nicht gezählt</source>
        <translation>%1 answers of an unknown kind of task or mistake not counted</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>die Spiele zählen %1 Erfolge, die Antworten %2</source>
        <translation>the games count %1 successes, the answers %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>kein Lernprotokoll (kein Schüler)</source>
        <translation>not a learning record (no pupil)</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <location filename="../record/forget.cpp" line="+34"/>
        <source>j</source>
        <comment>the short yes to &apos;Löschen? [j/N]&apos;</comment>
        <translation>y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ja</source>
        <comment>the long yes to &apos;Löschen? [j/N]&apos;</comment>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Es gibt kein Lernprotokoll: %1 fehlt.</source>
        <translation>There is no learning record: %1 is missing.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Lernprotokoll wird endgültig gelöscht:</source>
        <translation>The learning record is deleted for good:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Löschen? [j/N]</source>
        <translation>Delete? [y/N]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nichts gelöscht.</source>
        <translation>Nothing deleted.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nicht gelöscht: %1</source>
        <translation>Not deleted: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gelöscht.</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <location filename="../record/journal.cpp" line="+49"/>
        <source>SQLite meldet kein Ergebnis</source>
        <translation>SQLite reports no result</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ein anderes Programm hat die Datei geöffnet</source>
        <translation>another program has the file open</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nur %1 von %2 Seiten</source>
        <translation>only %1 of %2 pages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Änderungen ließen sich nicht in die Datei übernehmen (%1); sie bleiben in der Datei mit der Endung -wal daneben, die dazugehört</source>
        <translation>the changes could not be taken into the file (%1); they stay in the file ending in -wal beside it, which belongs to it</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>die beschädigte Datei lässt sich nicht beiseitelegen</source>
        <translation>the damaged file cannot be put aside</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>war beschädigt und liegt jetzt unter %1; ein neues wird begonnen.</source>
        <translation>was damaged and is now kept as %1; a new one is begun.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>die Datei lässt sich nicht auf den Besitzer beschränken</source>
        <translation>the file cannot be restricted to its owner</translation>
    </message>
    <message>
        <location filename="../record/hand_in.cpp" line="+97"/>
        <location filename="../record/journal.cpp" line="-15"/>
        <source>der Ordner lässt sich nicht anlegen</source>
        <translation>the folder cannot be made</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>der Ordner fehlt</source>
        <translation>the folder is missing</translation>
    </message>
    <message>
        <location filename="../record/journal.cpp" line="+2"/>
        <source>der Ordner lässt sich nicht auf den Besitzer beschränken</source>
        <translation>the folder cannot be limited to its owner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unter diesem Namen liegt keine Datei</source>
        <translation>what has this name is no file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>die Datei lässt sich nicht anlegen (%1)</source>
        <translation>the file cannot be made (%1)</translation>
    </message>
    <message>
        <location filename="../record/report.cpp" line="+11"/>
        <source>%1: Lernprotokoll %2: %3</source>
        <translation>%1: learning record %2: %3</translation>
    </message>
    <message>
        <location filename="../record/switch.cpp" line="+34"/>
        <source>keine lesbare Konfigurationsdatei; sie zählt nicht.</source>
        <translation>no readable configuration file; it does not count.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zeile %1: record=%2 ist weder true noch false; die Zeile zählt nicht.</source>
        <translation>line %1: record=%2 is neither true nor false; the line does not count.</translation>
    </message>
    <message>
        <location filename="../record/writer.cpp" line="+37"/>
        <source>der Datenträger antwortet nicht</source>
        <translation>the disk does not respond</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>der Datenträger antwortet beim Beenden nicht; was noch nicht geschrieben war, fehlt</source>
        <translation>the disk does not answer at the end; what was not yet written is missing</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1; es wird nicht aufgezeichnet.</source>
        <translation>%1; nothing more is recorded.</translation>
    </message>
    <message>
        <location filename="../record/game_rows.cpp" line="+96"/>
        <source>die Datei ist von einem anderen Programm gesperrt (%1)</source>
        <translation>the file is locked by another program (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Datei ist nur lesbar (%1)</source>
        <translation>the file is read-only (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>der Datenträger ist voll (%1)</source>
        <translation>the disk is full (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Datei lässt sich nicht öffnen (%1)</source>
        <translation>the file cannot be opened (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lese- oder Schreibfehler (%1)</source>
        <translation>read or write error (%1)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>eine Prüfung ohne Spiel</source>
        <translation>a check without a game</translation>
    </message>
    <message>
        <location filename="../record/journal_module.cpp" line="+29"/>
        <source>der Teil des Programms, der es schreibt, fehlt (%1)</source>
        <translation>the part of the program that writes it is missing (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nicht installiert</source>
        <translation>not installed</translation>
    </message>
    <message>
        <location filename="../record/own_file.cpp" line="+65"/>
        <location line="+6"/>
        <source>die Abgabe lässt sich nicht anlegen</source>
        <translation>the hand-in cannot be created</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+4"/>
        <source>die Abgabe lässt sich nicht schreiben</source>
        <translation>the hand-in cannot be written</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unter dem Namen der Abgabe liegt eine fremde Datei: %1</source>
        <translation>another file lies under the hand-in&apos;s name: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Abgabe lässt sich nicht an ihren Platz legen</source>
        <translation>the hand-in cannot be put in its place</translation>
    </message>
    <message>
        <location filename="../record/schema.cpp" line="+127"/>
        <source>die Datei hat die neuere Fassung %1 (dieses Programm kennt %2) und bleibt, wie sie ist</source>
        <translation>the file has the newer version %1 (this program knows %2) and stays as it is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Datei hat die unbekannte Fassung %1 (dieses Programm kennt %2) und bleibt, wie sie ist</source>
        <translation>the file has the unknown version %1 (this program knows %2) and stays as it is</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <location filename="../results/cell_text.cpp" line="+31"/>
        <source>dd.MM.yyyy</source>
        <extracomment>The day&apos;s form in the evaluation&apos;s tables and on its paper, as QDate::toString reads it</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <location filename="../results/charts.cpp" line="+31"/>
        <source>Die Zahlen stehen in der Tabelle daneben.</source>
        <translation>The numbers are in the table beside it.</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+39"/>
        <location filename="../results/overview_report.cpp" line="+125"/>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1: Zahlen</source>
        <translation>%1: numbers</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../results/overview_report.cpp" line="+0"/>
        <location filename="../results/pupil_view.cpp" line="+48"/>
        <source>Fehlerart</source>
        <translation>Kind of mistake</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Höchste Stufe je Spiel</source>
        <translation>Highest level per game</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <location filename="../results/overview_columns.cpp" line="+65"/>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../results/overview_columns.cpp" line="-13"/>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>begonnen</source>
        <translation>started</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../results/overview_columns.cpp" line="+13"/>
        <source>höchste Stufe</source>
        <translation>highest level</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../results/overview_columns.cpp" line="-11"/>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Mal richtig</source>
        <translation>right first time</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../results/overview_columns.cpp" line="+4"/>
        <source>beim ersten Mal richtig</source>
        <translation>right at the first try</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>geschafft</source>
        <translation>won</translation>
    </message>
    <message>
        <location filename="../results/overview_columns.cpp" line="-31"/>
        <source>1. Mal
richtig:
%1</source>
        <translation>Right
first time:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 beim ersten Mal richtig</source>
        <translation>%1 tasks right at the first try</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schüler</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schüler (Anmeldename)</source>
        <translation>Pupil (login)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Übung</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übung (leer für freie Spiele und Lernprotokolle)</source>
        <translation>Assignment (empty for free games and learning records)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Versuche</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versuche (gezählt wird einer, die anderen stehen in den Hinweisen)</source>
        <translation>Attempts (one counts; the others are listed in the notes)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1. Mal
richtig</source>
        <translation>Right
first time</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>zuletzt</source>
        <translation>last</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>zuletzt gespielt</source>
        <translation>last played</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>häufigster
Fehler</source>
        <translation>most
frequent
mistake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>häufigster Fehler</source>
        <translation>most frequent mistake</translation>
    </message>
    <message>
        <location filename="../results/overview_report.cpp" line="-34"/>
        <source>Übung „%1“</source>
        <translation>Assignment “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freie Spiele und Lernprotokolle</source>
        <translation>Free games and learning records</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Fehlerarten der Klasse</source>
        <translation>Mistakes made by the class</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Nicht oder mit Vorbehalt gezeigte Dateien</source>
        <translation>Files not shown, or shown with a warning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 – nicht gezeigt: %2</source>
        <translation>%1 – not shown: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 – gezeigt, aber: %2</source>
        <translation>%1 – shown, but: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>Stand: %1, %n Schüler</source>
        <translation>
            <numerusform>As of %1, %n pupil</numerusform>
            <numerusform>As of %1, %n pupils</numerusform>
        </translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Auswertung: Klassenübersicht</source>
        <translation>Evaluation: class overview</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, Übung „%2“</source>
        <translation>%1, assignment “%2”</translation>
    </message>
    <message>
        <location filename="../results/progress_words.cpp" line="+37"/>
        <source>Hier steht noch nichts: Du hast noch kein Spiel gespielt.</source>
        <translation>Nothing here yet: you have not played a game yet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast %2 gespielt und %3 bekommen. Deine höchste Stufe war %4.</source>
        <translation>You have played %2 and got %3. Your highest level was %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast in der Übung „%2“ %3 bearbeitet.</source>
        <translation>In the assignment “%2” you worked on %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Die Übung ist auf Stufe %2.</source>
        <translation>The assignment is at level %2.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Du hast die Übung geschafft.</source>
        <translation>You finished the assignment.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Die Übung ist noch nicht fertig: %2.</source>
        <translation>The assignment is not finished yet: %2.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Werte unter 1 nimmt das Spiel nur als Bruch: schreib 3/100 statt 0,03 (%2).</source>
        <translation>The game takes values under 1 only as fractions: write 3/100, not 0.03 (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beim ersten Versuch richtig: %2 deiner Aufgaben.</source>
        <translation>Right at the first try: %2 of your tasks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Am meisten üben solltest du: %2 ausrechnen.</source>
        <translation>What you should practice most: working out the %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast keinen Fehler gemacht. Super!</source>
        <translation>You have not made a single mistake. Great!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diese Fehler kommen bei dir am häufigsten vor:</source>
        <translation>These mistakes come up most often for you:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%2: %3 Tipp: %4</source>
        <translation>%2: %3 Tip: %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hier steht noch nichts: %1 hat noch kein Spiel gespielt.</source>
        <translation>Nothing here yet: %1 has not played a game yet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hat %2 gespielt und %3 bekommen. Die höchste Stufe war %4.</source>
        <translation>%1 has played %2 and got %3. The highest level was %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hat in der Übung „%2“ %3 bearbeitet.</source>
        <translation>In the assignment “%2”, %1 worked on %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 hat die Übung geschafft.</source>
        <translation>%1 finished the assignment.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Werte unter 1 nimmt das Spiel nur als Bruch: Tipp für %1: 3/100 statt 0,03 schreiben (%2).</source>
        <translation>The game takes values under 1 only as fractions: tip for %1: write 3/100, not 0.03 (%2).</translation>
    </message>
    <message numerus="yes">
        <location line="+26"/>
        <source>%n Aufgabe|%n Aufgaben</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 von %n Aufgabe|%1 von %n Aufgaben</source>
        <translation>
            <numerusform>%1 of %n task</numerusform>
            <numerusform>%1 of %n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+39"/>
        <source>ein Spiel|%n Spiele</source>
        <translation>
            <numerusform>one game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>eine Aufgabe|%n Aufgaben</source>
        <translation>
            <numerusform>one task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n Aufgabe fehlt noch|%n Aufgaben fehlen noch</source>
        <translation>
            <numerusform>%n task still to do</numerusform>
            <numerusform>%n tasks still to do</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>einmal|%n-mal</source>
        <translation>
            <numerusform>once</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>eine Antwort mit 0 vor dem Komma|%n Antworten mit 0 vor dem Komma</source>
        <translation>
            <numerusform>one answer with 0 before the decimal point</numerusform>
            <numerusform>%n answers with 0 before the decimal point</numerusform>
        </translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Beim ersten Versuch richtig: %2 der Aufgaben.</source>
        <translation>Right at the first try: %2 of the tasks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Am meisten üben sollte %1: %2 ausrechnen.</source>
        <translation>What %1 should practice most: working out the %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hat keinen Fehler gemacht.</source>
        <translation>%1 has not made a single mistake.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diese Fehler kommen bei %1 am häufigsten vor:</source>
        <translation>These mistakes come up most often for %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%2: %3. Tipp für %1: %4</source>
        <translation>%2: %3. Tip for %1: %4</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Beim ersten Versuch richtig je Aufgabenart: %1.</source>
        <translation>Right at the first try, by kind of task: %1.</translation>
    </message>
    <message>
        <location filename="../results/pupil_view.cpp" line="-22"/>
        <source>Lernstand von %1</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (vom Spiel nicht angenommen: 0 vor dem Komma)</source>
        <translation>%1 (refused by the game: 0 before the decimal point)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Falsche Antworten</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeitpunkt</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eingegeben</source>
        <translation>typed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>richtig wäre</source>
        <translation>right answer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Spiele und Antworten sind nicht lesbar: %1</source>
        <translation>The games and answers cannot be read: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fehlerarten</source>
        <translation>Kinds of mistake</translation>
    </message>
    <message>
        <location filename="../results/results_mode.cpp" line="+40"/>
        <source>%1: weggelassen: %2</source>
        <translation>%1: not shown: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: Vorbehalt: %2</source>
        <translation>%1: shown with a warning: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 ließ sich nicht schreiben: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: kein Bildschirm für das Fenster „Auswertung“; --csv DATEI oder --pdf DATEI schreiben die Übersicht ohne einen</source>
        <translation>%1: no display for the window &apos;Evaluation&apos;; --csv FILE or --pdf FILE write the overview without one</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--csv und --pdf brauchen --results.</source>
        <translation>--csv and --pdf need --results.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: keine Lernprotokolle (*.sqlite, *.sqlite3, *.db) in %2</source>
        <translation>%1: no learning records (*.sqlite, *.sqlite3, *.db) in %2</translation>
    </message>
</context>
<context>
    <name>ResultsOptions</name>
    <message>
        <location filename="../results/results_options.h" line="+18"/>
        <source>Öffnet die Auswertung statt des Spiels: das eigene Lernprotokoll des Benutzers oder, mit Protokolldateien oder Ordnern davon als folgenden Argumenten, eine Klassenübersicht.</source>
        <translation>Open the window &apos;Evaluation&apos; instead of the game: the user&apos;s own learning record, or, with record files or folders of them as the arguments that follow, a class overview.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mit --results: schreibt die Übersicht als CSV für eine Tabellenkalkulation und endet.</source>
        <translation>With --results: write the overview as CSV for a spreadsheet and exit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Mit --results: schreibt die Übersicht als PDF und endet.</source>
        <translation>With --results: write the overview as PDF and exit.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <location filename="../drill/worksheet.cpp" line="+22"/>
        <source>Das Spiel endet, wenn es Stufe %1 erreicht, und zieht dort keine Aufgabe; wählen Sie eine Stufe von %2 bis %3</source>
        <translation>the game ends when it reaches level %1 and draws no task there; choose a level from %2 to %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Es gibt keine Stufe %1; wählen Sie eine von %2 bis %3</source>
        <translation>there is no level %1; choose one from %2 to %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ein Blatt hat 1 bis %1 Aufgaben, nicht %2</source>
        <translation>a sheet holds 1 to %1 tasks, not %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ein Blatt braucht mindestens eine Aufgabenart: p, W oder G</source>
        <translation>a sheet needs at least one kind of task: p, W or G</translation>
    </message>
</context>
<context>
    <name>SheetOptions</name>
    <message>
        <location filename="../worksheet/sheet_options.cpp" line="+44"/>
        <source>Schreibt ein Arbeitsblatt mit Aufgaben des Spiels und einer Seite mit Lösungen nach DATEI.pdf; dieselben Aufgaben als Moodle-Test nach DATEI.xml (Moodle XML) oder DATEI.gift (GIFT) oder als Übung, die Schüler am Bildschirm spielen, nach DATEI.%1; ohne Datei öffnet es den Dialog des Arbeitsblatts mit seiner Druckvorschau.</source>
        <translation>Write a worksheet of the game&apos;s tasks, with a page of solutions, to FILE.pdf; the same tasks as a Moodle quiz to FILE.xml (Moodle XML) or FILE.gift (GIFT), or as an assignment that pupils play on screen to FILE.%1; without a file, open the worksheet dialog and its print preview.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Stufe des Arbeitsblatts, 1 bis 8 (vorgegeben: 1).</source>
        <translation>The worksheet&apos;s level, 1 to 8 (default 1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Zahl der Aufgaben, 1 bis 60 (vorgegeben: 10).</source>
        <translation>The number of tasks, 1 to 60 (default 10).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Aufgabenarten, durch Kommas getrennt: p (Prozentsatz), W (Prozentwert), G (Grundwert), als Buchstaben oder Wörter in beliebiger Schreibung (vorgegeben: p,W,G).</source>
        <translation>The kinds of task, separated by commas: p (percentage), W (part), G (whole), as letters or words in any case, in English or German (default p,W,G).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zieht die Aufgaben aus dieser Zahl, 0 bis 4294967295; dieselbe Zahl gibt dasselbe Blatt (vorgegeben: eine neue, die auf dem Blatt steht).</source>
        <translation>Draw the tasks from this number, 0 to 4294967295; the same number gives the same sheet (default: a fresh one, printed on the sheet).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lässt die Seite mit den Lösungen weg.</source>
        <translation>Leave the page of solutions out.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Für eine Übung: der Ordner, in den die Arbeit der Schüler geht, relativ zum Ordner der Übung oder absolut (vorgegeben: der Ordner der Übung).</source>
        <translation>For an assignment: the folder the pupils&apos; work goes to, relative to the assignment&apos;s folder or absolute (default: the assignment&apos;s folder).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ORDNER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Für eine Übung: ihr Titel (vorgegeben: aus den Einstellungen gebildet).</source>
        <translation>For an assignment: its title (default: made from the settings).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Für eine Übung: jeder Schüler bekommt eigene Zahlen, gezogen aus dem Startwert und dem Login.</source>
        <translation>For an assignment: each pupil gets numbers of their own, drawn from the seed and the login.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Macht ein Übungsblatt für den Schüler von PROTOKOLL, einem Lernprotokoll oder einer Abgabe, oder für die Klasse eines Ordners davon: auf der zuletzt erreichten Stufe, gezielt auf die am häufigsten verfehlte Aufgabenart und die häufigen Fehler, mit Tipps.</source>
        <translation>Make a practice sheet for the pupil of RECORD, a learning record or a hand-in, or for the class of a folder of them: at the level last reached, aimed at the kind of task missed most and the frequent mistakes, with tips.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PROTOKOLL</source>
        <translation>RECORD</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mit --worksheet: die zu schreibende Datei, ein Arbeitsblatt (.pdf), ein Test (.xml, .gift) oder eine Übung (.%1).</source>
        <translation>With --worksheet: the file to write, a worksheet (.pdf), a quiz (.xml, .gift) or an assignment (.%1).</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../window/announcer.cpp" line="+51"/>
        <source>Richtig</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../window/layout.cpp" line="+131"/>
        <source>Hilfetext</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Widmung</source>
        <translation>Dedication</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Foto: %1 von %2 Feldern aufgedeckt</source>
        <translation>Photo: %1 of %2 tiles uncovered</translation>
    </message>
    <message>
        <location filename="../window/game_pictures.cpp" line="+75"/>
        <source>%1 nicht gefunden!</source>
        <translation>%1 not found!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ist beschädigt!</source>
        <translation>%1 is damaged!</translation>
    </message>
    <message>
        <location filename="../window/layout.cpp" line="-96"/>
        <source>Programmende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Gib bitte dein Ergebnis ins weiße Fenster ein:</source>
        <translation>Please type your result into the white box:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hier stehen Tipps - und man kann hier den Dokutext anklicken: [O]</source>
        <translation>Tips appear here - and you can click here for the help text: [O]</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!</source>
        <translation>Congratulations! I give up! The game is over!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>neue Aufgabe</source>
        <translation>new task</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../window/layout.h" line="+24"/>
        <source>Erfolge</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versuche</source>
        <translation>Tries</translation>
    </message>
    <message>
        <location filename="../window/texts.cpp" line="-120"/>
        <source>Willkommen bei %1! Klick auf &quot;neue Aufgabe&quot; und los geht&apos;s. %2</source>
        <translation>Welcome to %1! Click &quot;new task&quot; and off you go. %2</translation>
    </message>
    <message>
        <location filename="../drill/game.cpp" line="-10"/>
        <source>Die Übung ist zu Ende!</source>
        <translation>The assignment is over!</translation>
    </message>
</context>
<context>
    <name>handbook::HandbookWindow</name>
    <message>
        <location filename="../handbook/handbook_window.cpp" line="+36"/>
        <source>Handbuch – %1</source>
        <translation>Handbook – %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In allen Kapiteln suchen</source>
        <translation>Search all chapters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Suchen:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Inhalt:</source>
        <translation>&amp;Contents:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kapitel</source>
        <translation>Chapter</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Das Handbuch wurde nicht gefunden. Es wird mit %1 installiert, in den Ordner %2. Installieren Sie das Paket neu oder fragen Sie die Person, die die Rechner betreut.</source>
        <translation>The handbook was not found. It is installed with %1, into the folder %2. Install the package again, or ask the person who looks after the computers.</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%1 (%n Treffer)</source>
        <translation>
            <numerusform>%1 (%n match)</numerusform>
            <numerusform>%1 (%n matches)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>„%1“ steht in keinem Kapitel.</source>
        <translation>No chapter holds “%1”.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;Handbuch</source>
        <translation>&amp;Handbook</translation>
    </message>
</context>
<context>
    <name>results::AssignmentPage</name>
    <message>
        <location filename="../results/assignment_page.cpp" line="+18"/>
        <source>(nichts eingegeben)</source>
        <translation>(nothing typed)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(von niemandem beantwortet)</source>
        <translation>(answered by nobody)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nummer der Aufgabe in der Übung</source>
        <translation>number of the task in the assignment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Aufgabe, wie die Schüler sie sahen</source>
        <translation>the task as the pupils saw it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>beantwortet</source>
        <translation>answered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schüler, die die Aufgabe beantwortet haben</source>
        <translation>pupils who answered the task</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Mal richtig</source>
        <translation>right first time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schüler, die beim ersten Mal richtig geantwortet haben</source>
        <translation>pupils who were right at the first try</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>häufig falsch</source>
        <translation>often wrong</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die häufigste falsche Antwort, mit der Zahl der Schüler, die sie gegeben haben</source>
        <translation>the most frequent wrong answer, with the number of pupils who gave it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehlerart</source>
        <translation>Kind of mistake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Fehlerart der häufigsten falschen Antwort</source>
        <translation>the kind of mistake of the most frequent wrong answer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Übung:</source>
        <translation>&amp;Assignment:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Übung</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Übung, deren Aufgaben die Tabelle zeigt.</source>
        <translation>The assignment whose tasks the table shows.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Abgaben: %1 (von mehreren Versuchen eines Schülers zählt der letzte fertige, sonst der mit den meisten Prüfungen)</source>
        <translation>Hand-ins: %1 (of several attempts of one pupil, the last finished one counts, else the one with the most checks)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In diesen Abgaben ist keine Aufgabe beantwortet.</source>
        <translation>No task is answered in these hand-ins.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aufgaben der Übung „%1“</source>
        <translation>Tasks of the assignment “%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eine Zeile je Aufgabe: wie viele Schüler sie beantwortet haben, wie viele beim ersten Mal richtig, und die häufigste falsche Antwort.</source>
        <translation>One row per task: how many pupils answered it, how many were right at the first try, and the most frequent wrong answer.</translation>
    </message>
</context>
<context>
    <name>results::ClassTableModel</name>
    <message>
        <location filename="../results/class_table_model.cpp" line="+16"/>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
</context>
<context>
    <name>results::ResultsWindow</name>
    <message>
        <location filename="../results/results_window.cpp" line="+65"/>
        <source>Auswertung: Mein Lernstand</source>
        <translation>Evaluation: My progress</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Es gibt noch kein Lernprotokoll.</source>
        <translation>There is no learning record yet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Seiten</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Aufgaben der Übung</source>
        <translation>Tasks of the assignment</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Noch ist keine Klasse geöffnet.</source>
        <translation>No class is open yet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Öffnen Sie Lernprotokolle oder Abgaben mit „Datei → Öffnen …“ oder einen Ordner mit ihnen mit „Datei → Ordner öffnen …“, oder ziehen Sie Dateien und Ordner in dieses Fenster.</source>
        <translation>Open learning records or hand-ins with “File → Open …” or a folder of them with “File → Open folder …”, or drag files and folders into this window.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Klassenübersicht</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eine Zeile je Schüler; Eingabetaste öffnet den Schüler.</source>
        <translation>One row per pupil; Enter opens the pupil.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fehlerarten der Klasse</source>
        <translation>Mistakes made by the class</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Zeigen:</source>
        <translation>&amp;Show:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gezeigte Zeilen</source>
        <translation>Rows shown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Zeilen, nur die freien Spiele und Lernprotokolle, oder die Abgaben einer Übung.</source>
        <translation>All rows, only the free games and learning records, or the hand-ins of one assignment.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alle Übungen und freien Spiele</source>
        <translation>all assignments and free games</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nur freie Spiele und Lernprotokolle</source>
        <translation>free games and learning records only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Übung „%1“</source>
        <translation>Assignment “%1”</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Nicht oder mit Vorbehalt gezeigte Dateien:</source>
        <translation>Files not shown, or shown with a warning:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 – nicht gezeigt: %2</source>
        <translation>%1 – not shown: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 – gezeigt, aber: %2</source>
        <translation>%1 – shown, but: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ordner öffnen …</source>
        <translation>Open &amp;folder …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Als &amp;CSV speichern …</source>
        <translation>Save as CS&amp;V …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Als &amp;PDF speichern …</source>
        <translation>Save as P&amp;DF …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ü&amp;bungsblatt …</source>
        <translation>Practice &amp;sheet …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>In %1 ist kein Lernprotokoll (*.sqlite, *.sqlite3, *.db).</source>
        <translation>There is no learning record (*.sqlite, *.sqlite3, *.db) in %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Lernprotokolle öffnen</source>
        <translation>Open learning records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lernprotokolle und Abgaben (*.sqlite *.sqlite3 *.db);;Alle Dateien (*)</source>
        <translation>Learning records and hand-ins (*.sqlite *.sqlite3 *.db);;All files (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ordner mit Lernprotokollen öffnen</source>
        <translation>Open a folder of learning records</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Schüler %1</source>
        <translation>Pupil %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>auswertung.csv</source>
        <translation>evaluation.csv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>%1 ließ sich nicht schreiben: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>auswertung.pdf</source>
        <translation>evaluation.pdf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Druckvorschau: Klassenübersicht</source>
        <translation>Print preview: class overview</translation>
    </message>
</context>
<context>
    <name>window::AssignmentSession</name>
    <message>
        <location filename="../window/assignment_session.cpp" line="+61"/>
        <source>Deine Arbeit ist NICHT abgegeben: %1. Bei jeder weiteren Prüfung wird es wieder versucht. Sag bitte deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation>Your work is NOT handed in: %1. It is tried again at every further check. Please tell your teacher.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>kein Ordner nimmt sie auf</source>
        <translation>no folder takes it</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Abgabeordner der Übung nimmt deine Arbeit nicht an. Deine ganze Arbeit bis jetzt liegt stattdessen hier: %1</source>
        <translation>The exercise&apos;s hand-in folder does not take your work. All your work so far is here instead: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deine Arbeit ist jetzt abgegeben: %1</source>
        <translation>Your work is now handed in: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Deine Arbeit ist NICHT abgegeben: das Schreiben der Abgabe ist stehen geblieben. Sag bitte deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation>Your work is NOT handed in: writing the hand-in has stalled. Please tell your teacher.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Die Übung „%1“ ist fertig: %2 von %n Aufgaben beim ersten Mal richtig.</source>
        <translation>
            <numerusform>The assignment “%1” is done: %2 of %n task right at the first try.</numerusform>
            <numerusform>The assignment “%1” is done: %2 of %n tasks right at the first try.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>das Schreiben ist stehen geblieben</source>
        <translation>writing has stalled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>das Schreiben ist noch nicht fertig</source>
        <translation>writing has not finished yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Deine Arbeit ist NICHT (vollständig) abgegeben: %1. Sag bitte deiner Lehrerin oder deinem Lehrer Bescheid.</source>
        <translation> Your work is NOT (fully) handed in: %1. Please tell your teacher.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source> Deine Arbeit ist abgegeben: %1</source>
        <translation> Your work is handed in: %1</translation>
    </message>
</context>
<context>
    <name>window::TTalmF</name>
    <message>
        <location filename="../window/talm_form.cpp" line="+70"/>
        <source>%1 – Lernprotokoll</source>
        <translation>%1 – learning record</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>von %1</source>
        <translation>of %1</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message numerus="yes">
        <location filename="../worksheet/sheet_layout.cpp" line="+124"/>
        <source>%n Aufgaben</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spielstärke %1 · %2 · gesucht: %3</source>
        <translation>Level %1 · %2 · to find: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../worksheet/sheet_pdf.cpp" line="+20"/>
        <source>Prozentrechnung – Arbeitsblatt</source>
        <translation>Percentages – Worksheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prozentrechnung – Übungsblatt für %1</source>
        <translation>Percentages – practice sheet for %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Übt: %1</source>
        <translation>Practice: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tipp zu „%1“: %2</source>
        <translation>Tip on “%1”: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schreib jedes Ergebnis mit seiner Einheit (Maß oder Währung) oder mit % auf die Linie, einen Bruch als gemischte Zahl oder als Dezimalzahl: 3 1/4 oder 3,25. Für Nebenrechnungen ist unter jeder Aufgabe Platz.</source>
        <translation>Write each result on the line with its unit (measure or currency) or with %, a fraction as a mixed number or as a decimal: 3 1/4 or 3.25. There is room for your working under each task.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Antwort:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+12"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Arbeitsblatt Nr. %1 · %2</source>
        <translation>Worksheet no. %1 · %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <location filename="../worksheet/practice_source.cpp" line="+16"/>
        <source>Es gibt keine Datei und keinen Ordner &apos;%1&apos;, für die ein Übungsblatt zu machen wäre.</source>
        <translation>there is no file or folder &apos;%1&apos; to make a practice sheet for.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Ordner &apos;%1&apos; enthält kein Lernprotokoll und keine Abgabe, für die ein Übungsblatt zu machen wäre.</source>
        <translation>the folder &apos;%1&apos; holds no learning record or hand-in to make a practice sheet for.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; ist kein Lernprotokoll und keine Abgabe, die sich lesen lässt: %2.</source>
        <translation>&apos;%1&apos; is not a learning record or hand-in that can be read: %2.</translation>
    </message>
    <message>
        <location filename="../worksheet/print_failure.cpp" line="+14"/>
        <source>Die Datei „%1“ lässt sich nicht schreiben.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>No printer is set up.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Drucker „%1“ nimmt den Auftrag nicht an.</source>
        <translation>The printer “%1” does not accept the job.</translation>
    </message>
    <message>
        <location filename="../worksheet/sheet_command.cpp" line="+58"/>
        <source>Ein Arbeitsblatt geht in eine einzige Datei; unerwartetes Argument &apos;%1&apos;.</source>
        <translation>a worksheet is written to one file; unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 geht nur mit einer Übungsdatei (DATEI.%2).</source>
        <translation>%1 works only with an assignment file (FILE.%2).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; lässt sich nicht schreiben: Ein Arbeitsblatt geht nach DATEI.pdf, ein Moodle-Test nach DATEI.xml (Moodle XML) oder DATEI.gift (GIFT), eine Übung nach DATEI.%2.</source>
        <translation>cannot write &apos;%1&apos;: a worksheet goes to FILE.pdf, a Moodle quiz to FILE.xml (Moodle XML) or FILE.gift (GIFT), an assignment to FILE.%2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: Der Dialog des Arbeitsblatts braucht einen Bildschirm; ohne ihn nennen Sie die PDF-Datei, die er schreiben soll: %1 --worksheet DATEI.pdf</source>
        <translation>%1: the worksheet dialog needs a display; without one, name the PDF file to write: %1 --worksheet FILE.pdf</translation>
    </message>
    <message>
        <location filename="../worksheet/sheet_options.cpp" line="+23"/>
        <source>--%1 geht nicht mit --for: Ein Übungsblatt nimmt seine Stufe und seine Aufgabenarten aus dem, was die Schüler gemacht haben.</source>
        <translation>--%1 cannot be used with --for: a practice sheet takes its level and its kinds of task from what the pupils did.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Stufe muss eine ganze Zahl sein, nicht &apos;%1&apos;.</source>
        <translation>the level must be a whole number, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Zahl der Aufgaben muss eine ganze Zahl sein, nicht &apos;%1&apos;.</source>
        <translation>the number of tasks must be a whole number, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unbekannte Aufgabenart &apos;%1&apos;; die Arten sind p, W und G oder Prozentsatz, Prozentwert und Grundwert.</source>
        <translation>unknown kind of task &apos;%1&apos;; the kinds are p, W and G, or percentage, part and whole.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein, nicht &apos;%1&apos;.</source>
        <translation>the seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../worksheet/sheet_pdf.cpp" line="+4"/>
        <source>das PDF ließ sich nicht zeichnen</source>
        <translation>the PDF could not be drawn</translation>
    </message>
    <message>
        <location filename="../worksheet/sheet_program.cpp" line="+33"/>
        <source>Das Arbeitsblatt lässt sich nicht nach &apos;%1&apos; schreiben: %2</source>
        <translation>cannot write the worksheet to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Test lässt sich nicht nach &apos;%1&apos; schreiben: %2</source>
        <translation>cannot write the quiz to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Übung lässt sich so nicht schreiben: %1.</source>
        <translation>The assignment cannot be written like this: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Übung lässt sich nicht nach &apos;%1&apos; schreiben: %2</source>
        <translation>cannot write the assignment to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../worksheet/hand_in_folder.cpp" line="+47"/>
        <source>Schüler geben dort ab, sehen aber keine Abgaben und lesen keine fremden; lesen kann sie nur %1</source>
        <translation>pupils hand in there but see no hand-ins and read no one else&apos;s; only %1 can read them</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>jeder, der den Ordner erreicht, sieht die Namen aller Abgaben und liest, was die Rechte jeder Datei erlauben; ein Abgabefach wird er mit chmod 1733</source>
        <translation>anyone who reaches the folder sees the names of all hand-ins and reads what each file&apos;s permissions allow; chmod 1733 makes it a drop box</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>andere Benutzer können dort nicht abgeben, ihre Arbeit landet in ihren eigenen Dokumenten; lesen kann sie %1</source>
        <translation>other users cannot hand in there, their work lands in their own documents; %1 can read it</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>das Dateisystem kennt keine Zugriffsrechte: jeder, der den Ordner erreicht, liest alle Abgaben</source>
        <translation>the file system keeps no permissions: anyone who reaches the folder reads every hand-in</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Der Abgabeordner &apos;%1&apos; lässt sich nicht anlegen: %2</source>
        <translation>The hand-in folder &apos;%1&apos; cannot be made: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Abgabeordner &apos;%1&apos; ist kein Ordner.</source>
        <translation>The hand-in folder &apos;%1&apos; is not a folder.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>neu angelegt als Abgabefach, Rechte %1</source>
        <translation>made as a drop box, mode %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neu angelegt, Rechte %1</source>
        <translation>made, mode %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ein Abgabefach, Rechte %1</source>
        <translation>a drop box, mode %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kein Abgabefach, Rechte %1</source>
        <translation>not a drop box, mode %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Abgaben landen in %1 (%2): %3.</source>
        <translation>The hand-ins land in %1 (%2): %3.</translation>
    </message>
    <message>
        <location filename="../worksheet/hand_out_dialog.cpp" line="+17"/>
        <location filename="../worksheet/save_asker.cpp" line="+16"/>
        <location line="+8"/>
        <source>Übung speichern</source>
        <translation>Save assignment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>aus den Einstellungen gebildet</source>
        <translation>made from the settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abgaben</source>
        <translation>Hand-ins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abgabeordner</source>
        <translation>Hand-in folder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Abgabeordner (neben der Datei oder absolut):</source>
        <translation>&amp;Hand-in folder (beside the file, or absolute):</translation>
    </message>
    <message numerus="yes">
        <location filename="../worksheet/assignment_file.cpp" line="+20"/>
        <source>Übungsblatt für %1 – Stufe %2, %n Aufgaben</source>
        <translation>
            <numerusform>Practice sheet for %1 – level %2, %n task</numerusform>
            <numerusform>Practice sheet for %1 – level %2, %n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Prozentrechnung – Stufe %1, %n Aufgaben (%2)</source>
        <translation>
            <numerusform>Percentages – level %1, %n task (%2)</numerusform>
            <numerusform>Percentages – level %1, %n tasks (%2)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../worksheet/save_asker.cpp" line="-7"/>
        <source>Übungen (*.%1)</source>
        <translation>Assignments (*.%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file “%1” exists already. Replace it?</translation>
    </message>
</context>
<context>
    <name>worksheet::SheetDialog</name>
    <message>
        <location filename="../worksheet/sheet_dialog.cpp" line="+49"/>
        <source>%1 gesucht</source>
        <translation>%1 to find</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Arbeitsblatt – %1</source>
        <translation>Worksheet – %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden.</source>
        <translation>The worksheet could not be printed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Übungsblatt für %1</source>
        <translation>Practice sheet for %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arbeitsblatt erstellen</source>
        <translation>Make a worksheet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spielstärke</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl der Aufgaben</source>
        <translation>Number of tasks</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mit Lösungsseite</source>
        <translation>with a page of solutions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Spielstärke:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Anzahl der Aufgaben:</source>
        <translation>&amp;Number of tasks:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aufgaben:</source>
        <translation>Tasks:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Vorschau …</source>
        <translation>&amp;Preview …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Als Ü&amp;bung speichern …</source>
        <translation>Save as &amp;assignment …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als Übung speichern</source>
        <translation>Save as assignment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Handbuch</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Arbeitsblatt %1</source>
        <translation>Worksheet %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arbeitsblatt – Vorschau</source>
        <translation>Worksheet – Preview</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Übung speichern</source>
        <translation>Save assignment</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Die Übung konnte nicht gespeichert werden: %1</source>
        <translation>The assignment could not be saved: %1</translation>
    </message>
</context>
</TS>
