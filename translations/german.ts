<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Results</name>
    <message numerus="yes">
        <location filename="../results/overview_report.cpp" line="+179"/>
        <source>Stand: %1, %n Schüler</source>
        <translation>
            <numerusform>Stand: %1, %n Schüler</numerusform>
            <numerusform>Stand: %1, %n Schüler</numerusform>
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
        <location line="+6"/>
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
