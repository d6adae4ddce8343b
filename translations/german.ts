<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Results</name>
    <message numerus="yes">
        <location filename="../results/overview_report.cpp" line="+180"/>
        <source>Stand: %1, %n Schüler</source>
        <translation>
            <numerusform>Stand: %1, %n Schüler</numerusform>
            <numerusform>Stand: %1, %n Schüler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../results/progress_words.cpp" line="+85"/>
        <source>%n Aufgabe|%n Aufgaben</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 von %n Aufgabe|%1 von %n Aufgaben</source>
        <translation>
            <numerusform>%1 von %n Aufgabe</numerusform>
            <numerusform>%1 von %n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+39"/>
        <source>ein Spiel|%n Spiele</source>
        <translation>
            <numerusform>ein Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>eine Aufgabe|%n Aufgaben</source>
        <translation>
            <numerusform>eine Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n Aufgabe fehlt noch|%n Aufgaben fehlen noch</source>
        <translation>
            <numerusform>%n Aufgabe fehlt noch</numerusform>
            <numerusform>%n Aufgaben fehlen noch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>einmal|%n-mal</source>
        <translation>
            <numerusform>einmal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>eine Antwort mit 0 vor dem Komma|%n Antworten mit 0 vor dem Komma</source>
        <translation>
            <numerusform>eine Antwort mit 0 vor dem Komma</numerusform>
            <numerusform>%n Antworten mit 0 vor dem Komma</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>handbook::HandbookWindow</name>
    <message numerus="yes">
        <location filename="../handbook/handbook_window.cpp" line="+113"/>
        <source>%1 (%n Treffer)</source>
        <translation>
            <numerusform>%1 (%n Treffer)</numerusform>
            <numerusform>%1 (%n Treffer)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>window::AssignmentSession</name>
    <message numerus="yes">
        <location filename="../window/assignment_session.cpp" line="+108"/>
        <source>Die Übung „%1“ ist fertig: %2 von %n Aufgaben beim ersten Mal richtig.</source>
        <translation>
            <numerusform>Die Übung „%1“ ist fertig: %2 von %n Aufgabe beim ersten Mal richtig.</numerusform>
            <numerusform>Die Übung „%1“ ist fertig: %2 von %n Aufgaben beim ersten Mal richtig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message numerus="yes">
        <location filename="../worksheet/assignment_file.cpp" line="+20"/>
        <source>Übungsblatt für %1 – Stufe %2, %n Aufgaben</source>
        <translation>
            <numerusform>Übungsblatt für %1 – Stufe %2, %n Aufgabe</numerusform>
            <numerusform>Übungsblatt für %1 – Stufe %2, %n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Prozentrechnung – Stufe %1, %n Aufgaben (%2)</source>
        <translation>
            <numerusform>Prozentrechnung – Stufe %1, %n Aufgabe (%2)</numerusform>
            <numerusform>Prozentrechnung – Stufe %1, %n Aufgaben (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../worksheet/sheet_layout.cpp" line="+124"/>
        <source>%n Aufgaben</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
</context>
</TS>
