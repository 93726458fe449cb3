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
    <message>
        <source>Ambivolta: i metodi</source>
        <translation>Ambivolta: die Verfahren</translation>
    </message>
    <message>
        <source>Lezione sui metodi di analisi dei circuiti</source>
        <translation>Lektion über Verfahren der Schaltungsanalyse</translation>
    </message>
    <message>
        <source>Ogni metodo del terzo anno su due generatori reali in parallelo: Kirchhoff, sovrapposizione, Millman, Thévenin, Norton, potenze</source>
        <translation>Jedes Verfahren des dritten Jahres an zwei realen Generatoren in Parallelschaltung: Kirchhoff, Überlagerung, Millman, Thévenin, Norton, Leistung</translation>
    </message>
    <message>
        <source>circuito;Kirchhoff;sovrapposizione;Millman;Thévenin;Norton;potenza;dispensa;</source>
        <translation>Schaltung;Kirchhoff;Überlagerung;Millman;Thévenin;Norton;Leistung;Handout;</translation>
    </message>
</context>
<context>
    <name>Esercizio</name>
    <message>
        <source>Il calcolo di questo passaggio è giusto, ma parte da un tuo risultato sbagliato di un passaggio precedente: correggi prima quello.</source>
        <translation>Dieser Schritt ist richtig gerechnet, geht aber von einem deiner falschen Ergebnisse aus einem früheren Schritt aus: Verbessere zuerst dieses.</translation>
    </message>
    <message>
        <source>Il valore è giusto ma il segno no: una corrente che scorre nel verso della sua freccia è positiva, una che scorre contro la freccia è negativa.</source>
        <translation>Der Betrag stimmt, das Vorzeichen nicht: Ein Strom in Richtung seines Pfeils ist positiv, einer gegen seinen Pfeil negativ.</translation>
    </message>
    <message>
        <source>Hai troncato invece di arrotondare: al centesimo si arrotonda, e quando la terza cifra decimale è 5 o più la seconda sale di uno.</source>
        <translation>Du hast abgeschnitten statt gerundet: Auf Hundertstel wird gerundet, und ist die dritte Nachkommastelle 5 oder mehr, steigt die zweite um eins.</translation>
    </message>
    <message>
        <source>I3 non si divide a metà fra i due rami: I1 e I2 sono uguali solo se i due generatori sono uguali. Ogni ramo ha la sua formula, con E3.</source>
        <translation>I3 teilt sich nicht zur Hälfte auf die zwei Zweige auf: I1 und I2 sind nur bei gleichen Generatoren gleich. Jeder Zweig hat seine eigene Formel, mit E3.</translation>
    </message>
    <message>
        <source>Hai scambiato E1 ed E2: il segno di Ie è il contrario. Ie = (E1 - E2) / (R1 + R2), con E1 per prima, come la freccia di Ie.</source>
        <translation>Du hast E1 und E2 vertauscht, daher ist das Vorzeichen von Ie umgekehrt. Ie = (E1 - E2) / (R1 + R2), E1 zuerst, wie der Pfeil von Ie.</translation>
    </message>
    <message>
        <source>Nella maglia dei due generatori E1 ed E2 si oppongono: si sottraggono, non si sommano. Ie = (E1 - E2) / (R1 + R2).</source>
        <translation>In der Masche der zwei Generatoren wirken E1 und E2 gegeneinander: Sie werden subtrahiert, nicht addiert. Ie = (E1 - E2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>La caduta di tensione su R1 si sottrae da E1: Ve = E1 - R1 * Ie, non E1 + R1 * Ie.</source>
        <translation>Der Spannungsabfall an R1 wird von E1 abgezogen: Ve = E1 - R1 * Ie, nicht E1 + R1 * Ie.</translation>
    </message>
    <message>
        <source>Con E1 va la sua resistenza R1: Ve = E1 - R1 * Ie (oppure, dal lato di E2, Ve = E2 + R2 * Ie).</source>
        <translation>Zu E1 gehört sein eigener Widerstand R1: Ve = E1 - R1 * Ie (oder, von der Seite von E2, Ve = E2 + R2 * Ie).</translation>
    </message>
    <message>
        <source>Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: Re = (R1 * R2) / (R1 + R2), non R1 + R2.</source>
        <translation>Mit kurzgeschlossenen Generatoren liegen R1 und R2 parallel, nicht in Reihe: Re = (R1 * R2) / (R1 + R2), nicht R1 + R2.</translation>
    </message>
    <message>
        <source>1/R1 + 1/R2 è 1/Re: manca l&apos;ultimo passo, il reciproco. Re = (R1 * R2) / (R1 + R2).</source>
        <translation>1/R1 + 1/R2 ist 1/Re: Es fehlt der letzte Schritt, der Kehrwert. Re = (R1 * R2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>Manca Re: il carico R3 è in serie con la resistenza del generatore equivalente, I3 = Ve / (Re + R3), non Ve / R3.</source>
        <translation>Re fehlt: Die Last R3 liegt in Reihe mit dem Widerstand des Ersatzgenerators, I3 = Ve / (Re + R3), nicht Ve / R3.</translation>
    </message>
    <message>
        <source>E3 non è Ve: Ve è la tensione a vuoto, senza il carico. Con il carico attaccato E3 = R3 * I3, meno di Ve per la caduta su Re.</source>
        <translation>E3 ist nicht Ve: Ve ist die Leerlaufspannung, ohne Last. Mit angeschlossener Last ist E3 = R3 * I3, um den Abfall an Re kleiner als Ve.</translation>
    </message>
    <message>
        <source>Manca E3: la corrente del ramo 1 viene dalla differenza fra E1 e la tensione sul carico, I1 = (E1 - E3) / R1, non E1 / R1.</source>
        <translation>E3 fehlt: Der Strom von Zweig 1 kommt aus der Differenz von E1 und der Spannung an der Last, I1 = (E1 - E3) / R1, nicht E1 / R1.</translation>
    </message>
    <message>
        <source>Manca E3: la corrente del ramo 2 viene dalla differenza fra E2 e la tensione sul carico, I2 = (E2 - E3) / R2, non E2 / R2.</source>
        <translation>E3 fehlt: Der Strom von Zweig 2 kommt aus der Differenz von E2 und der Spannung an der Last, I2 = (E2 - E3) / R2, nicht E2 / R2.</translation>
    </message>
    <message>
        <source>Esercizio: due generatori reali in parallelo</source>
        <translation>Übung: zwei reale Generatoren parallel</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Nuovo esercizio</source>
        <translation>Neue Übung</translation>
    </message>
    <message>
        <source>Un altro circuito, con un altro seme</source>
        <translation>Eine andere Schaltung, mit einem anderen Startwert</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il teorema di Thévenin calcola i sette risultati, nell&apos;ordine, arrotondati al centesimo, poi premi &quot;Controlla&quot;. Il punto e la virgola vanno bene tutti e due.</source>
        <translation>In der Schaltung des Schaltbilds sind E1 und E2 (in V), R1, R2 und R3 (in Ω) gegeben. Berechne mit dem Satz von Thévenin die sieben Ergebnisse der Reihe nach, auf Hundertstel gerundet, und drücke dann „Prüfen“. Punkt und Komma gehen beide.</translation>
    </message>
    <message>
        <source>Quali correnti scorrono contro la loro freccia?</source>
        <translation>Welche Ströme fließen gegen ihren Pfeil?</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Questa pagina ha bisogno di JavaScript.</source>
        <translation>Diese Seite braucht JavaScript.</translation>
    </message>
    <message>
        <source>Ie, la corrente nella maglia dei due generatori</source>
        <translation>Ie, der Strom in der Masche der zwei Generatoren</translation>
    </message>
    <message>
        <source>Ve, la tensione del generatore equivalente</source>
        <translation>Ve, die Spannung des Ersatzgenerators</translation>
    </message>
    <message>
        <source>Re, la resistenza del generatore equivalente, con i generatori cortocircuitati</source>
        <translation>Re, der Widerstand des Ersatzgenerators, mit kurzgeschlossenen Generatoren</translation>
    </message>
    <message>
        <source>I3, la corrente nel carico</source>
        <translation>I3, der Strom in der Last</translation>
    </message>
    <message>
        <source>E3, la tensione sul carico</source>
        <translation>E3, die Spannung an der Last</translation>
    </message>
    <message>
        <source>I1, la corrente del generatore 1</source>
        <translation>I1, der Strom von Generator 1</translation>
    </message>
    <message>
        <source>I2, la corrente del generatore 2</source>
        <translation>I2, der Strom von Generator 2</translation>
    </message>
    <message>
        <source>Giusto.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Sbagliato.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>Non si legge come un numero: scrivi solo il numero, senza unità, per esempio %1. Questa casella non è stata controllata.</source>
        <translation>Das lässt sich nicht als Zahl lesen: Schreib nur die Zahl, ohne Einheit, zum Beispiel %1. Dieses Feld wurde nicht geprüft.</translation>
    </message>
    <message>
        <source>Errore tipico: %1</source>
        <translation>Ein typischer Fehler: %1</translation>
    </message>
    <message>
        <source>Il passaggio svolto:</source>
        <translation>Der Schritt gerechnet:</translation>
    </message>
    <message>
        <source>%1 su %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Sbagliato: tutte le correnti scorrono nel verso della loro freccia.</source>
        <translation>Falsch: Alle Ströme fließen in Richtung ihres Pfeils.</translation>
    </message>
    <message>
        <source>Sbagliato: contro la freccia scorre %1.</source>
        <translation>Falsch: %1 fließt gegen seinen Pfeil.</translation>
    </message>
    <message>
        <source>Il seme nell&apos;indirizzo, &quot;%1&quot;, non è un numero intero: premi &quot;Nuovo esercizio&quot; per un altro circuito.</source>
        <translation>Der Startwert in der Adresse, „%1“, ist keine ganze Zahl: Drücke „Neue Übung“ für eine andere Schaltung.</translation>
    </message>
    <message>
        <source>La pagina non si avvia: %1</source>
        <translation>Die Seite startet nicht: %1</translation>
    </message>
    <message>
        <source>Un circuito nuovo ogni volta, due generatori reali in parallelo su un carico: risolvilo con il teorema di Thévenin e controlla ogni passaggio.</source>
        <translation>Jedes Mal eine neue Schaltung, zwei reale Generatoren parallel an einer Last: Löse sie mit dem Satz von Thévenin und prüfe jeden Schritt.</translation>
    </message>
    <message>
        <source>Cambia il segno di %1</source>
        <translation>Vorzeichen von %1 umkehren</translation>
    </message>
    <message>
        <source>Ve non è la media di E1 ed E2: lo sarebbe solo con R1 = R2. Ve = E1 - R1 * Ie, la tensione di E1 meno la caduta su R1.</source>
        <translation>Ve ist nicht der Mittelwert von E1 und E2: Das wäre es nur bei R1 = R2. Ve = E1 - R1 * Ie, die Spannung von E1 weniger dem Abfall an R1.</translation>
    </message>
    <message>
        <source>Nel denominatore va Re, R1 e R2 in parallelo, non R1 + R2: I3 = Ve / (Re + R3) con Re = (R1 * R2) / (R1 + R2).</source>
        <translation>In den Nenner gehört Re, R1 und R2 parallel, nicht R1 + R2: I3 = Ve / (Re + R3) mit Re = (R1 * R2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>R2 è comune alle due maglie, e le due correnti la percorrono in versi opposti: il suo termine ha il segno meno, (R1 + R2) * Ia - R2 * Ib = E1 - E2 e -R2 * Ia + (R2 + R3) * Ib = E2.</source>
        <translation>R2 gehört zu beiden Maschen, und die beiden Ströme durchfließen ihn in entgegengesetzter Richtung: sein Glied hat das Minuszeichen, (R1 + R2) * Ia - R2 * Ib = E1 - E2 und -R2 * Ia + (R2 + R3) * Ib = E2.</translation>
    </message>
    <message>
        <source>Con un generatore solo, l&apos;altro va sostituito da un cortocircuito: lasciandolo al suo posto si trova la corrente dei due generatori insieme, non l&apos;effetto parziale.</source>
        <translation>Mit nur einem Generator wird der andere durch einen Kurzschluss ersetzt: bleibt er an seinem Platz, erhält man den Strom beider Generatoren zusammen, nicht die Teilwirkung.</translation>
    </message>
    <message>
        <source>Con l&apos;altro generatore in cortocircuito, la sua resistenza e R3 sono in parallelo, non in serie: nel denominatore va R2∥R3 (o R1∥R3), il prodotto diviso la somma.</source>
        <translation>Ist der andere Generator kurzgeschlossen, liegen sein Widerstand und R3 parallel, nicht in Reihe: in den Nenner gehört R2∥R3 (oder R1∥R3), das Produkt durch die Summe.</translation>
    </message>
    <message>
        <source>Nella somma ogni effetto parziale va con il suo segno: una corrente parziale contro la freccia è negativa e si sottrae.</source>
        <translation>In der Summe behält jede Teilwirkung ihr Vorzeichen: ein Teilstrom gegen den Pfeil ist negativ und wird abgezogen.</translation>
    </message>
    <message>
        <source>Questo generatore assorbe potenza: la sua corrente scorre contro la freccia, quindi E * I è negativa, come per un carico.</source>
        <translation>Dieser Generator nimmt Leistung auf: sein Strom fließt gegen den Pfeil, also ist E * I negativ, wie bei einem Verbraucher.</translation>
    </message>
    <message>
        <source>Il massimo trasferimento si ha con R3 uguale alla resistenza del generatore equivalente, Re = (R1 * R2) / (R1 + R2), non R1 + R2.</source>
        <translation>Die größte Leistungsübertragung ergibt sich, wenn R3 gleich dem Widerstand des Ersatzgenerators ist, Re = (R1 * R2) / (R1 + R2), nicht R1 + R2.</translation>
    </message>
    <message>
        <source>Nel denominatore vanno le conduttanze di tutti i rami, anche 1/R3 del carico: senza, si trova la tensione a vuoto Ve, non E3.</source>
        <translation>In den Nenner gehören die Leitwerte aller Zweige, auch 1/R3 des Verbrauchers: ohne ihn erhält man die Leerlaufspannung Ve, nicht E3.</translation>
    </message>
    <message>
        <source>Ogni generatore porta E / R, la sua corrente di cortocircuito, non E * R: E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3).</source>
        <translation>Jeder Generator bringt E / R ein, seinen Kurzschlussstrom, nicht E * R: E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3).</translation>
    </message>
    <message>
        <source>(E1 - E2) / (R1 + R2) è Ie, la corrente nella maglia dei due generatori. La corrente di Norton è quella di cortocircuito dei morsetti: In = E1 / R1 + E2 / R2.</source>
        <translation>(E1 - E2) / (R1 + R2) ist Ie, der Strom in der Masche der beiden Generatoren. Der Norton-Strom ist der Kurzschlussstrom der Klemmen: In = E1 / R1 + E2 / R2.</translation>
    </message>
    <message>
        <source>Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: Rn = (R1 * R2) / (R1 + R2), come Re.</source>
        <translation>Bei kurzgeschlossenen Generatoren liegen R1 und R2 parallel, nicht in Reihe: Rn = (R1 * R2) / (R1 + R2), wie Re.</translation>
    </message>
    <message>
        <source>Il partitore di corrente è capovolto: al carico va la parte di In data dalla resistenza dell&apos;altro ramo, I3 = In * Rn / (Rn + R3), non In * R3 / (Rn + R3).</source>
        <translation>Der Stromteiler ist umgedreht: der Verbraucher erhält den Teil von In, den der Widerstand des anderen Zweigs bestimmt, I3 = In * Rn / (Rn + R3), nicht In * R3 / (Rn + R3).</translation>
    </message>
    <message>
        <source>Un generatore che assorbe potenza non la eroga: il rendimento è la potenza sul carico divisa per quella dei soli generatori che la erogano.</source>
        <translation>Ein Generator, der Leistung aufnimmt, gibt keine ab: der Wirkungsgrad ist die Leistung am Verbraucher durch die Leistung nur der Generatoren, die sie abgeben.</translation>
    </message>
    <message>
        <source>Un rendimento non supera mai il 100 %: la potenza sul carico è una parte di quella erogata. η = PR3 / Pe, non il contrario.</source>
        <translation>Ein Wirkungsgrad ist nie größer als 100 %: die Leistung am Verbraucher ist ein Teil der abgegebenen. η = PR3 / Pe, nicht umgekehrt.</translation>
    </message>
    <message>
        <source>Metodo</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Lo stesso circuito nella lezione, con tutti i metodi</source>
        <translation>Dieselbe Schaltung in der Lektion, mit allen Verfahren</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il metodo «%1» calcola i risultati, nell&apos;ordine, arrotondati al centesimo, poi premi &quot;Controlla&quot;. Il punto e la virgola vanno bene tutti e due.</source>
        <translation>In der Schaltung des Schaltbilds sind E1 und E2 (in V), R1, R2 und R3 (in Ω) gegeben. Berechne mit dem Verfahren „%1“ die Ergebnisse der Reihe nach, auf Hundertstel gerundet, und drücke dann „Prüfen“. Punkt und Komma gehen beide.</translation>
    </message>
    <message>
        <source>Sbagliato: nessun generatore assorbe potenza.</source>
        <translation>Falsch: kein Generator nimmt Leistung auf.</translation>
    </message>
    <message>
        <source>Sbagliato: assorbe potenza %1.</source>
        <translation>Falsch: %1 nimmt Leistung auf.</translation>
    </message>
    <message>
        <source>Il metodo nell&apos;indirizzo, &quot;%1&quot;, non c&apos;è: ecco il teorema di Thévenin. Gli altri sono nell&apos;elenco &quot;Metodo&quot;.</source>
        <translation>Das Verfahren in der Adresse, „%1“, gibt es nicht: hier ist der Satz von Thévenin. Die anderen stehen in der Liste „Verfahren“.</translation>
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
        <source>Resistenza interna R1</source>
        <translation>Innenwiderstand R1</translation>
    </message>
    <message>
        <source>Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Innenwiderstand des ersten Generators, in Reihe mit E1: das Feld R1 und die Tasten, die ihn um %p erhöhen und verringern; er sinkt nicht unter %f.</translation>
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
        <source>Resistenza interna R2</source>
        <translation>Innenwiderstand R2</translation>
    </message>
    <message>
        <source>Resistenza interna del secondo generatore, in serie con E2: la casella R2 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Innenwiderstand des zweiten Generators, in Reihe mit E2: das Feld R2 und die Tasten, die ihn um %p erhöhen und verringern; er sinkt nicht unter %f.</translation>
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
    <message>
        <source>Non scende sotto %f</source>
        <translation>Nicht unter %f</translation>
    </message>
</context>
<context>
    <name>Lezione</name>
    <message>
        <source>Due generatori in parallelo su un carico: tutti i metodi</source>
        <translation>Zwei parallele Generatoren an einer Last: alle Verfahren</translation>
    </message>
    <message>
        <source>Lo stesso circuito risolto con le leggi di Kirchhoff, la sovrapposizione degli effetti, il teorema di Millman, Thévenin e Norton, con il bilancio delle potenze e il massimo trasferimento, sui valori che scegli.</source>
        <translation>Dieselbe Schaltung gelöst mit den Kirchhoffschen Regeln, dem Überlagerungssatz, dem Satz von Millman, Thévenin und Norton, mit der Leistungsbilanz und der maximalen Leistungsübertragung, für die Werte, die du wählst.</translation>
    </message>
    <message>
        <source>Il circuito</source>
        <translation>Die Schaltung</translation>
    </message>
    <message>
        <source>Scrivi i cinque valori o cambiali con + e −: ogni metodo si rifà subito.</source>
        <translation>Gib die fünf Werte ein oder ändere sie mit + und −: Jedes Verfahren wird sofort neu gerechnet.</translation>
    </message>
    <message>
        <source>Stampa la dispensa</source>
        <translation>Handout drucken</translation>
    </message>
    <message>
        <source>Questa pagina ha bisogno di JavaScript.</source>
        <translation>Diese Seite braucht JavaScript.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo chiede il circuito &quot;%1&quot;. %2 Qui sotto i valori di partenza.</source>
        <translation>Die Adresse verlangt die Schaltung &quot;%1&quot;. %2 Unten stehen die Startwerte.</translation>
    </message>
    <message>
        <source>La pagina non si avvia: %1</source>
        <translation>Die Seite startet nicht: %1</translation>
    </message>
</context>
<context>
    <name>Metodi</name>
    <message>
        <source>Al nodo superiore la corrente che entra è uguale a quella che esce: I1 + I2 = I3. Ogni corrente si scrive con la tensione E3:</source>
        <translation>Am oberen Knoten ist der zufließende Strom gleich dem abfließenden: I1 + I2 = I3. Jeder Strom wird durch die Spannung E3 ausgedrückt:</translation>
    </message>
    <message>
        <source>Risolta per E3, e poi le correnti:</source>
        <translation>Nach E3 aufgelöst, dann die Ströme:</translation>
    </message>
    <message>
        <source>Due correnti di maglia, tutte e due in senso orario: Ia nella maglia di E1, R1, R2 ed E2; Ib nella maglia di E2, R2 e R3. Allora I1 = Ia, I2 = Ib - Ia, I3 = Ib. Le equazioni delle due maglie:</source>
        <translation>Zwei Maschenströme, beide im Uhrzeigersinn: Ia in der Masche aus E1, R1, R2 und E2; Ib in der Masche aus E2, R2 und R3. Dann ist I1 = Ia, I2 = Ib - Ia, I3 = Ib. Die Gleichungen der beiden Maschen:</translation>
    </message>
    <message>
        <source>Con la regola di Cramer:</source>
        <translation>Mit der cramerschen Regel:</translation>
    </message>
    <message>
        <source>Le correnti dei rami, con i loro segni:</source>
        <translation>Die Zweigströme, mit ihren Vorzeichen:</translation>
    </message>
    <message>
        <source>Ogni generatore agisce da solo, l&apos;altro sostituito da un cortocircuito. Le correnti parziali sono prese lungo le frecce di I1, I2 e I3: una corrente negativa scorre contro la sua freccia.</source>
        <translation>Jeder Generator wirkt allein, der andere durch einen Kurzschluss ersetzt. Die Teilströme werden in Richtung der Pfeile von I1, I2 und I3 gezählt: ein negativer Strom fließt gegen seinen Pfeil.</translation>
    </message>
    <message>
        <source>E1 da solo, E2 in cortocircuito:</source>
        <translation>E1 allein, E2 kurzgeschlossen:</translation>
    </message>
    <message>
        <source>E2 da solo, E1 in cortocircuito:</source>
        <translation>E2 allein, E1 kurzgeschlossen:</translation>
    </message>
    <message>
        <source>Le somme, ogni termine con il suo segno:</source>
        <translation>Die Summen, jeder Term mit seinem Vorzeichen:</translation>
    </message>
    <message>
        <source>Per generatori in parallelo la tensione comune è la somma delle correnti di cortocircuito dei generatori divisa per la somma delle conduttanze dei rami:</source>
        <translation>Bei parallelen Generatoren ist die gemeinsame Spannung die Summe der Kurzschlussströme der Generatoren geteilt durch die Summe der Leitwerte der Zweige:</translation>
    </message>
    <message>
        <source>I sette passaggi della finestra:</source>
        <translation>Die sieben Schritte des Fensters:</translation>
    </message>
    <message>
        <source>Il generatore equivalente: Ve in serie con Re, che alimenta il carico R3.</source>
        <translation>Der Ersatzgenerator: Ve in Reihe mit Re, der die Last R3 speist.</translation>
    </message>
    <message>
        <source>La sua caratteristica esterna V = Ve - Re · I e la retta di carico V = R3 · I si incontrano nel punto di lavoro (I3, E3):</source>
        <translation>Seine Kennlinie V = Ve - Re · I und die Lastgerade V = R3 · I schneiden sich im Arbeitspunkt (I3, E3):</translation>
    </message>
    <message>
        <source>In è la corrente di cortocircuito dei due generatori; Rn è la resistenza vista dal carico con i generatori cortocircuitati, Rn = Re:</source>
        <translation>In ist der Kurzschlussstrom der beiden Generatoren; Rn ist der Widerstand, den die Last bei kurzgeschlossenen Generatoren sieht, Rn = Re:</translation>
    </message>
    <message>
        <source>Il generatore equivalente: In in parallelo con Rn, che alimenta il carico R3.</source>
        <translation>Der Ersatzgenerator: In parallel zu Rn, der die Last R3 speist.</translation>
    </message>
    <message>
        <source>%1 assorbe potenza: la sua corrente %2 scorre contro la sua freccia, e il generatore si carica come un carico.</source>
        <translation>%1 nimmt Leistung auf: sein Strom %2 fließt gegen seinen Pfeil, und der Generator wird wie eine Last geladen.</translation>
    </message>
    <message>
        <source>%1 eroga potenza.</source>
        <translation>%1 gibt Leistung ab.</translation>
    </message>
    <message>
        <source>%1 non eroga né assorbe potenza.</source>
        <translation>%1 gibt weder Leistung ab noch nimmt er welche auf.</translation>
    </message>
    <message>
        <source>Con la convenzione dei generatori la potenza di un generatore è positiva quando la eroga, negativa quando la assorbe.</source>
        <translation>Im Erzeugerzählpfeilsystem ist die Leistung eines Generators positiv, wenn er sie abgibt, und negativ, wenn er sie aufnimmt.</translation>
    </message>
    <message>
        <source>La potenza erogata Pe è quella dei generatori che la erogano; la potenza assorbita Pa è quella delle resistenze e dei generatori che la assorbono:</source>
        <translation>Die abgegebene Leistung Pe ist die der Generatoren, die sie abgeben; die aufgenommene Leistung Pa ist die der Widerstände und der Generatoren, die sie aufnehmen:</translation>
    </message>
    <message>
        <source>Il bilancio: la potenza erogata meno quella assorbita è zero.</source>
        <translation>Die Bilanz: abgegebene minus aufgenommene Leistung ist null.</translation>
    </message>
    <message>
        <source>Il rendimento è la potenza sul carico divisa per la potenza erogata:</source>
        <translation>Der Wirkungsgrad ist die Leistung der Last geteilt durch die abgegebene Leistung:</translation>
    </message>
    <message>
        <source>Il carico riceve la potenza massima quando la sua resistenza è uguale a quella del generatore equivalente, R3 = Re:</source>
        <translation>Die Last erhält die größte Leistung, wenn ihr Widerstand gleich dem des Ersatzgenerators ist, R3 = Re:</translation>
    </message>
    <message>
        <source>Il massimo si ha per R3 = Re = %1 Ω; ora R3 = %2 Ω e P3 = %3 W.</source>
        <translation>Das Maximum liegt bei R3 = Re = %1 Ω; jetzt ist R3 = %2 Ω und P3 = %3 W.</translation>
    </message>
    <message>
        <source>Kirchhoff: il metodo dei nodi</source>
        <translation>Kirchhoff: das Knotenpotentialverfahren</translation>
    </message>
    <message>
        <source>Kirchhoff: il metodo delle maglie</source>
        <translation>Kirchhoff: das Maschenstromverfahren</translation>
    </message>
    <message>
        <source>Sovrapposizione degli effetti</source>
        <translation>Überlagerungssatz</translation>
    </message>
    <message>
        <source>Teorema di Millman</source>
        <translation>Satz von Millman</translation>
    </message>
    <message>
        <source>Teorema di Thévenin</source>
        <translation>Satz von Thévenin</translation>
    </message>
    <message>
        <source>Teorema di Norton</source>
        <translation>Satz von Norton</translation>
    </message>
    <message>
        <source>Bilancio delle potenze e massimo trasferimento</source>
        <translation>Leistungsbilanz und Leistungsanpassung</translation>
    </message>
    <message>
        <source>Due generatori in parallelo su un carico: tutti i metodi</source>
        <translation>Zwei parallele Generatoren an einer Last: alle Verfahren</translation>
    </message>
    <message>
        <source>E1 in cortocircuito</source>
        <translation>E1 kurzgeschlossen</translation>
    </message>
    <message>
        <source>E2 in cortocircuito</source>
        <translation>E2 kurzgeschlossen</translation>
    </message>
    <message>
        <source>Circuito con E1 solo, E2 in cortocircuito</source>
        <translation>Schaltung mit E1 allein, E2 kurzgeschlossen</translation>
    </message>
    <message>
        <source>Circuito con E2 solo, E1 in cortocircuito</source>
        <translation>Schaltung mit E2 allein, E1 kurzgeschlossen</translation>
    </message>
    <message>
        <source>Generatore equivalente di Thévenin sul carico R3</source>
        <translation>Thévenin-Ersatzgenerator an der Last R3</translation>
    </message>
    <message>
        <source>Generatore equivalente di Norton sul carico R3</source>
        <translation>Norton-Ersatzgenerator an der Last R3</translation>
    </message>
    <message>
        <source>Potenza sul carico P3 in funzione di R3</source>
        <translation>Leistung der Last P3 in Abhängigkeit von R3</translation>
    </message>
    <message>
        <source>Il massimo, P3max = %1 W, si ha per R3 = Re = %2 Ω. Ora R3 = %3 Ω e P3 = %4 W.</source>
        <translation>Das Maximum, P3max = %1 W, liegt bei R3 = Re = %2 Ω. Jetzt ist R3 = %3 Ω und P3 = %4 W.</translation>
    </message>
    <message>
        <source>massimo: P3max = %1 W a R3 = Re = %2 Ω</source>
        <translation>Maximum: P3max = %1 W bei R3 = Re = %2 Ω</translation>
    </message>
    <message>
        <source>ora: R3 = %1 Ω, P3 = %2 W</source>
        <translation>jetzt: R3 = %1 Ω, P3 = %2 W</translation>
    </message>
    <message>
        <source>Caratteristica del generatore equivalente e retta di carico</source>
        <translation>Kennlinie des Ersatzgenerators und Lastgerade</translation>
    </message>
    <message>
        <source>La caratteristica V = Ve - Re · I va da V = Ve = %1 V a vuoto a I = Ve / Re = %2 A in cortocircuito. La retta di carico V = R3 · I la incontra nel punto di lavoro I3 = %3 A ed E3 = %4 V.</source>
        <translation>Die Kennlinie V = Ve - Re · I reicht von V = Ve = %1 V im Leerlauf bis I = Ve / Re = %2 A im Kurzschluss. Die Lastgerade V = R3 · I schneidet sie im Arbeitspunkt I3 = %3 A und E3 = %4 V.</translation>
    </message>
    <message>
        <source>punto di lavoro: I3 = %1 A; E3 = %2 V</source>
        <translation>Arbeitspunkt: I3 = %1 A; E3 = %2 V</translation>
    </message>
    <message>
        <source>Il circuito, con le correnti dei rami</source>
        <translation>Die Schaltung, mit den Zweigströmen</translation>
    </message>
    <message>
        <source>Il circuito, con le correnti di maglia in senso orario</source>
        <translation>Die Schaltung, mit den Maschenströmen im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Uso: ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua L] [-o FILE.pdf]
Mostra ogni metodo del terzo anno su due generatori reali in parallelo su un
carico: Kirchhoff (nodi e maglie), sovrapposizione degli effetti, Millman,
Thévenin, Norton, il bilancio delle potenze e il massimo trasferimento.
Senza -o apre la finestra.

  --valori E1:E2:R1:R2:R3
                    il circuito (se manca: 100:100:2:2:20); la virgola o il
                    punto per i decimali
  --lingua L        la lingua della dispensa e della finestra: %1
                    (se manca: quella del programma)
  -o FILE.pdf       scrive la dispensa, ogni metodo svolto, in un PDF
  -h, --help        questo aiuto

Esempio: ambivolta-metodi --valori 24:12:2:4,5:10 -o lezione.pdf
</source>
        <translation>Aufruf: ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua L] [-o DATEI.pdf]
Zeigt jedes Verfahren des dritten Jahres an zwei realen Generatoren in
Parallelschaltung an einer Last: Kirchhoff (Knoten und Maschen),
Überlagerung, Millman, Thévenin, Norton, die Leistungsbilanz und die
maximale Leistungsübertragung.
Ohne -o öffnet sich das Fenster.

  --valori E1:E2:R1:R2:R3
                    die Schaltung (sonst: 100:100:2:2:20); Komma oder Punkt
                    für die Dezimalstellen
  --lingua L        die Sprache des Handouts und des Fensters: %1
                    (sonst: die des Programms)
  -o DATEI.pdf      schreibt das Handout, jedes Verfahren ausgearbeitet,
                    in eine PDF-Datei
  -h, --help        diese Hilfe

Beispiel: ambivolta-metodi --valori 24:12:2:4,5:10 -o lektion.pdf
</translation>
    </message>
    <message>
        <source>La dispensa si scrive in PDF: il nome del file deve finire in .pdf (%1).</source>
        <translation>Das Handout wird als PDF geschrieben: der Dateiname muss auf .pdf enden (%1).</translation>
    </message>
    <message>
        <source>Ambivolta: i metodi</source>
        <translation>Ambivolta: die Verfahren</translation>
    </message>
    <message>
        <source>Ogni metodo del terzo anno su due generatori reali in parallelo su un carico, con i numeri del circuito</source>
        <translation>Jedes Verfahren des dritten Jahres an zwei realen Generatoren in Parallelschaltung an einer Last, mit den Zahlen der Schaltung</translation>
    </message>
    <message>
        <source>Mostra la dispensa, ogni metodo svolto, come sarà stampata</source>
        <translation>Zeigt das Handout, jedes Verfahren ausgearbeitet, so wie es gedruckt wird</translation>
    </message>
    <message>
        <source>Scrive la dispensa, ogni metodo svolto, in un file PDF</source>
        <translation>Schreibt das Handout, jedes Verfahren ausgearbeitet, in eine PDF-Datei</translation>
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
        <translation>Schreibt den Test in eine Moodle-XML-Datei: eine Lückentextfrage (Cloze) je Gruppe</translation>
    </message>
    <message>
        <source>Esporta per Moodle</source>
        <translation>Für Moodle exportieren</translation>
    </message>
    <message>
        <source>File Moodle XML (*.xml)</source>
        <translation>Moodle-XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Scarica per Moodle</source>
        <translation>Für Moodle herunterladen</translation>
    </message>
    <message>
        <source>Scarica la verifica in un file Moodle XML: una domanda Cloze per fila</source>
        <translation>Lädt den Test als Moodle-XML-Datei herunter: eine Lückentextfrage (Cloze) je Gruppe</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>Keiner</translation>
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
<context>
    <name>Verifica</name>
    <message>
        <source>Verifica: due generatori reali in parallelo</source>
        <translation>Test: zwei reale Generatoren in Parallelschaltung</translation>
    </message>
    <message>
        <source>Italiano</source>
        <extracomment>The name of this catalogue&apos;s language, written in that language: English, Deutsch.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Il seme deve essere un numero intero da 0 a 18446744073709551615.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>I valori di una fila devono essere cinque numeri separati da due punti, E1:E2:R1:R2:R3 (per esempio 24:12:2:4,5:10).</source>
        <translation>Die Werte einer Gruppe müssen fünf durch Doppelpunkte getrennte Zahlen sein, E1:E2:R1:R2:R3 (zum Beispiel 24:12:2:4,5:10).</translation>
    </message>
    <message>
        <source>Il numero di file deve essere un numero intero da 1 a 26.</source>
        <translation>Die Anzahl der Gruppen muss eine ganze Zahl von 1 bis 26 sein.</translation>
    </message>
    <message>
        <source>%1 deve essere un numero (per esempio 12 o 2,5).</source>
        <translation>%1 muss eine Zahl sein (zum Beispiel 12 oder 2,5).</translation>
    </message>
    <message>
        <source>Non si trovano abbastanza circuiti diversi per tante file: provare un altro seme.</source>
        <translation>Für so viele Gruppen gibt es nicht genug verschiedene Schaltungen: einen anderen Startwert versuchen.</translation>
    </message>
    <message>
        <source>Ci sono valori per più file di quante ne ha la verifica.</source>
        <translation>Es gibt Werte für mehr Gruppen, als der Test hat.</translation>
    </message>
    <message>
        <source>la resistenza %1 deve essere almeno %2 Ω.</source>
        <translation>der Widerstand %1 muss mindestens %2 Ω betragen.</translation>
    </message>
    <message>
        <source>%1 è oltre ciò che le caselle possono mostrare (da %2 a %3).</source>
        <translation>%1 liegt außerhalb dessen, was die Felder zeigen können (%2 bis %3).</translation>
    </message>
    <message>
        <source>%1 ha più di due decimali: le caselle mostrano i centesimi.</source>
        <translation>%1 hat mehr als zwei Dezimalstellen: die Felder zeigen Hundertstel.</translation>
    </message>
    <message>
        <source>con questi valori %1 è oltre ciò che le caselle possono mostrare (da %2 a %3).</source>
        <translation>mit diesen Werten liegt %1 außerhalb dessen, was die Felder zeigen können (%2 bis %3).</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>correnti contro la freccia con questi valori: %1; nelle file estratte: %2. La fila non è come le altre.</source>
        <translation>Ströme gegen den Pfeil mit diesen Werten: %1; in den gezogenen Gruppen: %2. Die Gruppe ist nicht wie die anderen.</translation>
    </message>
    <message>
        <source>con questi valori %1, fuori dall&apos;intervallo delle risposte estratte (da %2 a %3 in valore assoluto).</source>
        <translation>mit diesen Werten %1, außerhalb des Bereichs der gezogenen Antworten (%2 bis %3 im Betrag).</translation>
    </message>
    <message>
        <source>la corrente nella maglia dei due generatori</source>
        <translation>der Strom in der Masche der beiden Generatoren</translation>
    </message>
    <message>
        <source>la tensione sul dipolo equivalente</source>
        <translation>die Spannung des Ersatzzweipols</translation>
    </message>
    <message>
        <source>la resistenza del dipolo equivalente cortocircuitando i generatori</source>
        <translation>der Widerstand des Ersatzzweipols bei kurzgeschlossenen Generatoren</translation>
    </message>
    <message>
        <source>la corrente nel carico</source>
        <translation>der Strom im Verbraucher</translation>
    </message>
    <message>
        <source>la tensione sul carico</source>
        <translation>die Spannung am Verbraucher</translation>
    </message>
    <message>
        <source>la corrente del ramo del generatore 1</source>
        <translation>der Strom im Zweig von Generator 1</translation>
    </message>
    <message>
        <source>la corrente del ramo del generatore 2</source>
        <translation>der Strom im Zweig von Generator 2</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>correnti concordi</source>
        <translation>Ströme in Pfeilrichtung</translation>
    </message>
    <message>
        <source>Seme %1</source>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <source>Quali correnti scorrono nel verso opposto alla loro freccia?</source>
        <translation>Welche Ströme fließen gegen ihren Pfeil?</translation>
    </message>
    <message>
        <source>valori dell&apos;insegnante</source>
        <translation>Werte der Lehrkraft</translation>
    </message>
    <message>
        <source>Nome e cognome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Classe:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il teorema di Thévenin calcola, nell&apos;ordine:</source>
        <translation>In der Schaltung sind E1 und E2 (in V), R1, R2 und R3 (in Ω) gegeben. Berechne mit dem Satz von Thévenin der Reihe nach:</translation>
    </message>
    <message>
        <source>Suggerimento: le formule dei sette passaggi</source>
        <translation>Hinweis: die Formeln der sieben Schritte</translation>
    </message>
    <message>
        <source>I risultati sono arrotondati al centesimo solo nella scrittura: ogni passaggio usa i valori non arrotondati dei precedenti. Si arrotonda come a scuola: quando la terza cifra decimale è 5 o più, la seconda sale di uno. È giusto anche il risultato di chi arrotonda così ogni passaggio e continua con i numeri arrotondati, come con la calcolatrice, e ogni valore fra i due con lo stesso segno: l&apos;ultima cifra può differire.</source>
        <translation>Die Ergebnisse sind nur beim Aufschreiben auf Hundertstel gerundet: Jeder Schritt verwendet die ungerundeten Werte der vorherigen. Gerundet wird wie in der Schule: Ist die dritte Nachkommastelle 5 oder mehr, steigt die zweite um eins. Richtig ist auch das Ergebnis, wenn man jeden Schritt so rundet und mit den gerundeten Zahlen weiterrechnet, wie mit dem Taschenrechner, und jeder Wert dazwischen mit demselben Vorzeichen: Die letzte Ziffer kann abweichen.</translation>
    </message>
    <message>
        <source>Tutte le correnti scorrono nel verso della loro freccia.</source>
        <translation>Alle Ströme fließen in Richtung ihres Pfeils.</translation>
    </message>
    <message>
        <source>Contro la freccia: %1.</source>
        <translation>Gegen den Pfeil: %1.</translation>
    </message>
    <message>
        <source>Prepara una verifica</source>
        <translation>Test vorbereiten</translation>
    </message>
    <message>
        <source>Numero di file</source>
        <translation>Anzahl der Gruppen</translation>
    </message>
    <message>
        <source>Quante file, da 1 a 26: Fila A, Fila B, ...</source>
        <translation>Wie viele Gruppen, von 1 bis 26: Gruppe A, Gruppe B, ...</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Lo stesso seme dà la stessa verifica</source>
        <translation>Derselbe Startwert ergibt denselben Test</translation>
    </message>
    <message>
        <source>Nuovo seme</source>
        <translation>Neuer Startwert</translation>
    </message>
    <message>
        <source>Estrae un altro seme e altri valori</source>
        <translation>Zieht einen anderen Startwert und andere Werte</translation>
    </message>
    <message>
        <source>Lingua della verifica</source>
        <translation>Sprache des Tests</translation>
    </message>
    <message>
        <source>La lingua dei fogli e delle soluzioni</source>
        <translation>Die Sprache der Blätter und der Lösungen</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Una corrente scorre contro la sua freccia</source>
        <translation>Ein Strom fließt gegen seinen Pfeil</translation>
    </message>
    <message>
        <source>In ogni fila la stessa corrente scorre nel verso opposto alla freccia</source>
        <translation>In jeder Gruppe fließt derselbe Strom gegen seinen Pfeil</translation>
    </message>
    <message>
        <source>Le formule dei sette passaggi come suggerimento</source>
        <translation>Die Formeln der sieben Schritte als Hinweis</translation>
    </message>
    <message>
        <source>Valori delle file</source>
        <translation>Werte der Gruppen</translation>
    </message>
    <message>
        <source>E1 ed E2 in volt, R1, R2 e R3 in ohm; si possono cambiare</source>
        <translation>E1 und E2 in Volt, R1, R2 und R3 in Ohm; sie lassen sich ändern</translation>
    </message>
    <message>
        <source>Ripristina i valori estratti</source>
        <translation>Gezogene Werte wiederherstellen</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Scrive i fogli e le soluzioni in un file PDF</source>
        <translation>Schreibt die Blätter und die Lösungen in eine PDF-Datei</translation>
    </message>
    <message>
        <source>&amp;Numero di file:</source>
        <translation>&amp;Anzahl der Gruppen:</translation>
    </message>
    <message>
        <source>&amp;Seme:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>&amp;Titolo:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Lingua della verifica:</source>
        <translation>S&amp;prache des Tests:</translation>
    </message>
    <message>
        <source>Valori dell&apos;insegnante</source>
        <translation>Werte der Lehrkraft</translation>
    </message>
    <message>
        <source>Salvato: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>L&apos;opzione %1 è data più volte.</source>
        <translation>Die Option %1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>L&apos;opzione %1 non prende valori.</source>
        <translation>Die Option %1 nimmt keinen Wert.</translation>
    </message>
    <message>
        <source>Opzione sconosciuta: %1 (--help per l&apos;elenco).</source>
        <translation>Unbekannte Option: %1 (--help für die Liste).</translation>
    </message>
    <message>
        <source>Argomento inatteso: %1 (--help per l&apos;uso).</source>
        <translation>Unerwartetes Argument: %1 (--help für den Aufruf).</translation>
    </message>
    <message>
        <source>Manca il valore di %1.</source>
        <translation>Der Wert von %1 fehlt.</translation>
    </message>
    <message>
        <source>Manca il nome del file dopo -o.</source>
        <translation>Der Dateiname nach -o fehlt.</translation>
    </message>
    <message>
        <source>La lingua «%1» non ha un catalogo: le lingue sono %2.</source>
        <translation>Die Sprache „%1“ hat keinen Katalog: die Sprachen sind %2.</translation>
    </message>
    <message>
        <source>Manca il file da scrivere: -o FILE.pdf (--help per l&apos;uso).</source>
        <translation>Die zu schreibende Datei fehlt: -o DATEI.pdf (--help für den Aufruf).</translation>
    </message>
    <message>
        <source>Non si può scrivere il file %1: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Non si può scrivere il PDF %1.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Questa pagina ha bisogno di JavaScript.</source>
        <translation>Diese Seite braucht JavaScript.</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Stampa i fogli e le soluzioni, o li salva in PDF con la stampa del browser</source>
        <translation>Druckt die Blätter und die Lösungen oder speichert sie mit dem Drucken des Browsers als PDF</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>La pagina non si avvia: %1</source>
        <translation>Die Seite startet nicht: %1</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Mostra i fogli e le soluzioni come saranno stampati, poi li stampa</source>
        <translation>Zeigt die Blätter und die Lösungen so, wie sie gedruckt werden, und druckt sie dann</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Stampato su %1.</source>
        <translation>Gedruckt auf %1.</translation>
    </message>
    <message>
        <source>Teorema di Thévenin</source>
        <translation>Satz von Thévenin</translation>
    </message>
    <message>
        <source>Kirchhoff: potenziali di nodo</source>
        <translation>Kirchhoff: Knotenpotentiale</translation>
    </message>
    <message>
        <source>Kirchhoff: correnti di maglia</source>
        <translation>Kirchhoff: Maschenströme</translation>
    </message>
    <message>
        <source>Sovrapposizione degli effetti</source>
        <translation>Überlagerungssatz</translation>
    </message>
    <message>
        <source>Teorema di Millman</source>
        <translation>Satz von Millman</translation>
    </message>
    <message>
        <source>Teorema di Norton</source>
        <translation>Satz von Norton</translation>
    </message>
    <message>
        <source>Bilancio delle potenze e massimo trasferimento</source>
        <translation>Leistungsbilanz und Leistungsanpassung</translation>
    </message>
    <message>
        <source>il potenziale del nodo superiore, dall&apos;equazione al nodo I1 + I2 = I3</source>
        <translation>das Potential des oberen Knotens, aus der Knotengleichung I1 + I2 = I3</translation>
    </message>
    <message>
        <source>la tensione sul carico, con il teorema di Millman</source>
        <translation>die Spannung am Verbraucher, mit dem Satz von Millman</translation>
    </message>
    <message>
        <source>il determinante del sistema delle due maglie</source>
        <translation>die Determinante des Systems der beiden Maschen</translation>
    </message>
    <message>
        <source>il determinante con i termini noti nella colonna di Ia</source>
        <translation>die Determinante mit den bekannten Gliedern in der Spalte von Ia</translation>
    </message>
    <message>
        <source>il determinante con i termini noti nella colonna di Ib</source>
        <translation>die Determinante mit den bekannten Gliedern in der Spalte von Ib</translation>
    </message>
    <message>
        <source>la corrente della maglia di sinistra (E1, R1, R2, E2), in senso orario</source>
        <translation>der Strom der linken Masche (E1, R1, R2, E2), im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>la corrente della maglia di destra (E2, R2, R3), in senso orario</source>
        <translation>der Strom der rechten Masche (E2, R2, R3), im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>R2 e R3 in parallelo, con il solo E1 (E2 in cortocircuito)</source>
        <translation>R2 und R3 parallel, mit E1 allein (E2 kurzgeschlossen)</translation>
    </message>
    <message>
        <source>la corrente del ramo 1 con il solo E1 (E2 in cortocircuito)</source>
        <translation>der Strom von Zweig 1 mit E1 allein (E2 kurzgeschlossen)</translation>
    </message>
    <message>
        <source>la tensione sul carico con il solo E1</source>
        <translation>die Spannung am Verbraucher mit E1 allein</translation>
    </message>
    <message>
        <source>la corrente del ramo 2 con il solo E1</source>
        <translation>der Strom von Zweig 2 mit E1 allein</translation>
    </message>
    <message>
        <source>la corrente nel carico con il solo E1</source>
        <translation>der Strom im Verbraucher mit E1 allein</translation>
    </message>
    <message>
        <source>R1 e R3 in parallelo, con il solo E2 (E1 in cortocircuito)</source>
        <translation>R1 und R3 parallel, mit E2 allein (E1 kurzgeschlossen)</translation>
    </message>
    <message>
        <source>la corrente del ramo 2 con il solo E2 (E1 in cortocircuito)</source>
        <translation>der Strom von Zweig 2 mit E2 allein (E1 kurzgeschlossen)</translation>
    </message>
    <message>
        <source>la tensione sul carico con il solo E2</source>
        <translation>die Spannung am Verbraucher mit E2 allein</translation>
    </message>
    <message>
        <source>la corrente del ramo 1 con il solo E2</source>
        <translation>der Strom von Zweig 1 mit E2 allein</translation>
    </message>
    <message>
        <source>la corrente nel carico con il solo E2</source>
        <translation>der Strom im Verbraucher mit E2 allein</translation>
    </message>
    <message>
        <source>la corrente del ramo 1, somma dei due effetti</source>
        <translation>der Strom von Zweig 1, die Summe der beiden Wirkungen</translation>
    </message>
    <message>
        <source>la corrente del ramo 2, somma dei due effetti</source>
        <translation>der Strom von Zweig 2, die Summe der beiden Wirkungen</translation>
    </message>
    <message>
        <source>la corrente nel carico, somma dei due effetti</source>
        <translation>der Strom im Verbraucher, die Summe der beiden Wirkungen</translation>
    </message>
    <message>
        <source>la corrente di cortocircuito del generatore equivalente di Norton</source>
        <translation>der Kurzschlussstrom des Norton-Ersatzgenerators</translation>
    </message>
    <message>
        <source>la resistenza del generatore equivalente di Norton</source>
        <translation>der Widerstand des Norton-Ersatzgenerators</translation>
    </message>
    <message>
        <source>la potenza del generatore 1, positiva se la eroga</source>
        <translation>die Leistung von Generator 1, positiv, wenn er sie abgibt</translation>
    </message>
    <message>
        <source>la potenza del generatore 2, positiva se la eroga</source>
        <translation>die Leistung von Generator 2, positiv, wenn er sie abgibt</translation>
    </message>
    <message>
        <source>la potenza dissipata in R1</source>
        <translation>die in R1 umgesetzte Leistung</translation>
    </message>
    <message>
        <source>la potenza dissipata in R2</source>
        <translation>die in R2 umgesetzte Leistung</translation>
    </message>
    <message>
        <source>la potenza sul carico R3</source>
        <translation>die Leistung am Verbraucher R3</translation>
    </message>
    <message>
        <source>la potenza erogata dai generatori che la erogano</source>
        <translation>die Leistung, die die abgebenden Generatoren abgeben</translation>
    </message>
    <message>
        <source>il rendimento, la potenza sul carico su quella erogata</source>
        <translation>der Wirkungsgrad, die Leistung am Verbraucher durch die abgegebene</translation>
    </message>
    <message>
        <source>la potenza massima che il carico può ricevere, con R3 = Re</source>
        <translation>die größte Leistung, die der Verbraucher aufnehmen kann, mit R3 = Re</translation>
    </message>
    <message>
        <source>il valore di R3 che riceve la potenza massima</source>
        <translation>der Wert von R3, der die größte Leistung aufnimmt</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il metodo «%1» calcola, nell&apos;ordine:</source>
        <translation>In der Schaltung des Schaltbilds sind E1 und E2 (in V), R1, R2 und R3 (in Ω) gegeben. Berechne mit dem Verfahren „%1“ der Reihe nach:</translation>
    </message>
    <message>
        <source>Quali generatori assorbono potenza invece di erogarla?</source>
        <translation>Welche Generatoren nehmen Leistung auf, statt sie abzugeben?</translation>
    </message>
    <message>
        <source>Nessun generatore assorbe potenza: tutti e due la erogano.</source>
        <translation>Kein Generator nimmt Leistung auf: beide geben sie ab.</translation>
    </message>
    <message>
        <source>Assorbe potenza, come un carico: %1.</source>
        <translation>Nimmt Leistung auf wie ein Verbraucher: %1.</translation>
    </message>
    <message>
        <source>Suggerimento: le formule del procedimento</source>
        <translation>Hinweis: die Formeln des Verfahrens</translation>
    </message>
    <message>
        <source>Uso: ambivolta-verifica --file N --seme S -o FILE.pdf [opzioni]
Prepara una verifica su due generatori reali in parallelo: una pagina per fila
(Fila A, Fila B, ...) e le soluzioni svolte, in un PDF.
Senza argomenti apre la finestra.

  --file N          numero di file, da 1 a 26 (se manca: 4)
  --seme S          seme delle estrazioni, un numero intero da 0 a
                    18446744073709551615; lo stesso seme dà la stessa
                    verifica (se manca ne viene estratto uno e scritto)
  -o FILE.pdf       il file da scrivere
  -o FILE.xml       la verifica per Moodle (Moodle XML): una domanda Cloze
                    per fila, nella categoria della verifica
  --valori E1:E2:R1:R2:R3
                    i valori della prossima fila, da Fila A in poi, al posto
                    di quelli estratti; la virgola o il punto per i decimali
  --suggerimento    le formule dei sette passaggi su ogni foglio
  --concordi        nessuna corrente contro la sua freccia
  --titolo TITOLO   il titolo della verifica
  --lingua L        la lingua dei fogli e delle soluzioni: %1
                    (se manca: quella del programma)
  --metodo M        il metodo che la verifica chiede e le soluzioni
                    svolgono: %2 (se manca: thevenin)
  -h, --help        questo aiuto

Esempio: ambivolta-verifica --file 4 --seme 2027 -o verifica.pdf
</source>
        <translation>Aufruf: ambivolta-verifica --file N --seme S -o DATEI.pdf [Optionen]
Erstellt einen Test zu zwei realen Generatoren in Parallelschaltung: eine
Seite je Gruppe (Gruppe A, Gruppe B, ...) und die ausgearbeiteten
Lösungen, in einer PDF-Datei.
Ohne Argumente öffnet sich das Fenster.

  --file N          Anzahl der Gruppen, von 1 bis 26 (sonst: 4)
  --seme S          Startwert der Ziehung, eine ganze Zahl von 0 bis
                    18446744073709551615; derselbe Startwert ergibt
                    denselben Test (fehlt er, wird einer gezogen und
                    ausgegeben)
  -o DATEI.pdf      die zu schreibende Datei
  -o DATEI.xml      der Test für Moodle (Moodle-XML): eine Lückentextfrage
                    (Cloze) je Gruppe, in der Kategorie des Tests
  --valori E1:E2:R1:R2:R3
                    die Werte der nächsten Gruppe, ab Gruppe A, statt der
                    gezogenen; Komma oder Punkt für die Dezimalstellen
  --suggerimento    die Formeln der sieben Schritte auf jedem Blatt
  --concordi        kein Strom gegen seinen Pfeil
  --titolo TITEL    der Titel des Tests
  --lingua L        die Sprache der Blätter und der Lösungen: %1
                    (sonst: die des Programms)
  --metodo M        das Verfahren, nach dem der Test fragt und die
                    Lösungen rechnen: %2 (sonst: thevenin)
  -h, --help        diese Hilfe

Beispiel: ambivolta-verifica --file 4 --seme 2027 -o verifica.pdf
</translation>
    </message>
    <message>
        <source>Il metodo «%1» non c&apos;è: i metodi sono %2.</source>
        <translation>Das Verfahren „%1“ gibt es nicht: die Verfahren sind %2.</translation>
    </message>
    <message>
        <source>la tensione sul carico, somma dei due effetti</source>
        <translation>die Spannung am Verbraucher, die Summe der beiden Wirkungen</translation>
    </message>
    <message>
        <source>la potenza assorbita dalle resistenze e dai generatori che la assorbono</source>
        <translation>die Leistung, die die Widerstände und die aufnehmenden Generatoren aufnehmen</translation>
    </message>
    <message>
        <source>il bilancio, zero</source>
        <translation>die Bilanz, null</translation>
    </message>
    <message>
        <source>Pe = la somma delle PE positive</source>
        <translation>Pe = die Summe der positiven PE</translation>
    </message>
    <message>
        <source>Pa = PR1 + PR2 + PR3 meno le PE negative</source>
        <translation>Pa = PR1 + PR2 + PR3 minus die negativen PE</translation>
    </message>
    <message>
        <source>Metodo</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Il metodo che la verifica chiede e le soluzioni svolgono</source>
        <translation>Das Verfahren, nach dem der Test fragt und die Lösungen rechnen</translation>
    </message>
    <message>
        <source>&amp;Metodo:</source>
        <translation>&amp;Verfahren:</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of this catalogue&apos;s language, as its numbers are written: &quot;.&quot; in English, &quot;,&quot; in German.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>Nessun generatore assorbe potenza: %1 la eroga, %2 non eroga né assorbe.</source>
        <translation>Kein Generator nimmt Leistung auf: %1 gibt sie ab, %2 gibt weder Leistung ab noch nimmt er welche auf.</translation>
    </message>
    <message>
        <source>Nessun generatore eroga né assorbe potenza.</source>
        <translation>Kein Generator gibt Leistung ab oder nimmt welche auf.</translation>
    </message>
    <message>
        <source>Nessun generatore eroga potenza: il rendimento non è definito.</source>
        <translation>Kein Generator gibt Leistung ab: der Wirkungsgrad ist nicht definiert.</translation>
    </message>
    <message>
        <source>I valori del circuito devono essere cinque numeri separati da due punti, E1:E2:R1:R2:R3 (per esempio 24:12:2:4,5:10).</source>
        <translation>Die Werte der Schaltung müssen fünf durch Doppelpunkte getrennte Zahlen sein, E1:E2:R1:R2:R3 (zum Beispiel 24:12:2:4,5:10).</translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>generatori che assorbono potenza con questi valori: %1; nelle file estratte: %2. La fila non è come le altre.</source>
        <translation>Generatoren, die Leistung aufnehmen, mit diesen Werten: %1; in den gezogenen Gruppen: %2. Die Gruppe ist nicht wie die anderen.</translation>
    </message>
</context>
</TS>
