<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>Catalogue</name>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 er større enn %2 MiB</translation>
    </message>
    <message>
        <source>%1: more than %2 teams</source>
        <extracomment>%1 is where the reader is, such as &quot;Record 3, line 4 of &lt;file&gt;&quot;</extracomment>
        <translation>%1: mer enn %2 lag</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 er en mappe</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is missing</source>
        <translation>%1 er en lenke til %2, som mangler</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 er ikke en vanlig fil</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop</source>
        <translation>%1 er en lenke som går i ring</translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>it holds U+FFFD, a character that could not be decoded</source>
        <translation>den inneholder U+FFFD, et tegn som ikke kunne dekodes</translation>
    </message>
    <message>
        <source>it holds the control character %1</source>
        <extracomment>%1 is a character code such as U+0081</extracomment>
        <translation>den inneholder kontrolltegnet %1</translation>
    </message>
    <message>
        <source>it looks like UTF-8 read as Windows-1252</source>
        <translation>det ser ut som UTF-8 lest som Windows-1252</translation>
    </message>
    <message>
        <source>the database flag is not a whole number; it reads as %1</source>
        <translation>databaseflagget er ikke et heltall; det leses som %1</translation>
    </message>
    <message numerus="yes">
        <source>the line has %n field(s), the last one empty: remove the comma at its end</source>
        <translation>
            <numerusform>linjen har %n felt, det siste tomt: fjern kommaet på slutten</numerusform>
            <numerusform>linjen har %n felt, det siste tomt: fjern kommaet på slutten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the line has %n field(s), not whole records of five; every record after it is shifted</source>
        <translation>
            <numerusform>linjen har %n felt, ikke hele poster med fem felt; alle poster etter den forskyves</numerusform>
            <numerusform>linjen har %n felt, ikke hele poster med fem felt; alle poster etter den forskyves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the nation %1 is none of the main window&apos;s sixteen, so its %n club(s) never drawn by nation%2</source>
        <extracomment>%1 is the nation; %2 is empty or &quot;; did you mean ...?&quot;</extracomment>
        <translation>
            <numerusform>landet %1 er ikke blant hovedvinduets seksten, så laget trekkes aldri etter land%2</numerusform>
            <numerusform>landet %1 er ikke blant hovedvinduets seksten, så de %n lagene trekkes aldri etter land%2</numerusform>
        </translation>
    </message>
    <message>
        <source>no club name: the record is skipped</source>
        <translation>mangler lagnavn: posten hoppes over</translation>
    </message>
    <message>
        <source>empty nation and division</source>
        <translation>tomt land og tom divisjon</translation>
    </message>
    <message>
        <source>empty nation</source>
        <translation>tomt land</translation>
    </message>
    <message>
        <source>empty division</source>
        <translation>tom divisjon</translation>
    </message>
    <message>
        <source>the nation %1 looks wrongly decoded: %2</source>
        <translation>landet %1 ser feil dekodet ut: %2</translation>
    </message>
    <message>
        <source>the division %1 looks wrongly decoded: %2</source>
        <translation>divisjonen %1 ser feil dekodet ut: %2</translation>
    </message>
    <message>
        <source>the suffix %1 looks wrongly decoded: %2</source>
        <translation>tillegget %1 ser feil dekodet ut: %2</translation>
    </message>
    <message>
        <source>the club name %1 looks wrongly decoded: %2</source>
        <translation>lagnavnet %1 ser feil dekodet ut: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Quotation marks around a name, as the language writes them</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>the catalogue holds no clubs: nothing can be drawn</source>
        <translation>lagfilen har ingen lag: ingenting kan trekkes</translation>
    </message>
    <message>
        <source>%1 holds the control or invisible character %2, which can disturb a terminal or hide what the text says</source>
        <extracomment>%1 is the field&apos;s text, %2 a character code such as U+001B</extracomment>
        <translation>%1 inneholder kontrolltegnet eller det usynlige tegnet %2, som kan forstyrre en terminal eller skjule hva teksten sier</translation>
    </message>
    <message>
        <source>the division %1 of the nation %2 reads the same as the division %3 of the nation %4 (line %5): the division window cannot tell them apart</source>
        <translation>divisjonen %1 i landet %2 leses likt som divisjonen %3 i landet %4 (linje %5): divisjonsvinduet kan ikke skille dem</translation>
    </message>
    <message>
        <source>club %1 of %2 is listed twice (first on line %3)</source>
        <translation>laget %1 i %2 står to ganger (første gang på linje %3)</translation>
    </message>
    <message>
        <source>club %1 of %2 looks like %3 on line %4: they differ only in letter case or blanks</source>
        <translation>laget %1 i %2 ligner %3 på linje %4: de skiller seg bare i store og små bokstaver eller mellomrom</translation>
    </message>
    <message>
        <source>the line is not UTF-8 (byte 0x%1 at column %2), so it is read as Windows-1252</source>
        <translation>linjen er ikke UTF-8 (byte 0x%1 i kolonne %2), så den leses som Windows-1252</translation>
    </message>
    <message>
        <source>the club name %1 is about %2 pixels wide in bold, more than the %3 that the result shows in full; the window cuts it short</source>
        <translation>klubbnavnet %1 er omtrent %2 piksler bredt i fet skrift, mer enn de %3 som resultatet viser i sin helhet; vinduet kutter det av</translation>
    </message>
    <message>
        <source>the division line %1 does not fit the %2 lines of about %3 pixels that the result shows in bold; the window cuts it short</source>
        <extracomment>%2 lines, %3 pixels</extracomment>
        <translation>divisjonslinjen %1 får ikke plass på de %2 linjene på omtrent %3 piksler som resultatet viser i fet skrift; vinduet kutter den av</translation>
    </message>
    <message>
        <source>%1 holds a line end: the club shows on two lines and cannot be left out</source>
        <translation>%1 inneholder et linjeskift: laget vises på to linjer og kan ikke utelates</translation>
    </message>
    <message>
        <source>%1 holds a double quote, which no quoted text can hold: it stands unquoted, and may be a quote meant to open or close one</source>
        <translation>%1 inneholder et anførselstegn, som ingen tekst i anførselstegn kan inneholde: teksten står uten anførselstegn, og tegnet var kanskje ment å åpne eller lukke en</translation>
    </message>
    <message>
        <source>the division %1 of the nation %2 belongs to no level (its level text %3 holds no level number): a draw by level never takes it</source>
        <extracomment>%3 is the level text, such as &quot;(level 1)&quot;</extracomment>
        <translation>divisjonen %1 i landet %2 hører ikke til noe nivå (nivåteksten %3 har ikke noe nivåtall): en trekning etter nivå tar den aldri med</translation>
    </message>
</context>
<context>
    <name>CatalogueCommand</name>
    <message>
        <source>show the catalogue in use, or make your own copy</source>
        <translation>vis lagfilen som brukes, eller lag din egen kopi</translation>
    </message>
    <message>
        <source>Show or copy the catalogue.</source>
        <translation>Vis eller kopier lagfilen.</translation>
    </message>
    <message>
        <source>Copy the catalogue in use into your data folder and print the copy&apos;s path.</source>
        <translation>Kopier lagfilen som brukes, til datamappen din og skriv ut stien til kopien.</translation>
    </message>
    <message>
        <source>With --copy: replace a copy you already have (your edits are lost).</source>
        <translation>Med --copy: erstatt en kopi du allerede har (endringene dine går tapt).</translation>
    </message>
    <message>
        <source>--force goes with --copy</source>
        <translation>--force brukes sammen med --copy</translation>
    </message>
    <message>
        <source>the catalogue in use, %1, lies beside the program and is the one to edit; nothing copied</source>
        <translation>lagfilen som brukes, %1, ligger ved siden av programmet og er den du skal redigere; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>%1 is already your own copy and the one in use; edit it, or add --force to replace it with the installed catalogue</source>
        <translation>%1 er allerede din egen kopi og den som brukes; rediger den, eller legg til --force for å erstatte den med den installerte lagfilen</translation>
    </message>
    <message>
        <source>no installed catalogue to replace %1 with</source>
        <translation>ingen installert lagfil å erstatte %1 med</translation>
    </message>
    <message>
        <source>%1 already exists; add --force to replace it (your edits in it are lost)</source>
        <translation>%1 finnes allerede; legg til --force for å erstatte den (endringene dine i den går tapt)</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is missing; mount it or remove the link; nothing copied</source>
        <translation>%1 er en lenke til %2, som mangler; monter den eller fjern lenken; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>%1 is not a regular file; remove it; nothing copied</source>
        <translation>%1 er ikke en vanlig fil; fjern den; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2; nothing copied</source>
        <translation>kan ikke lage mappen %1: %2; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>%1 lies beside the program and is read before your own copy, so a copy would never be used; edit that file instead; nothing copied</source>
        <translation>%1 ligger ved siden av programmet og leses før din egen kopi, så en kopi ville aldri blitt brukt; rediger den filen i stedet; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>%1; nothing copied</source>
        <translation>%1; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop; remove the link; nothing copied</source>
        <translation>%1 er en lenke som går i ring; fjern lenken; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file; remove the link; nothing copied</source>
        <translation>%1 er en lenke til %2, som ikke er en vanlig fil; fjern lenken; ingenting ble kopiert</translation>
    </message>
    <message>
        <source>Prints the path of the catalogue in use: the first kortliste_eng.txt found
  1. as given with --catalogue FILE;
  2. beside the program;
  3. in your data folder, %LOCALAPPDATA%\clubdraw;
  4. in the system&apos;s, %ProgramData%\clubdraw (and the clubdraw and
     data\clubdraw folders in the program&apos;s folder);
  5. in ..\share\clubdraw beside the program&apos;s folder, where the installer
     puts it.
--copy puts a copy of it in your data folder, to edit; from then on the window
and every command read your copy.
A copy with clubdraw.portable beside clubdraw.exe keeps all it writes in the
clubdraw-data folder beside it, which then stands for your data folder.
--where shows where each file is read and written.</source>
        <translation>Skriver ut stien til lagfilen som brukes, den første kortliste_eng.txt funnet
  1. slik den er oppgitt med --catalogue FILE;
  2. ved siden av programmet;
  3. i datamappen din, %LOCALAPPDATA%\clubdraw;
  4. i systemets, %ProgramData%\clubdraw (og mappene clubdraw og
     data\clubdraw i programmets mappe);
  5. i ..\share\clubdraw ved siden av programmets mappe, der installasjonen
     legger den.
--copy legger en kopi av den i datamappen din, til redigering; fra da av leser
vinduet og alle kommandoer kopien din.
En kopi med clubdraw.portable ved siden av clubdraw.exe holder alt den skriver
i mappen clubdraw-data ved siden av seg, som da er datamappen din.
--where viser hvor hver fil leses og skrives.</translation>
    </message>
    <message>
        <source>Prints the path of the catalogue in use: the first kortliste_eng.txt found
  1. as given with --catalogue FILE;
  2. beside the program;
  3. in your data folder, $XDG_DATA_HOME/clubdraw (~/.local/share/clubdraw);
  4. in the system&apos;s, $XDG_DATA_DIRS/*/clubdraw (/usr/local/share/clubdraw,
     then /usr/share/clubdraw);
  5. in ../share/clubdraw beside the program&apos;s folder.
--copy puts a copy of it in your data folder, to edit; from then on the window
and every command read your copy.
A copy with clubdraw.portable beside the program keeps all it writes in the
clubdraw-data folder beside it, which then stands for your data folder.
--where shows where each file is read and written.</source>
        <translation>Skriver ut stien til lagfilen som brukes, den første kortliste_eng.txt funnet
  1. slik den er oppgitt med --catalogue FILE;
  2. ved siden av programmet;
  3. i datamappen din, $XDG_DATA_HOME/clubdraw (~/.local/share/clubdraw);
  4. i systemets, $XDG_DATA_DIRS/*/clubdraw (/usr/local/share/clubdraw,
     deretter /usr/share/clubdraw);
  5. i ../share/clubdraw ved siden av programmets mappe.
--copy legger en kopi av den i datamappen din, til redigering; fra da av leser
vinduet og alle kommandoer kopien din.
En kopi med clubdraw.portable ved siden av programmet holder alt den skriver
i mappen clubdraw-data ved siden av seg, som da er datamappen din.
--where viser hvor hver fil leses og skrives.</translation>
    </message>
    <message>
        <source>Show where the catalogue, your settings and your lists are.</source>
        <translation>Vis hvor lagfilen, innstillingene og listene dine er.</translation>
    </message>
    <message>
        <source>--where and --copy go one at a time</source>
        <translation>--where og --copy kan ikke gis sammen</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>ingen funnet</translation>
    </message>
    <message>
        <source>catalogue in use</source>
        <translation>lagfil i bruk</translation>
    </message>
    <message>
        <source>portable</source>
        <translation>bærbar</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>innstillinger</translation>
    </message>
    <message>
        <source>clubs left out</source>
        <translation>utelatte lag</translation>
    </message>
    <message>
        <source>history</source>
        <translation>historikk</translation>
    </message>
    <message>
        <source>your own catalogue copy</source>
        <translation>din egen kopi av lagfilen</translation>
    </message>
</context>
<context>
    <name>CatalogueLocation</name>
    <message>
        <source>Tried, in this order:</source>
        <translation>Prøvde disse stedene, i rekkefølge:</translation>
    </message>
    <message>
        <source>$%1 is not valid UTF-8: %2</source>
        <translation>$%1 er ikke gyldig UTF-8: %2</translation>
    </message>
    <message>
        <source>You have no data folder of your own: set LOCALAPPDATA to a full path</source>
        <translation>Du har ingen egen datamappe: sett LOCALAPPDATA til en full sti</translation>
    </message>
    <message>
        <source>You have no data folder of your own: set HOME, or XDG_DATA_HOME, to a full path</source>
        <translation>Du har ingen egen datamappe: sett HOME, eller XDG_DATA_HOME, til en full sti</translation>
    </message>
</context>
<context>
    <name>CatalogueReader</name>
    <message>
        <source>Record %1, line %2</source>
        <translation>Post %1, linje %2</translation>
    </message>
    <message>
        <source>Record %1, line %2 of %3</source>
        <translation>Post %1, linje %2 i %3</translation>
    </message>
    <message>
        <source>: the file ends before the record&apos;s five fields</source>
        <translation>: filen slutter før postens fem felt</translation>
    </message>
    <message>
        <source>: the quote opened on this line is never closed</source>
        <translation>: anførselstegnet som åpnes på denne linjen, lukkes aldri</translation>
    </message>
    <message>
        <source>: minimum flag &quot;%1&quot; is outside -32768 to 32767</source>
        <translation>: databaseflagget «%1» er utenfor -32768 til 32767</translation>
    </message>
    <message>
        <source>UTF-16, little-endian</source>
        <translation>UTF-16, little-endian</translation>
    </message>
    <message>
        <source>UTF-16, big-endian</source>
        <translation>UTF-16, big-endian</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linje %1</translation>
    </message>
    <message>
        <source>Line %1 of %2</source>
        <translation>Linje %1 i %2</translation>
    </message>
    <message>
        <source>: the quote opened on this line is not closed on it</source>
        <translation>: anførselstegnet som åpnes på denne linjen, lukkes ikke på den</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>report every problem of a catalogue</source>
        <translation>rapporter alle problemer i en lagfil</translation>
    </message>
    <message>
        <source>Reads a catalogue and reports every problem, as FILE:LINE: error|warning: text,
then sums it up. Exit status 0 when it is clean, 1 on an error (and with
--strict on a warning too).</source>
        <translation>Leser en lagfil og melder hvert problem som FILE:LINE: error|warning: text,
og oppsummerer til slutt. Avslutningsstatus 0 når den er feilfri, 1 ved en feil
(og med --strict også ved en advarsel).</translation>
    </message>
    <message>
        <source>Check a catalogue.</source>
        <translation>Kontroller en lagfil.</translation>
    </message>
    <message>
        <source>The catalogue to check; by default the one in use.</source>
        <translation>Lagfilen som skal kontrolleres; som standard den som brukes.</translation>
    </message>
    <message>
        <source>Fail on warnings too.</source>
        <translation>Avslutt med feil også ved advarsler.</translation>
    </message>
    <message>
        <source>List at most N findings (100 by default, 0 for all); the summary counts them all.</source>
        <translation>List opp høyst N funn (100 som standard, 0 for alle); oppsummeringen teller alle.</translation>
    </message>
    <message>
        <source>give the catalogue as FILE or with --catalogue, not both</source>
        <translation>oppgi lagfilen som FILE eller med --catalogue, ikke begge</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Ingen problemer funnet.</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n feil</numerusform>
            <numerusform>%n feil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n advarsel</numerusform>
            <numerusform>%n advarsler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: and %2 more (--max-findings 0 lists them all)</source>
        <translation>%1: og %2 til (--max-findings 0 lister opp alle)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, %5 in the Minimum database</source>
        <extracomment>%1 is the file, then the numbers of clubs, nations, divisions and Minimum clubs</extracomment>
        <translation>%1: %2, %3, %4, %5 i Minimum-databasen</translation>
    </message>
    <message numerus="yes">
        <source>%n club(s)</source>
        <translation>
            <numerusform>%n lag</numerusform>
            <numerusform>%n lag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nation(s)</source>
        <translation>
            <numerusform>%n land</numerusform>
            <numerusform>%n land</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n division(s)</source>
        <translation>
            <numerusform>%n divisjon</numerusform>
            <numerusform>%n divisjoner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more club(s) past the limit of %2 do not load</source>
        <extracomment>%1 is the file, %2 the most clubs that load</extracomment>
        <translation>
            <numerusform>%1: %n lag til over grensen på %2 lastes ikke</numerusform>
            <numerusform>%1: %n lag til over grensen på %2 lastes ikke</numerusform>
        </translation>
    </message>
    <message>
        <source>the file name to check is empty</source>
        <translation>filnavnet som skal sjekkes, er tomt</translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <extracomment>%1 is the file, %2 an encoding such as UTF-8</extracomment>
        <translation>%1: lest som %2</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>%1 %2 is too large; the largest is %3</source>
        <translation>%1 %2 er for stort; det største er %3</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 up, not &apos;%3&apos;</source>
        <translation>%1 krever et heltall fra og med %2, ikke «%3»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws a random football club to manage. Without a command it opens the
window; the commands work without one:
</source>
        <translation>Trekker et tilfeldig fotballag som du kan styre. Uten kommando åpnes
vinduet; kommandoene virker uten det:
</translation>
    </message>
    <message>
        <source>&apos;clubdraw COMMAND --help&apos; tells more.</source>
        <translation>«clubdraw COMMAND --help» forteller mer.</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <extracomment>%1 names every command but the last, %2 the last</extracomment>
        <translation>%1 eller %2.</translation>
    </message>
    <message>
        <source>--catalogue wants a file name</source>
        <translation>--catalogue krever et filnavn</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Vis denne hjelpen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Vis versjonen.</translation>
    </message>
    <message>
        <source>Read FILE instead of the catalogue in use.</source>
        <translation>Les FILE i stedet for lagfilen som brukes.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;%2</source>
        <translation>ukjent kommando «%1»%2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>ingen kommando oppgitt</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>Stands for the name of a command in the help</extracomment>
        <translation>kommando</translation>
    </message>
    <message>
        <source>[command]</source>
        <translation>[kommando]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukjent valg «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>uventet argument «%1»</translation>
    </message>
    <message>
        <source>Speak English (en) or Norwegian Bokmål (nb) this time.</source>
        <translation>Bruk engelsk (en) eller norsk bokmål (nb) denne gangen.</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid UTF-8, and a path that is not cannot be opened</source>
        <translation>argumentet «%1» er ikke gyldig UTF-8, og en sti som ikke er det, kan ikke åpnes</translation>
    </message>
    <message>
        <source>--language wants en or nb, not &apos;%1&apos;</source>
        <translation>--language krever en eller nb, ikke «%1»</translation>
    </message>
    <message>
        <source>the text given with --%1, &apos;%2&apos;, is not valid UTF-8</source>
        <translation>teksten gitt med --%1, «%2», er ikke gyldig UTF-8</translation>
    </message>
</context>
<context>
    <name>DataPlaces</name>
    <message>
        <source>%1 makes this a portable copy, but %2 cannot be written: your settings and lists are kept in your own folders instead</source>
        <extracomment>%1 is the marker file, %2 the folder that cannot be written</extracomment>
        <translation>%1 gjør dette til en bærbar kopi, men det går ikke å skrive til %2: innstillingene og listene dine lagres i dine egne mapper i stedet</translation>
    </message>
</context>
<context>
    <name>DrawCode</name>
    <message>
        <source>The code was made by a later version of the program.</source>
        <translation>Koden er laget av en nyere versjon av programmet.</translation>
    </message>
    <message>
        <source>The code was made with another catalogue.</source>
        <translation>Koden er laget med en annen lagliste.</translation>
    </message>
    <message>
        <source>The code was made with other clubs left out.</source>
        <translation>Koden er laget med andre lag utelatt.</translation>
    </message>
    <message>
        <source>The code is mistyped, or was not made by this program.</source>
        <translation>Koden er skrevet feil, eller er ikke laget av dette programmet.</translation>
    </message>
</context>
<context>
    <name>DrawCommand</name>
    <message>
        <source>draw clubs and print them</source>
        <translation>trekk lag og skriv dem ut</translation>
    </message>
    <message>
        <source>Draws like the windows do and prints the club and its division line.
Give nations (--nation, --preset) or divisions (--division), not both.</source>
        <translation>Trekker slik vinduene gjør, og skriver ut laget og divisjonslinjen.
Oppgi land (--nation, --preset) eller divisjoner (--division), ikke begge.</translation>
    </message>
    <message>
        <source>Draw clubs without a window.</source>
        <translation>Trekk lag uten vindu.</translation>
    </message>
    <message>
        <source>Draw from the clubs of this nation, one of the main window&apos;s sixteen. Repeatable.</source>
        <translation>Trekk blant lagene i dette landet, ett av hovedvinduets seksten. Kan gjentas.</translation>
    </message>
    <message>
        <source>Draw from the nations of a main-window preset: all, none, europe, south-america, spring-autumn or autumn-spring.</source>
        <translation>Trekk blant landene i et forvalg fra hovedvinduet: all, none, europe, south-america, spring-autumn eller autumn-spring.</translation>
    </message>
    <message>
        <source>Draw from the Normal database; by default only the clubs of the Minimum database are drawn by nation.</source>
        <translation>Trekk fra Normal-databasen; som standard trekkes bare lagene i Minimum-databasen etter land.</translation>
    </message>
    <message>
        <source>Draw from every club of this division, given as the division window lists it: nation, one blank, division. Repeatable.</source>
        <translation>Trekk blant alle lagene i denne divisjonen, oppgitt slik divisjonsvinduet viser den: land, ett mellomrom, divisjon. Kan gjentas.</translation>
    </message>
    <message>
        <source>Draw N different clubs, one for each human manager; 1 by default.</source>
        <translation>Trekk N ulike lag, ett for hver menneskelige manager; 1 som standard.</translation>
    </message>
    <message>
        <source>Make the draw repeatable: the same N and catalogue give the same clubs on every run.</source>
        <translation>Gjør trekningen reproduserbar: samme N og lagfil gir de samme lagene hver gang.</translation>
    </message>
    <message>
        <source>--division cannot be combined with --nation or --preset</source>
        <translation>--division kan ikke kombineres med --nation eller --preset</translation>
    </message>
    <message>
        <source>--normal is for drawing by nation; --division takes every club of the division</source>
        <translation>--normal gjelder trekning etter land; --division tar med alle lagene i divisjonen</translation>
    </message>
    <message>
        <source>nothing to draw from: give nations (--nation, --preset) or --division</source>
        <translation>ingenting å trekke fra: oppgi land (--nation, --preset) eller --division</translation>
    </message>
    <message>
        <source>--seed wants a whole number, not &apos;%1&apos;</source>
        <translation>--seed krever et heltall, ikke «%1»</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos; (%2)%3</source>
        <translation>ukjent forvalg «%1» (%2)%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the sixteen nations (%2)%3</source>
        <translation>«%1» er ikke ett av de seksten landene (%2)%3</translation>
    </message>
    <message>
        <source>the catalogue %1 holds no clubs</source>
        <translation>lagfilen %1 har ingen lag</translation>
    </message>
    <message>
        <source>Name a manager&apos;s row; each gets a different club. Repeatable; --count adds unnamed rows.</source>
        <translation>Gi en managers rad et navn; hver får sitt eget lag. Kan gjentas; --count legger til rader uten navn.</translation>
    </message>
    <message>
        <source>Never draw the clubs this file lists, one &quot;Nation&quot;,&quot;Club&quot; a line, as the window keeps them.</source>
        <translation>Trekk aldri lagene denne fila lister opp, ett &quot;Nation&quot;,&quot;Club&quot; per linje, slik vinduet lagrer dem.</translation>
    </message>
    <message>
        <source>Draw again what a draw code fixes: the same clubs for the same rows.</source>
        <translation>Trekk på nytt det en trekningskode fastsetter: de samme lagene til de samme radene.</translation>
    </message>
    <message>
        <source>Print the clubs as one JSON array, each with the code and its manager.</source>
        <translation>Skriv ut lagene som én JSON-tabell, hvert med koden og sin manager.</translation>
    </message>
    <message>
        <source>--replay cannot be combined with --%1: the code fixes it</source>
        <translation>--replay kan ikke brukes sammen med --%1: koden fastsetter det</translation>
    </message>
    <message>
        <source>--seed and --words both give the seed; give one</source>
        <translation>--seed og --words gir begge frøet; bruk bare én av dem</translation>
    </message>
    <message>
        <source>--words wants words, not an empty text</source>
        <translation>--words trenger ord, ikke en tom tekst</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 managers named</source>
        <translation>--count %1 er færre enn de %2 navngitte managerne</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>kan ikke trekke %1 på nytt: %2</translation>
    </message>
    <message>
        <source>--leave-out wants a file&apos;s name, not an empty one</source>
        <translation>--leave-out vil ha navnet på en fil, ikke et tomt navn</translation>
    </message>
    <message>
        <source>Derive the seed from one text agreed before the draw: the same words give the same clubs, so it is fair only if nobody brought the words from home.</source>
        <translation>Lag frøet av én tekst dere ble enige om før trekningen: de samme ordene gir de samme lagene, så trekningen er rettferdig bare hvis ingen hadde ordene klare på forhånd.</translation>
    </message>
    <message>
        <source>A manager&apos;s word for a draw that nobody can steer, as NAME=WORD; every manager drawn gives one. Repeatable.</source>
        <translation>Ordet til en manager, for en trekning ingen kan påvirke, som NAME=WORD; hver manager det trekkes for, gir ett. Kan gjentas.</translation>
    </message>
    <message>
        <source>The seal a manager posted before the word, as NAME=SEAL; a word that does not match it is refused. Repeatable.</source>
        <translation>Seglet en manager la ut før ordet, som NAME=SEAL; et ord som ikke stemmer med det, avvises. Kan gjentas.</translation>
    </message>
    <message>
        <source>A text known only after every word is posted, such as lottery numbers; it joins the words in the seed.</source>
        <translation>En tekst som først er kjent etter at alle ordene er lagt ut, for eksempel lottotall; den inngår sammen med ordene i frøet.</translation>
    </message>
    <message>
        <source>The setup code posted before the words: refuse the draw if this draw&apos;s setup is another.</source>
        <translation>Oppsettskoden som ble lagt ut før ordene: avvis trekningen hvis denne trekningens oppsett er et annet.</translation>
    </message>
    <message>
        <source>Print the setup code of the draw and draw nothing: post it before anyone gives a word.</source>
        <translation>Skriv ut oppsettskoden til trekningen uten å trekke noe: legg den ut før noen gir et ord.</translation>
    </message>
    <message>
        <source>--word and --seal give the seed; --words, --seed and --replay cannot come with them</source>
        <translation>--word og --seal gir frøet; --words, --seed og --replay kan ikke brukes sammen med dem</translation>
    </message>
    <message>
        <source>--public-value and --setup are for a draw by every manager&apos;s word: give each manager&apos;s --word</source>
        <translation>--public-value og --setup gjelder en trekning med ord fra hver manager: oppgi --word for hver manager</translation>
    </message>
    <message>
        <source>--setup-only prints the setup before any word: give no --word, --seal or --replay</source>
        <translation>--setup-only skriver ut oppsettet før noe ord er gitt: ikke oppgi --word, --seal eller --replay</translation>
    </message>
    <message>
        <source>--replay wants a code, not an empty text</source>
        <translation>--replay trenger en kode, ikke en tom tekst</translation>
    </message>
    <message>
        <source>--manager %1: %2</source>
        <translation>--manager %1: %2</translation>
    </message>
    <message>
        <source>Draw only from the divisions of these levels of the pyramid: one level (3), a range (2-5), from a level down (3-) or up to one (-2).</source>
        <translation>Trekk bare fra divisjonene på disse nivåene i pyramiden: ett nivå (3), et spenn (2-5), fra et nivå og nedover (3-) eller opp til et nivå (-2).</translation>
    </message>
    <message>
        <source>--level wants a level or a range of levels such as 3, 2-5, 3- or -2, the first not past the second, not &apos;%1&apos;</source>
        <translation>--level krever et nivå eller et spenn av nivåer som 3, 2-5, 3- eller -2, det første ikke over det andre, ikke «%1»</translation>
    </message>
</context>
<context>
    <name>FairText</name>
    <message>
        <source>The draw holds: round %1 is what every manager&apos;s word made.</source>
        <translation>Trekningen holder: runde %1 er det ordene til alle managerne ga.</translation>
    </message>
    <message>
        <source>The draw code is of a draw without every manager&apos;s word: it proves nothing about who chose the result.</source>
        <translation>Trekningskoden er fra en trekning uten ord fra hver manager: den beviser ingenting om hvem som valgte resultatet.</translation>
    </message>
    <message>
        <source>The managers named are not the rows of the draw code.</source>
        <translation>De oppgitte managerne er ikke radene i trekningskoden.</translation>
    </message>
    <message>
        <source>The setup code does not match the draw: the managers, their order, the round, the clubs kept or left out, or the catalogue differ.</source>
        <translation>Oppsettskoden stemmer ikke med trekningen: managerne, rekkefølgen deres, runden, de beholdte eller utelatte lagene eller lagfilen avviker.</translation>
    </message>
    <message>
        <source>%1 has no word.</source>
        <translation>%1 har ikke noe ord.</translation>
    </message>
    <message>
        <source>%1&apos;s word does not match %1&apos;s seal.</source>
        <translation>Ordet til %1 stemmer ikke med seglet til %1.</translation>
    </message>
    <message>
        <source>The draw code&apos;s seed did not come from these words.</source>
        <translation>Frøet i trekningskoden kom ikke fra disse ordene.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>there is no data folder for the history: set HOME, or XDG_DATA_HOME, to a full path</source>
        <translation>det finnes ingen datamappe for historikken: sett HOME, eller XDG_DATA_HOME, til en full sti</translation>
    </message>
    <message>
        <source>list the draws made with managers</source>
        <translation>vis trekningene som er gjort med managere</translation>
    </message>
    <message>
        <source>Lists every draw made with managers, in the window or with draw --manager,
newest first: its time, round, managers and clubs, and code.</source>
        <translation>Viser alle trekninger gjort med managere, i vinduet eller med draw --manager,
nyeste først: tidspunkt, runde, managere og lag, og kode.</translation>
    </message>
    <message>
        <source>Print the draws as one JSON array.</source>
        <translation>Skriv ut trekningene som én JSON-tabell.</translation>
    </message>
    <message>
        <source>Only the draws whose managers, clubs or codes hold this text, in any case.</source>
        <translation>Bare trekningene der managere, lag eller koder inneholder denne teksten, uansett store eller små bokstaver.</translation>
    </message>
    <message>
        <source>Empty the history.</source>
        <translation>Tøm historikken.</translation>
    </message>
    <message>
        <source>List the draws made with managers.</source>
        <translation>Vis trekningene som er gjort med managere.</translation>
    </message>
    <message>
        <source>--clear empties the whole history: give no --json or --search with it</source>
        <translation>--clear tømmer hele historikken: ikke gi --json eller --search sammen med den</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 hold no draw this version can read; they are left in the file</source>
        <translation>
            <numerusform>%n linje i %1 inneholder ingen trekning denne versjonen kan lese; den blir liggende i filen</numerusform>
            <numerusform>%n linjer i %1 inneholder ingen trekning denne versjonen kan lese; de blir liggende i filen</numerusform>
        </translation>
    </message>
    <message>
        <source>No draw in the history yet.</source>
        <translation>Ingen trekninger i historikken ennå.</translation>
    </message>
    <message>
        <source>No draw in the history matches &quot;%1&quot;.</source>
        <translation>Ingen trekning i historikken passer til «%1».</translation>
    </message>
    <message>
        <source>Emptied the history %1, which could not be read.</source>
        <translation>Tømte historikken %1, som ikke kunne leses.</translation>
    </message>
    <message numerus="yes">
        <source>Emptied the history %1: %n draw(s) removed.</source>
        <translation>
            <numerusform>Tømte historikken %1: %n trekning fjernet.</numerusform>
            <numerusform>Tømte historikken %1: %n trekninger fjernet.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no data folder for it</source>
        <translation>det finnes ingen datamappe for den</translation>
    </message>
    <message>
        <source>the draw stands, but is not in the history: %1</source>
        <translation>trekningen gjelder, men er ikke lagt i historikken: %1</translation>
    </message>
</context>
<context>
    <name>LeagueHistory</name>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Kan ikke opprette mappa %1</translation>
    </message>
    <message>
        <source>%1 would grow past %2 MiB</source>
        <translation>%1 ville blitt større enn %2 MiB</translation>
    </message>
</context>
<context>
    <name>LeagueNight</name>
    <message>
        <source>Manager %1</source>
        <translation>Manager %1</translation>
    </message>
    <message>
        <source>A manager&apos;s name needs something that can be seen.</source>
        <translation>Navnet på en manager må inneholde noe som kan ses.</translation>
    </message>
    <message>
        <source>A manager&apos;s name cannot hold control characters.</source>
        <translation>Navnet på en manager kan ikke inneholde kontrolltegn.</translation>
    </message>
    <message>
        <source>Two rows cannot both be named &quot;%1&quot;.</source>
        <translation>To rader kan ikke begge hete «%1».</translation>
    </message>
    <message numerus="yes">
        <source>A league needs at least %n manager(s).</source>
        <translation>
            <numerusform>En liga trenger minst %n manager.</numerusform>
            <numerusform>En liga trenger minst %n managere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only a club that was drawn, and is not left out, can be kept.</source>
        <translation>Bare et lag som er trukket, og som ikke er utelatt, kan beholdes.</translation>
    </message>
    <message>
        <source>No nation is ticked in the main window.</source>
        <translation>Ingen land er krysset av i hovedvinduet.</translation>
    </message>
    <message>
        <source>No division is selected in the division window.</source>
        <translation>Ingen divisjon er valgt i divisjonsvinduet.</translation>
    </message>
    <message>
        <source>Every row is kept: there is nothing to draw.</source>
        <translation>Alle radene beholdes: det er ingenting å trekke.</translation>
    </message>
    <message>
        <source>Only %1 to draw from for %2: nothing was drawn.</source>
        <extracomment>%1 is &quot;N clubs&quot;, %2 is &quot;N managers&quot;</extracomment>
        <translation>Bare %1 å trekke fra til %2: ingenting ble trukket.</translation>
    </message>
    <message numerus="yes">
        <source>%n club(s)</source>
        <translation>
            <numerusform>%n lag</numerusform>
            <numerusform>%n lag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n manager(s)</source>
        <translation>
            <numerusform>%n manager</numerusform>
            <numerusform>%n managere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Normal database has %n.</source>
        <translation>
            <numerusform>Normal-databasen har %n lag.</numerusform>
            <numerusform>Normal-databasen har %n lag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n club(s) to draw from, and a draw needs %1 or more: nothing was drawn.</source>
        <translation>
            <numerusform>Bare %n lag å trekke fra, og en trekning trenger %1 eller flere: ingenting ble trukket.</numerusform>
            <numerusform>Bare %n lag å trekke fra, og en trekning trenger %1 eller flere: ingenting ble trukket.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no word yet: every manager whose row is drawn adds one.</source>
        <translation>%1 har ikke noe ord ennå: hver manager det trekkes for, legger inn ett.</translation>
    </message>
    <message>
        <source>%1&apos;s word does not match %1&apos;s seal.</source>
        <translation>Ordet til %1 stemmer ikke med seglet til %1.</translation>
    </message>
    <message>
        <source>%1&apos;s seal is mistyped: its check does not match.</source>
        <translation>Seglet til %1 er skrevet feil: kontrollsummen stemmer ikke.</translation>
    </message>
    <message numerus="yes">
        <source>The code is for %n manager(s), not %1.</source>
        <extracomment>%1 is the number of managers named</extracomment>
        <translation>
            <numerusform>Koden gjelder %n manager, ikke %1.</numerusform>
            <numerusform>Koden gjelder %n managere, ikke %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The seal %1 names no manager of the draw: give NAME=SEAL with a manager&apos;s name.</source>
        <translation>Seglet %1 nevner ingen manager i trekningen: oppgi NAVN=SEGL med navnet til en manager.</translation>
    </message>
    <message>
        <source>The word %1 names no manager of the draw: give NAME=WORD with a manager&apos;s name.</source>
        <translation>Ordet %1 nevner ingen manager i trekningen: oppgi NAVN=ORD med navnet til en manager.</translation>
    </message>
    <message>
        <source>%1 is given two seals.</source>
        <translation>%1 har fått to segl.</translation>
    </message>
    <message>
        <source>%1 is given two words.</source>
        <translation>%1 har fått to ord.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could mean more than one division: %2; give the name as written.</source>
        <extracomment>%2 lists the divisions, each in quotes</extracomment>
        <translation>«%1» kan bety mer enn én divisjon: %2; skriv navnet slik det står.</translation>
    </message>
    <message>
        <source>The catalogue has no division &quot;%1&quot;%2</source>
        <translation>Lagfilen har ingen divisjon «%1»%2</translation>
    </message>
    <message>
        <source>The setup code %1 is not this draw&apos;s: the managers, their order, the clubs left out, what is drawn from or the catalogue differ.</source>
        <translation>Oppsettskoden %1 hører ikke til denne trekningen: managerne, rekkefølgen deres, de utelatte lagene, hva det trekkes fra eller lagfilen avviker.</translation>
    </message>
</context>
<context>
    <name>LeagueText</name>
    <message>
        <source>Code: %1</source>
        <extracomment>Last line of a copied or printed result</extracomment>
        <translation>Kode: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A drawn club, then its division line: &quot;Ajax in Holland, Eredivisie (level 1)&quot;</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A manager&apos;s row: the manager, then the drawn club&apos;s line</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Round %1</source>
        <extracomment>Above a draw&apos;s result: how many draws of the evening came before</extracomment>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Oppsett: %1</translation>
    </message>
    <message>
        <source>%1&apos;s word: %2</source>
        <translation>Ordet til %1: %2</translation>
    </message>
    <message>
        <source>%1&apos;s word: %2, seal: %3</source>
        <translation>Ordet til %1: %2, segl: %3</translation>
    </message>
    <message>
        <source>Public value: %1</source>
        <translation>Offentlig verdi: %1</translation>
    </message>
    <message>
        <source>Drawn from every manager&apos;s word: clubdraw verify checks that nobody chose the result.</source>
        <translation>Trukket med ord fra hver manager: clubdraw verify kontrollerer at ingen valgte resultatet.</translation>
    </message>
    <message>
        <source>Agreed words: %1</source>
        <translation>Avtalte ord: %1</translation>
    </message>
    <message>
        <source>Drawn from one shared word: fair only if nobody brought it from home.</source>
        <translation>Trukket med avtalte ord: rettferdig bare hvis ingen hadde dem klare på forhånd.</translation>
    </message>
    <message>
        <source>Drawn by this computer alone: nothing shows it was not drawn again until someone liked it.</source>
        <translation>Trukket av denne datamaskinen alene: ingenting viser at det ikke ble trukket på nytt til noen likte resultatet.</translation>
    </message>
</context>
<context>
    <name>LeaveOutFile</name>
    <message>
        <source>You have no data folder of your own to keep the clubs left out in: set LOCALAPPDATA to a full path</source>
        <translation>Du har ingen egen datamappe å ha de utelatte lagene i: sett LOCALAPPDATA til en full sti</translation>
    </message>
    <message>
        <source>You have no data folder of your own to keep the clubs left out in: set HOME, or XDG_DATA_HOME, to a full path</source>
        <translation>Du har ingen egen datamappe å ha de utelatte lagene i: sett HOME, eller XDG_DATA_HOME, til en full sti</translation>
    </message>
</context>
<context>
    <name>LeaveOutList</name>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Kan ikke opprette mappa %1</translation>
    </message>
    <message>
        <source>%1 holds a line end, and the list holds one club a line</source>
        <translation>%1 inneholder et linjeskift, og listen har ett lag per linje</translation>
    </message>
    <message>
        <source>%1 holds a double quote, which a quoted text cannot hold, and cannot stand unquoted either</source>
        <translation>%1 inneholder et anførselstegn, som en tekst i anførselstegn ikke kan inneholde, og kan heller ikke stå uten anførselstegn</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be left out: %3</source>
        <extracomment>%1 is the club, %2 its nation, %3 why</extracomment>
        <translation>%1 fra %2 kan ikke utelates: %3</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>laget har ikke noe navn</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n text(s), not the two of &quot;Nation&quot;,&quot;Club&quot;</source>
        <extracomment>%1 is where, such as &quot;Line 3 of &lt;file&gt;&quot;</extracomment>
        <translation>
            <numerusform>%1 har %n tekst, ikke de to i &quot;Nation&quot;,&quot;Club&quot;</numerusform>
            <numerusform>%1 har %n tekster, ikke de to i &quot;Nation&quot;,&quot;Club&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 names no club</source>
        <translation>%1 nevner ikke noe lag</translation>
    </message>
    <message>
        <source>%1 holds a club no line of the list can keep: %2</source>
        <extracomment>%1 is where, such as &quot;Line 3 of &lt;file&gt;&quot;; %2 why</extracomment>
        <translation>%1 har en klubb som ingen linje i lista kan holde: %2</translation>
    </message>
    <message>
        <source>its line would not read back as written</source>
        <translation>linja ville ikke bli lest slik den ble skrevet</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>print what can be drawn, with club counts</source>
        <translation>skriv ut hva som kan trekkes, med antall lag</translation>
    </message>
    <message>
        <source>List what can be drawn.</source>
        <translation>List opp hva som kan trekkes.</translation>
    </message>
    <message>
        <source>nations or divisions.</source>
        <translation>nations eller divisions.</translation>
    </message>
    <message>
        <source>list what: nations or divisions?</source>
        <translation>hva skal listes opp: nations eller divisions?</translation>
    </message>
    <message>
        <source>%1, %2 in Minimum</source>
        <translation>%1, %2 i Minimum</translation>
    </message>
    <message numerus="yes">
        <source>%n club(s)</source>
        <translation>
            <numerusform>%n lag</numerusform>
            <numerusform>%n lag</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot list &apos;%1&apos;, only nations or divisions%2</source>
        <translation>kan ikke liste opp «%1», bare nations eller divisions%2</translation>
    </message>
    <message>
        <source>Prints the nations or divisions that can be drawn, as --nation and
--division take them, with their numbers of clubs; divisions with their
levels, as --level takes them.</source>
        <translation>Skriver ut landene eller divisjonene som kan trekkes, slik --nation og
--division tar dem, med antall lag; divisjonene med nivået sitt, slik
--level tar det.</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivå %1</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>uten nivå</translation>
    </message>
</context>
<context>
    <name>NameSuggestion</name>
    <message>
        <source>; did you mean &quot;%1&quot;?</source>
        <translation>; mente du «%1»?</translation>
    </message>
</context>
<context>
    <name>Nation</name>
    <message>
        <source></source>
        <comment>A nation&apos;s check box in the main window: the nation as the language names it (&quot;Holland&quot; is the Netherlands). The catalogue and the command line keep the English names.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>England</source>
        <translation>England</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Holland</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Skottland</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenter:</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Mangler verdi etter «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet verdi etter «%1».</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valg]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Bruk: %1</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Vis detaljer...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skjul detaljer...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Rull hit</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Venstre kant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Høyre kant</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Én side til venstre</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Én side opp</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Én side til høyre</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Én side ned</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rull til venstre</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rull opp</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rull til høyre</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rull ned</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopier &amp;lenkeadresse</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Overflow</source>
        <translation>Overflyt</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Ikke nok minne</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fant ikke filen</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesing forbi slutten av filen</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Feil ved tilgang til sti eller fil</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Program- eller objektdefinert feil</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The error box; the number stays as it is, so reports and searches find it</extracomment>
        <translation>Kjøretidsfeil «%1»:

%2</translation>
    </message>
    <message>
        <source>run-time error %1: %2</source>
        <extracomment>A line on the terminal; the number stays as it is</extracomment>
        <translation>kjøretidsfeil %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n til</numerusform>
            <numerusform>og %n til</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ugyldig prosedyrekall eller argument</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Feil postlengde</translation>
    </message>
</context>
<context>
    <name>SealCommand</name>
    <message>
        <source>make a secret word and its seal</source>
        <translation>lag et hemmelig ord med segl</translation>
    </message>
    <message>
        <source>Makes a manager a secret word, and the seal that binds it to the setup and the
name. Post the seal; keep the word until every manager&apos;s seal is in.</source>
        <translation>Lager et hemmelig ord til en manager, og seglet som binder det til oppsettet og
navnet. Legg ut seglet; hold ordet for deg selv til alle seglene er inne.</translation>
    </message>
    <message>
        <source>The setup code the host posted.</source>
        <translation>Oppsettskoden verten la ut.</translation>
    </message>
    <message>
        <source>Your name, as the setup has it.</source>
        <translation>Navnet ditt, slik det står i oppsettet.</translation>
    </message>
    <message>
        <source>Make a secret word and its seal.</source>
        <translation>Lag et hemmelig ord med segl.</translation>
    </message>
    <message>
        <source>seal wants --setup and --manager</source>
        <translation>seal krever --setup og --manager</translation>
    </message>
    <message>
        <source>the setup code %1 is mistyped: its check does not match</source>
        <translation>oppsettskoden %1 er skrevet feil: kontrollsummen stemmer ikke</translation>
    </message>
    <message>
        <source>--manager wants a name, not an empty one</source>
        <translation>--manager trenger et navn, ikke et tomt</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>The secret word `clubdraw seal` made; kept until every seal is in</extracomment>
        <translation>Ord: %1</translation>
    </message>
    <message>
        <source>Seal: %1</source>
        <translation>Segl: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your settings %1 are a folder, so the defaults are used; nothing can be kept until it is removed</source>
        <translation>Innstillingene dine, %1, er en mappe, så standardverdiene brukes; ingenting kan lagres før den er fjernet</translation>
    </message>
    <message>
        <source>Your settings %1 cannot be read, so the defaults are used; the file is left as it is until you change a setting, and then set aside as %2</source>
        <translation>Innstillingene dine, %1, kan ikke leses, så standardverdiene brukes; filen blir liggende urørt til du endrer en innstilling, og legges da til side som %2</translation>
    </message>
    <message>
        <source>Your settings %1 cannot be opened, so the defaults are used</source>
        <translation>Innstillingene dine, %1, kan ikke åpnes, så standardverdiene brukes</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>kan ikke skrive utdataene: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the window needs a graphical session, and none could be opened; the commands work without one (%1 --help)</source>
        <translation>vinduet trenger en grafisk økt, og ingen kunne åpnes; kommandoene virker uten (%1 --help)</translation>
    </message>
    <message>
        <source>The catalogue %1 holds no clubs, so no draw can find one. Add clubs to it, or check it with: %2 check</source>
        <translation>Lagfilen %1 har ingen lag, så ingen trekning kan finne ett. Legg til lag i den, eller kontroller den med: %2 check</translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>check a draw made from every manager&apos;s word</source>
        <translation>kontroller en trekning gjort med ord fra hver manager</translation>
    </message>
    <message>
        <source>Recomputes the seed from the setup and every manager&apos;s word, checks each seal,
and replays the draw code. Says which check fails, if any.</source>
        <translation>Regner ut frøet på nytt fra oppsettet og hver managers ord, kontrollerer hvert
segl og spiller av trekningskoden. Sier hvilken kontroll som feiler, om noen.</translation>
    </message>
    <message>
        <source>The setup code posted before the words.</source>
        <translation>Oppsettskoden som ble lagt ut før ordene.</translation>
    </message>
    <message>
        <source>The draw code of the result.</source>
        <translation>Trekningskoden til resultatet.</translation>
    </message>
    <message>
        <source>A manager, in row order. Repeatable.</source>
        <translation>En manager, i radrekkefølge. Kan gjentas.</translation>
    </message>
    <message>
        <source>A manager&apos;s word, as NAME=WORD. Repeatable.</source>
        <translation>Ordet til en manager, som NAME=WORD. Kan gjentas.</translation>
    </message>
    <message>
        <source>A manager&apos;s seal, as NAME=SEAL, where there was one.</source>
        <translation>Seglet til en manager, som NAME=SEAL, der det fantes ett.</translation>
    </message>
    <message>
        <source>The public value, where there was one.</source>
        <translation>Den offentlige verdien, der det fantes en.</translation>
    </message>
    <message>
        <source>The clubs left out, as the draw had them.</source>
        <translation>De utelatte lagene, slik trekningen hadde dem.</translation>
    </message>
    <message>
        <source>Check a draw made from every manager&apos;s word.</source>
        <translation>Kontroller en trekning gjort med ord fra hver manager.</translation>
    </message>
    <message>
        <source>verify wants --setup, --code and every --manager</source>
        <translation>verify krever --setup, --code og hver --manager</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
</context>
<context>
    <name>clubdraw::AboutWindow</name>
    <message>
        <source>by</source>
        <extracomment>Credits: &quot;by&quot; the people named below</extracomment>
        <translation>av</translation>
    </message>
    <message>
        <source>  The Clubdraw developers</source>
        <extracomment>Credit line; keep the two leading blanks</extracomment>
        <translation>  Clubdraw-utviklerne</translation>
    </message>
    <message>
        <source>  Free software under the GNU GPL,</source>
        <extracomment>Credit line; keep the two leading blanks</extracomment>
        <translation>  Fri programvare under GNU GPL,</translation>
    </message>
    <message>
        <source>  version 3 or later</source>
        <extracomment>Credit line; keep the two leading blanks</extracomment>
        <translation>  versjon 3 eller senere</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Clubdraw v. </source>
        <extracomment>Followed by the version, such as 3.00</extracomment>
        <translation>Clubdraw v. </translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Medvirkende</translation>
    </message>
    <message>
        <source>  No e-mail address yet (as of %1)</source>
        <extracomment>Credit line; keep the two leading blanks. %1 is the release&apos;s month, as 12/2026</extracomment>
        <translation>  Ingen e-postadresse ennå (per %1)</translation>
    </message>
</context>
<context>
    <name>clubdraw::CreditsWindow</name>
    <message>
        <source>Back</source>
        <extracomment>Button: hide this window</extracomment>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>clubdraw::DivisionWindow</name>
    <message>
        <source>Clubdraw for Championship Manager 99/00</source>
        <translation>Clubdraw for Championship Manager 99/00</translation>
    </message>
    <message>
        <source>Clubdraw for CM99/00</source>
        <translation>Clubdraw for CM99/00</translation>
    </message>
    <message>
        <source>All divisions</source>
        <translation>Alle divisjoner</translation>
    </message>
    <message>
        <source>Selected divisions</source>
        <translation>Valgte divisjoner</translation>
    </message>
    <message>
        <source>Add the highlighted division</source>
        <translation>Legg til den markerte divisjonen</translation>
    </message>
    <message>
        <source>Add every division</source>
        <translation>Legg til alle divisjonene</translation>
    </message>
    <message>
        <source>Remove the highlighted division</source>
        <translation>Fjern den markerte divisjonen</translation>
    </message>
    <message>
        <source>Remove every division</source>
        <translation>Fjern alle divisjonene</translation>
    </message>
    <message>
        <source>Find random team</source>
        <translation>Trekk tilfeldig lag</translation>
    </message>
    <message>
        <source>Clear results</source>
        <translation>Tøm resultat</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button: hide this window and go back to the main window</extracomment>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>in :</source>
        <extracomment>Before the drawn club&apos;s division line</extracomment>
        <translation>i:</translation>
    </message>
</context>
<context>
    <name>clubdraw::FairDrawBox</name>
    <message>
        <source>A draw nobody can steer</source>
        <translation>En trekning ingen kan påvirke</translation>
    </message>
    <message>
        <source>Post it before anyone adds a word: it fixes everything the draw depends on</source>
        <translation>Legg den ut før noen legger inn et ord: den låser alt trekningen avhenger av</translation>
    </message>
    <message>
        <source>Setup code:</source>
        <translation>Oppsettskode:</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Oppsettskode</translation>
    </message>
    <message>
        <source>Copy setup</source>
        <translation>Kopier oppsett</translation>
    </message>
    <message>
        <source>Make a seal…</source>
        <translation>Lag et segl…</translation>
    </message>
    <message>
        <source>Make a secret word and its seal, for a draw over a chat</source>
        <translation>Lag et hemmelig ord med segl, til en trekning over chat</translation>
    </message>
    <message>
        <source>optional, for example Saturday&apos;s lottery numbers</source>
        <extracomment>Example of a public value that is known only after every word is in</extracomment>
        <translation>valgfritt, for eksempel lørdagens lottotall</translation>
    </message>
    <message>
        <source>Public value:</source>
        <translation>Offentlig verdi:</translation>
    </message>
    <message>
        <source>Public value</source>
        <translation>Offentlig verdi</translation>
    </message>
    <message>
        <source>A text known only after every word is posted; it joins the words in the seed</source>
        <translation>En tekst som først er kjent etter at alle ordene er lagt ut; den inngår sammen med ordene i frøet</translation>
    </message>
    <message>
        <source>For a draw nobody can steer, each manager types a word in their row (F3 opens the next one), unseen by the others.</source>
        <translation>For en trekning ingen kan påvirke, skriver hver manager et ord i sin rad (F3 åpner neste) uten at de andre ser det.</translation>
    </message>
    <message>
        <source>%1&apos;s turn: type your word (F3).</source>
        <translation>Din tur, %1: skriv ordet ditt (F3).</translation>
    </message>
    <message>
        <source>Every manager&apos;s word is in: Draw uses them all.</source>
        <translation>Alle managerne har lagt inn ordet sitt: «Trekk» bruker alle ordene.</translation>
    </message>
</context>
<context>
    <name>clubdraw::HistoryModel</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A manager and the club drawn, in the history&apos;s list of a draw&apos;s clubs</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the managers of a draw in the history</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the history: when the draw was made</extracomment>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Managers and clubs</source>
        <translation>Managere og lag</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
</context>
<context>
    <name>clubdraw::HistoryWindow</name>
    <message>
        <source>History of the draws</source>
        <extracomment>Title of the window that lists the league&apos;s past draws</extracomment>
        <translation>Trekningshistorikk</translation>
    </message>
    <message>
        <source>There is no folder to keep the history in.</source>
        <translation>Det finnes ingen mappe å lagre historikken i.</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tøm søket</translation>
    </message>
    <message>
        <source>Search managers, clubs and codes</source>
        <translation>Søk i managere, lag og koder</translation>
    </message>
    <message>
        <source>Past draws, newest first</source>
        <translation>Tidligere trekninger, nyeste først</translation>
    </message>
    <message>
        <source>Columns</source>
        <extracomment>Accessible name of the table&apos;s row of column titles</extracomment>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Kopier resultatet</translation>
    </message>
    <message>
        <source>Copy the highlighted draw&apos;s result, as the league window copies it</source>
        <translation>Kopier resultatet av den markerte trekningen, slik ligavinduet kopierer det</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>Put the highlighted draw&apos;s managers and code into the league window (Enter)</source>
        <translation>Legg managerne og koden fra den markerte trekningen inn i ligavinduet (Enter)</translation>
    </message>
    <message>
        <source>Clear the history…</source>
        <translation>Tøm historikken…</translation>
    </message>
    <message>
        <source>Remove every draw from the history</source>
        <translation>Fjern alle trekningene fra historikken</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>The history cannot be read, so no draw is added to it until it is mended; it stays as it is. %1</source>
        <translation>Historikken kan ikke leses, så ingen trekninger legges til før den er rettet; den blir stående som den er. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history are unreadable: they are kept in the file as they are.</source>
        <translation>
            <numerusform>%n linje i historikken kan ikke leses: den blir liggende i filen som den er.</numerusform>
            <numerusform>%n linjer i historikken kan ikke leses: de blir liggende i filen som de er.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove every draw from the history? This cannot be undone.</source>
        <translation>Fjerne alle trekningene fra historikken? Dette kan ikke angres.</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>Tøm historikken</translation>
    </message>
    <message>
        <source>The history could not be cleared; it stays as it was. %1</source>
        <translation>Historikken kunne ikke tømmes; den blir stående som den var. %1</translation>
    </message>
    <message>
        <source>Search managers, clubs and codes:</source>
        <translation>Søk i managere, lag og koder:</translation>
    </message>
    <message>
        <source>Find draws by a manager, a club or a code (Ctrl+F)</source>
        <translation>Finn trekninger etter manager, lag eller kode (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>clubdraw::LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>Menu of the three language entries</extracomment>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Takes effect the next time Clubdraw starts</source>
        <translation>Gjelder fra neste gang Clubdraw starter</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Følg systemet</translation>
    </message>
    <message>
        <source>Your choice of language could not be kept, so the next start will be as before.

%1</source>
        <extracomment>%1 says what failed</extracomment>
        <translation>Språkvalget ditt kunne ikke lagres, så neste oppstart blir som før.

%1</translation>
    </message>
</context>
<context>
    <name>clubdraw::LeagueDrawBox</name>
    <message>
        <source>The draw</source>
        <translation>Trekningen</translation>
    </message>
    <message>
        <source>for example “Round 1, 10 December”</source>
        <extracomment>Example of words the players agree on before a draw</extracomment>
        <translation>for eksempel «Runde 1, 10. desember»</translation>
    </message>
    <message>
        <source>Optional: one text agreed before the draw; fair only if nobody brought it from home</source>
        <translation>Valgfritt: én tekst dere blir enige om før trekningen; rettferdig bare hvis ingen hadde den med hjemmefra</translation>
    </message>
    <message>
        <source>Agreed words:</source>
        <translation>Avtalte ord:</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Trekk</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Trekk på nytt</translation>
    </message>
    <message>
        <source>Draw new clubs for the rows not kept</source>
        <translation>Trekk nye lag til radene som ikke beholdes</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Show every club at once (Esc)</source>
        <translation>Vis alle lagene med en gang (Esc)</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historikk …</translation>
    </message>
    <message>
        <source>The league&apos;s earlier draws</source>
        <translation>Ligaens tidligere trekninger</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Kopier resultatet</translation>
    </message>
    <message>
        <source>The code of the latest draw; type another code and replay it</source>
        <translation>Koden til den siste trekningen; skriv inn en annen kode og spill den av på nytt</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Kopier koden</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>Draw again what the code says</source>
        <translation>Trekk på nytt det koden sier</translation>
    </message>
    <message>
        <source>Draw code:</source>
        <translation>Trekningskode:</translation>
    </message>
</context>
<context>
    <name>clubdraw::LeagueRowsModel</name>
    <message>
        <source>No word from %1</source>
        <translation>Ingen ord fra %1</translation>
    </message>
    <message>
        <source>%1&apos;s word is in</source>
        <translation>Ordet til %1 er lagt inn</translation>
    </message>
    <message>
        <source>Keep %1&apos;s club</source>
        <extracomment>Accessible name of a row&apos;s keep box
----------
Undo entry: a row&apos;s Keep box ticked or unticked</extracomment>
        <translation>Behold laget til %1</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisjon</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Column of the rows a new draw leaves as they are</extracomment>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Word</source>
        <extracomment>Column of each manager&apos;s secret word for a fair draw</extracomment>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Seal</source>
        <extracomment>Column of the seal a manager posted before their word</extracomment>
        <translation>Segl</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Gi %1 nytt navn</translation>
    </message>
</context>
<context>
    <name>clubdraw::LeagueRowsPanel</name>
    <message>
        <source>Managers</source>
        <translation>Managere</translation>
    </message>
    <message>
        <source>Managers and their clubs</source>
        <translation>Managere og lagene deres</translation>
    </message>
    <message>
        <source>Columns</source>
        <extracomment>Accessible name of the table&apos;s row of column titles</extracomment>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Add a manager at the end (Insert)</source>
        <translation>Legg til en manager nederst (Insert)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Rename the highlighted manager (F2)</source>
        <translation>Gi den markerte manageren nytt navn (F2)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove the highlighted manager (Delete)</source>
        <translation>Fjern den markerte manageren (Delete)</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move the highlighted manager up (Ctrl+Up)</source>
        <translation>Flytt den markerte manageren opp (Ctrl+Pil opp)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Move the highlighted manager down (Ctrl+Down)</source>
        <translation>Flytt den markerte manageren ned (Ctrl+Pil ned)</translation>
    </message>
    <message>
        <source>Leave this club out</source>
        <translation>Utelat dette laget</translation>
    </message>
    <message>
        <source>Leave the highlighted manager&apos;s club out of every draw from now on</source>
        <translation>Utelat laget til den markerte manageren fra alle trekninger heretter</translation>
    </message>
    <message>
        <source>Clubs left out…</source>
        <translation>Utelatte lag…</translation>
    </message>
    <message>
        <source>Add a manager</source>
        <extracomment>Undo entry</extracomment>
        <translation>Legg til en manager</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Undo entry: %1 is the manager&apos;s name</extracomment>
        <translation>Fjern %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>Undo entry: %1 is the manager&apos;s name</extracomment>
        <translation>Flytt %1</translation>
    </message>
</context>
<context>
    <name>clubdraw::LeagueSourceBox</name>
    <message>
        <source>Where the clubs come from</source>
        <translation>Hvor lagene hentes fra</translation>
    </message>
    <message>
        <source>The nations ticked in the main window</source>
        <translation>Landene som er krysset av i hovedvinduet</translation>
    </message>
    <message>
        <source>The divisions selected in the division window</source>
        <translation>Divisjonene som er valgt i divisjonsvinduet</translation>
    </message>
</context>
<context>
    <name>clubdraw::LeftOutPanel</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A club and its nation in the lists of clubs left out</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 – not found</source>
        <extracomment>A club left out that the catalogue in use does not hold</extracomment>
        <translation>%1 – finnes ikke</translation>
    </message>
    <message>
        <source>Clubs left out</source>
        <translation>Utelatte lag</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tøm søket</translation>
    </message>
    <message>
        <source>Search the catalogue:</source>
        <translation>Søk i lagfilen:</translation>
    </message>
    <message>
        <source>Clubs of the catalogue</source>
        <translation>Lagene i lagfilen</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Utelat</translation>
    </message>
    <message>
        <source>Leave the highlighted club out</source>
        <translation>Utelat det markerte laget</translation>
    </message>
    <message>
        <source>Left out of every draw:</source>
        <translation>Utelatt fra alle trekninger:</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Ta med igjen</translation>
    </message>
    <message>
        <source>Let the highlighted club be drawn again</source>
        <translation>La det markerte laget kunne trekkes igjen</translation>
    </message>
    <message>
        <source>Read the list again</source>
        <translation>Les listen på nytt</translation>
    </message>
    <message>
        <source>No club can be left out: there is no folder to keep the list in. %1</source>
        <translation>Ingen lag kan utelates: det finnes ingen mappe å ha listen i. %1</translation>
    </message>
    <message>
        <source>The list of clubs left out cannot be read, so no club is left out until it is mended; it stays as it is. %1</source>
        <translation>Listen over utelatte lag kan ikke leses, så ingen lag utelates før den er rettet; den blir stående som den er. %1</translation>
    </message>
    <message>
        <source>Leave out %1</source>
        <extracomment>Undo entry: %1 is a club</extracomment>
        <translation>Utelat %1</translation>
    </message>
    <message>
        <source>Put back %1</source>
        <extracomment>Undo entry: %1 is a club</extracomment>
        <translation>Ta med %1 igjen</translation>
    </message>
</context>
<context>
    <name>clubdraw::LevelRangeBox</name>
    <message>
        <source>any</source>
        <extracomment>A spin&apos;s lowest value: this end of the range of levels is open</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>From level</source>
        <translation>Fra nivå</translation>
    </message>
    <message>
        <source>To level</source>
        <translation>Til nivå</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the two spins: from level [1] to [5]</extracomment>
        <translation>til</translation>
    </message>
</context>
<context>
    <name>clubdraw::MainWindow</name>
    <message>
        <source>Clubdraw for Championship Manager 99/00</source>
        <translation>Clubdraw for Championship Manager 99/00</translation>
    </message>
    <message>
        <source>Clubdraw for CM99/00</source>
        <translation>Clubdraw for CM99/00</translation>
    </message>
    <message>
        <source>Select nation(s)</source>
        <translation>Velg land</translation>
    </message>
    <message>
        <source>Autumn/spring leagues</source>
        <translation>Høst/vår-serier</translation>
    </message>
    <message>
        <source>Spring/autumn leagues</source>
        <translation>Vår/høst-serier</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sør-Amerika</translation>
    </message>
    <message>
        <source>All nations</source>
        <translation>Alle land</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Preset that unticks every nation</extracomment>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Choose database type</source>
        <translation>Velg databasetype</translation>
    </message>
    <message>
        <source>Minimum</source>
        <extracomment>The game&apos;s small database, of the top divisions only</extracomment>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The game&apos;s full database, every club</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Select single divisions</source>
        <translation>Velg enkeltdivisjoner</translation>
    </message>
    <message>
        <source>Find random team</source>
        <translation>Trekk tilfeldig lag</translation>
    </message>
    <message>
        <source>Clear results</source>
        <translation>Tøm resultat</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source> in :</source>
        <extracomment>Before the drawn club&apos;s division line; keep the leading blank</extracomment>
        <translation> i:</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the menu holding the two credit windows</extracomment>
        <translation>Om</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Thanks to...</source>
        <translation>Takk til...</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Title of the menu after &quot;About&quot; that holds what the program adds</extracomment>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>Several managers…</source>
        <translation>Flere managere…</translation>
    </message>
</context>
<context>
    <name>clubdraw::ManagersWindow</name>
    <message>
        <source>Several managers</source>
        <extracomment>Title of the window where several managers draw a club each</extracomment>
        <translation>Flere managere</translation>
    </message>
    <message numerus="yes">
        <source>%n club(s) to draw from, those left out not counted.</source>
        <translation>
            <numerusform>%n lag å trekke fra, de utelatte ikke medregnet.</numerusform>
            <numerusform>%n lag å trekke fra, de utelatte ikke medregnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code is for %n manager(s), so these rows were removed: %1</source>
        <translation>
            <numerusform>Koden gjelder %n manager, så disse radene ble fjernet: %1</numerusform>
            <numerusform>Koden gjelder %n managere, så disse radene ble fjernet: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The draw stands, but is not in the history: %1</source>
        <translation>Trekningen står, men er ikke lagt i historikken: %1</translation>
    </message>
    <message>
        <source>Leave out %1</source>
        <extracomment>Undo entry: %1 is a club</extracomment>
        <translation>Utelat %1</translation>
    </message>
</context>
<context>
    <name>clubdraw::MaskedWordDelegate</name>
    <message>
        <source>%1&apos;s word</source>
        <extracomment>Accessible name of the masked field where a manager types their word</extracomment>
        <translation>Ordet til %1</translation>
    </message>
    <message>
        <source>Typed unseen; shown once the draw has landed</source>
        <translation>Skrives skjult; vises når trekningen er ferdig</translation>
    </message>
</context>
<context>
    <name>clubdraw::ResultPanel</name>
    <message>
        <source>Result</source>
        <extracomment>Accessible name of the area that shows the drawn club</extracomment>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Ditt lag</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisjon</translation>
    </message>
    <message>
        <source>Your team is :</source>
        <extracomment>Before the drawn club&apos;s name</extracomment>
        <translation>Ditt lag er:</translation>
    </message>
</context>
<context>
    <name>clubdraw::SealDialog</name>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopier «%1»</translation>
    </message>
    <message>
        <source>Make a seal</source>
        <extracomment>Title of the window where a manager makes a seal for a fair draw</extracomment>
        <translation>Lag et segl</translation>
    </message>
    <message>
        <source>Post the seal in the chat now, and keep the word to yourself until every manager&apos;s seal is in. Then post the word.</source>
        <translation>Legg ut seglet i chatten nå, og hold ordet for deg selv til alle managernes segl er inne. Legg deretter ut ordet.</translation>
    </message>
    <message>
        <source>Setup code:</source>
        <translation>Oppsettskode:</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <source>Your secret word:</source>
        <translation>Ditt hemmelige ord:</translation>
    </message>
    <message>
        <source>Your seal:</source>
        <translation>Ditt segl:</translation>
    </message>
    <message>
        <source>Make the word and its seal</source>
        <translation>Lag ordet og seglet</translation>
    </message>
    <message>
        <source>The setup code is mistyped: its check does not match.</source>
        <translation>Oppsettskoden er skrevet feil: kontrollsummen stemmer ikke.</translation>
    </message>
    <message>
        <source>Give the manager&apos;s name as the setup has it.</source>
        <translation>Skriv managerens navn slik det står i oppsettet.</translation>
    </message>
    <message>
        <source>Made for %1. The seal fits this setup and this name only.</source>
        <translation>Laget for %1. Seglet passer bare til dette oppsettet og dette navnet.</translation>
    </message>
</context>
<context>
    <name>clubdraw::ThanksWindow</name>
    <message>
        <source>The Qt Project</source>
        <translation>Qt-prosjektet</translation>
    </message>
    <message>
        <source>for the Qt toolkit</source>
        <translation>for verktøysettet Qt</translation>
    </message>
    <message>
        <source>The Debian Project</source>
        <translation>Debian-prosjektet</translation>
    </message>
    <message>
        <source>for the system it is built on</source>
        <translation>for systemet Clubdraw bygger på</translation>
    </message>
    <message>
        <source>Every player who reports a fault</source>
        <translation>Alle spillere som melder feil</translation>
    </message>
    <message>
        <source>for making Clubdraw better</source>
        <translation>for at de gjør Clubdraw bedre</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Takk til</translation>
    </message>
    <message>
        <source>Thanks to :</source>
        <translation>Takk til:</translation>
    </message>
</context>
<context>
    <name>clubdraw::UndoMenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <extracomment>The league window&apos;s menu of undo and redo</extracomment>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Angre «%1»</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Gjør om «%1»</translation>
    </message>
</context>
</TS>
