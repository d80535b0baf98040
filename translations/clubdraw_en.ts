<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CatalogueCheck</name>
    <message numerus="yes">
        <source>the line has %n field(s), the last one empty: remove the comma at its end</source>
        <translation>
            <numerusform>the line has %n field, the last one empty: remove the comma at its end</numerusform>
            <numerusform>the line has %n fields, the last one empty: remove the comma at its end</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the line has %n field(s), not whole records of five; every record after it is shifted</source>
        <translation>
            <numerusform>the line has %n field, not whole records of five; every record after it is shifted</numerusform>
            <numerusform>the line has %n fields, not whole records of five; every record after it is shifted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the nation %1 is none of the main window&apos;s sixteen, so its %n club(s) never drawn by nation%2</source>
        <extracomment>%1 is the nation; %2 is empty or &quot;; did you mean ...?&quot;</extracomment>
        <translation>
            <numerusform>the nation %1 is none of the main window&apos;s sixteen, so its club is never drawn by nation%2</numerusform>
            <numerusform>the nation %1 is none of the main window&apos;s sixteen, so its %n clubs are never drawn by nation%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n club(s)</source>
        <translation>
            <numerusform>%n club</numerusform>
            <numerusform>%n clubs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nation(s)</source>
        <translation>
            <numerusform>%n nation</numerusform>
            <numerusform>%n nations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n division(s)</source>
        <translation>
            <numerusform>%n division</numerusform>
            <numerusform>%n divisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more club(s) past the limit of %2 do not load</source>
        <extracomment>%1 is the file, %2 the most clubs that load</extracomment>
        <translation>
            <numerusform>%1: %n more club past the limit of %2 does not load</numerusform>
            <numerusform>%1: %n more clubs past the limit of %2 do not load</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message numerus="yes">
        <source>%n line(s) of %1 hold no draw this version can read; they are left in the file</source>
        <translation>
            <numerusform>%n line of %1 holds no draw this version can read; it is left in the file</numerusform>
            <numerusform>%n lines of %1 hold no draw this version can read; they are left in the file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emptied the history %1: %n draw(s) removed.</source>
        <translation>
            <numerusform>Emptied the history %1: %n draw removed.</numerusform>
            <numerusform>Emptied the history %1: %n draws removed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeagueNight</name>
    <message numerus="yes">
        <source>A league needs at least %n manager(s).</source>
        <translation>
            <numerusform>A league needs at least %n manager.</numerusform>
            <numerusform>A league needs at least %n managers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n club(s)</source>
        <translation>
            <numerusform>%n club</numerusform>
            <numerusform>%n clubs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n manager(s)</source>
        <translation>
            <numerusform>%n manager</numerusform>
            <numerusform>%n managers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Normal database has %n.</source>
        <translation>
            <numerusform>The Normal database has %n.</numerusform>
            <numerusform>The Normal database has %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n club(s) to draw from, and a draw needs %1 or more: nothing was drawn.</source>
        <translation>
            <numerusform>Only %n club to draw from, and a draw needs %1 or more: nothing was drawn.</numerusform>
            <numerusform>Only %n clubs to draw from, and a draw needs %1 or more: nothing was drawn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code is for %n manager(s), not %1.</source>
        <extracomment>%1 is the number of managers named</extracomment>
        <translation>
            <numerusform>The code is for %n manager, not %1.</numerusform>
            <numerusform>The code is for %n managers, not %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveOutList</name>
    <message numerus="yes">
        <source>%1 holds %n text(s), not the two of &quot;Nation&quot;,&quot;Club&quot;</source>
        <extracomment>%1 is where, such as &quot;Line 3 of &lt;file&gt;&quot;</extracomment>
        <translation>
            <numerusform>%1 holds %n text, not the two of &quot;Nation&quot;,&quot;Club&quot;</numerusform>
            <numerusform>%1 holds %n texts, not the two of &quot;Nation&quot;,&quot;Club&quot;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message numerus="yes">
        <source>%n club(s)</source>
        <translation>
            <numerusform>%n club</numerusform>
            <numerusform>%n clubs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clubdraw::HistoryWindow</name>
    <message numerus="yes">
        <source>%n line(s) of the history are unreadable: they are kept in the file as they are.</source>
        <translation>
            <numerusform>%n line of the history is unreadable: it is kept in the file as it is.</numerusform>
            <numerusform>%n lines of the history are unreadable: they are kept in the file as they are.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clubdraw::ManagersWindow</name>
    <message numerus="yes">
        <source>%n club(s) to draw from, those left out not counted.</source>
        <translation>
            <numerusform>%n club to draw from, those left out not counted.</numerusform>
            <numerusform>%n clubs to draw from, those left out not counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code is for %n manager(s), so these rows were removed: %1</source>
        <translation>
            <numerusform>The code is for %n manager, so these rows were removed: %1</numerusform>
            <numerusform>The code is for %n managers, so these rows were removed: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
