<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Desktop</name>
    <message>
        <source>Ambivolta</source>
        <translation>Ambivolta</translation>
    </message>
    <message>
        <source>Generatori di tensione in parallelo</source>
        <translation>Parallele Spannungsgeneratoren</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico, risolti con il teorema di Thévenin</source>
        <translation>Zwei reale Spannungsgeneratoren parallel an einer Last, gelöst mit dem Satz von Thévenin</translation>
    </message>
    <message>
        <source>circuito;Thévenin;generatore;tensione;corrente;resistenza;parallelo;</source>
        <translation>Schaltung;Thévenin;Generator;Spannung;Strom;Widerstand;parallel;</translation>
    </message>
    <message>
        <source>Finestra grande</source>
        <translation>Großes Fenster</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico</source>
        <translation>Zwei reale Spannungsgeneratoren parallel an einer Last</translation>
    </message>
    <message>
        <source>Ambivolta è un sussidio didattico per i circuiti in corrente continua. La sua finestra disegna due generatori reali di tensione, ciascuno una forza elettromotrice (E1, E2) dietro una resistenza interna (R1, R2), collegati in parallelo su un resistore di carico R3.</source>
        <translation>Ambivolta ist ein Lehrmittel für Gleichstromkreise. Sein Fenster zeigt zwei reale Spannungsgeneratoren, jeder eine Quellenspannung (E1, E2) hinter einem Innenwiderstand (R1, R2), parallel geschaltet an einem Lastwiderstand R3.</translation>
    </message>
    <message>
        <source>Si cambiano i cinque parametri con i pulsanti “+” e “-” accanto alle loro caselle, oppure scrivendo un numero intero e premendo Invio, e si leggono la tensione sul carico (E3) e le tre correnti di ramo (I1, I2, I3), arrotondate ai centesimi. Un pulsante mostra i sette passi della soluzione con il teorema di Thévenin.</source>
        <translation>Die fünf Parameter ändert man mit den Tasten „+“ und „-“ neben ihren Feldern oder durch Eingabe einer ganzen Zahl und Enter; abzulesen sind die Spannung an der Last (E3) und die drei Zweigströme (I1, I2, I3), auf Hundertstel gerundet. Eine Taste zeigt die sieben Schritte der Lösung mit dem Satz von Thévenin.</translation>
    </message>
    <message>
        <source>Prepara una verifica</source>
        <translation>Test vorbereiten</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Due generatori reali in parallelo su un carico</source>
        <translation>Zwei reale Generatoren parallel an einer Last</translation>
    </message>
    <message>
        <source>    &apos;si sostituisce il circuito dei due Ambivolta con il bipolo equivalente<byte value="xd"/>
    &apos;di cui si calcola la tensione e la resistenza equivalente<byte value="xd"/>
    <byte value="xd"/>
    &apos;la corrente nella maglia dei due generatori é<byte value="xd"/>
    Ie = (E1 - E2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;la tensione sul dipolo equivalente é<byte value="xd"/>
    Ve = E1 - R1 * Ie<byte value="xd"/>
    <byte value="xd"/>
    &apos;la resistenza del dipolo equivalente cortocircuitando i generatori é<byte value="xd"/>
    Re = (R1 * R2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;si riattacco il carico R3 e si calcola:<byte value="xd"/>
    &apos;la corrente I3<byte value="xd"/>
    I3 = Ve / (Re + R3)<byte value="xd"/>
    <byte value="xd"/>
    &apos;la tensione sul carico E3<byte value="xd"/>
    E3 = R3 * I3<byte value="xd"/>
    <byte value="xd"/>
    &apos;le correnti I1 e I2<byte value="xd"/>
    I1 = (E1 - E3) / R1<byte value="xd"/>
    I2 = (E2 - E3) / R2<byte value="xd"/>
</source>
        <translation>    &apos;die Schaltung der zwei Generatoren wird durch den Ersatzzweipol<byte value="xd"/>
    &apos;ersetzt, dessen Spannung und Widerstand berechnet werden<byte value="xd"/>
    <byte value="xd"/>
    &apos;der Strom in der Masche der zwei Generatoren ist<byte value="xd"/>
    Ie = (E1 - E2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;die Spannung des Ersatzzweipols ist<byte value="xd"/>
    Ve = E1 - R1 * Ie<byte value="xd"/>
    <byte value="xd"/>
    &apos;der Ersatzwiderstand bei kurzgeschlossenen Generatoren ist<byte value="xd"/>
    Re = (R1 * R2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;die Last R3 wird wieder angeschlossen, und man berechnet:<byte value="xd"/>
    &apos;den Strom I3<byte value="xd"/>
    I3 = Ve / (Re + R3)<byte value="xd"/>
    <byte value="xd"/>
    &apos;die Spannung an der Last E3<byte value="xd"/>
    E3 = R3 * I3<byte value="xd"/>
    <byte value="xd"/>
    &apos;die Ströme I1 und I2<byte value="xd"/>
    I1 = (E1 - E3) / R1<byte value="xd"/>
    I2 = (E2 - E3) / R2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Forza elettromotrice E1 del primo generatore reale: la casella E1 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Quellenspannung E1 des ersten realen Generators: das Feld E1 und die Tasten, die sie um %p erhöhen und verringern. Das Zeichen + markiert den Pluspol, zum oberen Leiter hin.</translation>
    </message>
    <message>
        <source>Forza elettromotrice E2 del secondo generatore reale: la casella E2 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Quellenspannung E2 des zweiten realen Generators: das Feld E2 und die Tasten, die sie um %p erhöhen und verringern. Das Zeichen + markiert den Pluspol, zum oberen Leiter hin.</translation>
    </message>
    <message>
        <source>Generatore 1</source>
        <translation>Generator 1</translation>
    </message>
    <message>
        <source>Aggiunge %p a E1</source>
        <translation>Erhöht E1 um %p</translation>
    </message>
    <message>
        <source>Toglie %p a E1</source>
        <translation>Verringert E1 um %p</translation>
    </message>
    <message>
        <source>Resistenza interna R1</source>
        <translation>Innenwiderstand R1</translation>
    </message>
    <message>
        <source>Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Innenwiderstand des ersten Generators, in Reihe mit E1: das Feld R1 und die Tasten, die ihn um %p erhöhen und verringern; er sinkt nicht unter %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R1</source>
        <translation>Erhöht R1 um %p</translation>
    </message>
    <message>
        <source>Toglie %p a R1; non scende sotto %f</source>
        <translation>Verringert R1 um %p; nicht unter %f</translation>
    </message>
    <message>
        <source>Corrente I1</source>
        <translation>Strom I1</translation>
    </message>
    <message>
        <source>Corrente del ramo del primo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Strom im Zweig des ersten Generators, positiv in Pfeilrichtung: nach oben, vom Generator zum oberen Leiter.</translation>
    </message>
    <message>
        <source>Generatore 2</source>
        <translation>Generator 2</translation>
    </message>
    <message>
        <source>Aggiunge %p a E2</source>
        <translation>Erhöht E2 um %p</translation>
    </message>
    <message>
        <source>Toglie %p a E2</source>
        <translation>Verringert E2 um %p</translation>
    </message>
    <message>
        <source>Resistenza interna R2</source>
        <translation>Innenwiderstand R2</translation>
    </message>
    <message>
        <source>Resistenza interna del secondo generatore, in serie con E2: la casella R2 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Innenwiderstand des zweiten Generators, in Reihe mit E2: das Feld R2 und die Tasten, die ihn um %p erhöhen und verringern; er sinkt nicht unter %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R2</source>
        <translation>Erhöht R2 um %p</translation>
    </message>
    <message>
        <source>Toglie %p a R2; non scende sotto %f</source>
        <translation>Verringert R2 um %p; nicht unter %f</translation>
    </message>
    <message>
        <source>Corrente I2</source>
        <translation>Strom I2</translation>
    </message>
    <message>
        <source>Corrente del ramo del secondo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Strom im Zweig des zweiten Generators, positiv in Pfeilrichtung: nach oben, vom Generator zum oberen Leiter.</translation>
    </message>
    <message>
        <source>Carico R3</source>
        <translation>Last R3</translation>
    </message>
    <message>
        <source>Resistenza del carico, alimentato dai due generatori in parallelo: la casella R3 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Widerstand der Last, gespeist von den zwei parallelen Generatoren: das Feld R3 und die Tasten, die ihn um %p erhöhen und verringern; er sinkt nicht unter %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R3</source>
        <translation>Erhöht R3 um %p</translation>
    </message>
    <message>
        <source>Toglie %p a R3; non scende sotto %f</source>
        <translation>Verringert R3 um %p; nicht unter %f</translation>
    </message>
    <message>
        <source>Corrente I3</source>
        <translation>Strom I3</translation>
    </message>
    <message>
        <source>Corrente nel carico, positiva nel verso della freccia: verso il basso, dal filo in alto attraverso il carico; uguale alla somma di I1 e I2.</source>
        <translation>Strom in der Last, positiv in Pfeilrichtung: nach unten, vom oberen Leiter durch die Last; gleich der Summe von I1 und I2.</translation>
    </message>
    <message>
        <source>Tensione sul carico E3</source>
        <translation>Spannung an der Last E3</translation>
    </message>
    <message>
        <source>Tensione ai capi del carico: il filo in alto rispetto al filo in basso. Il segno + segna il lato positivo, in alto.</source>
        <translation>Spannung an der Last: der obere Leiter gegenüber dem unteren. Das Zeichen + markiert die positive Seite, oben.</translation>
    </message>
    <message>
        <source>Uando Thévenin in sette passaggi</source>
        <translation>Mit Thévenin in sieben Schritten</translation>
    </message>
    <message>
        <source>Mostra o nasconde i sette passaggi del calcolo</source>
        <translation>Zeigt oder verbirgt die sieben Schritte der Rechnung</translation>
    </message>
    <message>
        <source>Sette passaggi di Thévenin</source>
        <translation>Sieben Schritte nach Thévenin</translation>
    </message>
    <message>
        <source>Il metodo di calcolo, passo per passo</source>
        <translation>Der Rechenweg, Schritt für Schritt</translation>
    </message>
    <message>
        <source>Valore: %1. %2</source>
        <translation>Wert: %1. %2</translation>
    </message>
    <message>
        <source>+ E1, aumenta di %p</source>
        <translation>+ E1, um %p erhöhen</translation>
    </message>
    <message>
        <source>- E1, diminuisci di %p</source>
        <translation>- E1, um %p verringern</translation>
    </message>
    <message>
        <source>+ R1, aumenta di %p</source>
        <translation>+ R1, um %p erhöhen</translation>
    </message>
    <message>
        <source>- R1, diminuisci di %p</source>
        <translation>- R1, um %p verringern</translation>
    </message>
    <message>
        <source>+ E2, aumenta di %p</source>
        <translation>+ E2, um %p erhöhen</translation>
    </message>
    <message>
        <source>- E2, diminuisci di %p</source>
        <translation>- E2, um %p verringern</translation>
    </message>
    <message>
        <source>+ R2, aumenta di %p</source>
        <translation>+ R2, um %p erhöhen</translation>
    </message>
    <message>
        <source>- R2, diminuisci di %p</source>
        <translation>- R2, um %p verringern</translation>
    </message>
    <message>
        <source>+ R3, aumenta di %p</source>
        <translation>+ R3, um %p erhöhen</translation>
    </message>
    <message>
        <source>- R3, diminuisci di %p</source>
        <translation>- R3, um %p verringern</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <source>Nessuna</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Il file %1 non finisce in .pdf (i fogli e le soluzioni) né in .xml (Moodle XML).</source>
        <translation>Die Datei %1 endet weder auf .pdf (die Blätter und die Lösungen) noch auf .xml (Moodle-XML).</translation>
    </message>
    <message>
        <source>Esporta per Moodle…</source>
        <translation>Für Moodle exportieren…</translation>
    </message>
    <message>
        <source>Scrive la verifica in un file Moodle XML: una domanda Cloze per fila</source>
        <translation>Schreibt den Test in eine Moodle-XML-Datei: eine Lückentextfrage (Cloze) je Variante</translation>
    </message>
    <message>
        <source>Esporta per Moodle</source>
        <translation>Für Moodle exportieren</translation>
    </message>
    <message>
        <source>File Moodle XML (*.xml)</source>
        <translation>Moodle-XML-Dateien (*.xml)</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Ambivolta non si avvia: %1</source>
        <translation>Ambivolta startet nicht: %1</translation>
    </message>
    <message>
        <source>Ambivolta ha bisogno di JavaScript.</source>
        <translation>Ambivolta benötigt JavaScript.</translation>
    </message>
</context>
<context>
    <name>Spiegazione</name>
    <message>
        <source>non definito</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 1</source>
        <translation>Quellenspannung von Generator 1</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 2</source>
        <translation>Quellenspannung von Generator 2</translation>
    </message>
    <message>
        <source>tensione sul carico</source>
        <translation>Spannung an der Last</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 1</source>
        <translation>Innenwiderstand von Generator 1</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 2</source>
        <translation>Innenwiderstand von Generator 2</translation>
    </message>
    <message>
        <source>resistenza del carico</source>
        <translation>Widerstand der Last</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 1</source>
        <translation>Strom im Zweig von Generator 1</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 2</source>
        <translation>Strom im Zweig von Generator 2</translation>
    </message>
    <message>
        <source>corrente nel carico</source>
        <translation>Strom in der Last</translation>
    </message>
    <message>
        <source>Valore non arrotondato: %1</source>
        <translation>Ungerundeter Wert: %1</translation>
    </message>
    <message>
        <source>Il valore è oltre ciò che la casella può mostrare (da %1 a %2): la casella mostra &quot;%3&quot;.</source>
        <translation>Der Wert liegt außerhalb dessen, was das Feld zeigen kann (von %1 bis %2): das Feld zeigt „%3“.</translation>
    </message>
</context>
</TS>
