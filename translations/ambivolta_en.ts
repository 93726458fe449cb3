<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Desktop</name>
    <message>
        <source>Ambivolta</source>
        <translation>Ambivolta</translation>
    </message>
    <message>
        <source>Generatori di tensione in parallelo</source>
        <translation>Parallel Voltage Generators</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico, risolti con il teorema di Thévenin</source>
        <translation>Two real voltage generators in parallel on a load, solved with Thévenin&apos;s theorem</translation>
    </message>
    <message>
        <source>circuito;Thévenin;generatore;tensione;corrente;resistenza;parallelo;</source>
        <translation>circuit;Thévenin;generator;voltage;current;resistor;parallel;</translation>
    </message>
    <message>
        <source>Finestra grande</source>
        <translation>Large window</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico</source>
        <translation>Two real voltage generators in parallel on a load</translation>
    </message>
    <message>
        <source>Ambivolta è un sussidio didattico per i circuiti in corrente continua. La sua finestra disegna due generatori reali di tensione, ciascuno una forza elettromotrice (E1, E2) dietro una resistenza interna (R1, R2), collegati in parallelo su un resistore di carico R3.</source>
        <translation>Ambivolta is a teaching aid for direct-current circuits. Its window draws two real voltage generators, each an electromotive force (E1, E2) behind an internal resistance (R1, R2), connected in parallel and feeding a load resistor R3.</translation>
    </message>
    <message>
        <source>Si cambiano i cinque parametri con i pulsanti “+” e “-” accanto alle loro caselle, oppure scrivendo un numero intero e premendo Invio, e si leggono la tensione sul carico (E3) e le tre correnti di ramo (I1, I2, I3), arrotondate ai centesimi. Un pulsante mostra i sette passi della soluzione con il teorema di Thévenin.</source>
        <translation>Change the five parameters with the “+” and “-” buttons beside their boxes, or type a whole number and press Enter, and read the voltage across the load (E3) and the three branch currents (I1, I2, I3), rounded to hundredths. A button shows the seven steps of the solution by Thévenin’s theorem.</translation>
    </message>
    <message>
        <source>Prepara una verifica</source>
        <translation>Prepare a test</translation>
    </message>
    <message>
        <source>Ambivolta: i metodi</source>
        <translation>Ambivolta: the methods</translation>
    </message>
    <message>
        <source>Lezione sui metodi di analisi dei circuiti</source>
        <translation>Circuit Analysis Lesson</translation>
    </message>
    <message>
        <source>Ogni metodo del terzo anno su due generatori reali in parallelo: Kirchhoff, sovrapposizione, Millman, Thévenin, Norton, potenze</source>
        <translation>Every third-year method on two real generators in parallel: Kirchhoff, superposition, Millman, Thévenin, Norton, power</translation>
    </message>
    <message>
        <source>circuito;Kirchhoff;sovrapposizione;Millman;Thévenin;Norton;potenza;dispensa;</source>
        <translation>circuit;Kirchhoff;superposition;Millman;Thévenin;Norton;power;handout;</translation>
    </message>
</context>
<context>
    <name>Esercizio</name>
    <message>
        <source>Il calcolo di questo passaggio è giusto, ma parte da un tuo risultato sbagliato di un passaggio precedente: correggi prima quello.</source>
        <translation>This step is worked right, but it starts from a wrong result of yours in an earlier step: put that one right first.</translation>
    </message>
    <message>
        <source>Il valore è giusto ma il segno no: una corrente che scorre nel verso della sua freccia è positiva, una che scorre contro la freccia è negativa.</source>
        <translation>The value is right but the sign is not: a current that flows the way of its arrow is positive, one that flows against its arrow is negative.</translation>
    </message>
    <message>
        <source>Hai troncato invece di arrotondare: al centesimo si arrotonda, e quando la terza cifra decimale è 5 o più la seconda sale di uno.</source>
        <translation>You cut the number off instead of rounding it: round to the hundredth, and when the third decimal digit is 5 or more the second goes up by one.</translation>
    </message>
    <message>
        <source>I3 non si divide a metà fra i due rami: I1 e I2 sono uguali solo se i due generatori sono uguali. Ogni ramo ha la sua formula, con E3.</source>
        <translation>I3 does not split in half between the two branches: I1 and I2 are equal only when the two generators are the same. Each branch has its own formula, with E3.</translation>
    </message>
    <message>
        <source>Hai scambiato E1 ed E2: il segno di Ie è il contrario. Ie = (E1 - E2) / (R1 + R2), con E1 per prima, come la freccia di Ie.</source>
        <translation>You swapped E1 and E2, so the sign of Ie is reversed. Ie = (E1 - E2) / (R1 + R2), E1 first, as the arrow of Ie goes.</translation>
    </message>
    <message>
        <source>Nella maglia dei due generatori E1 ed E2 si oppongono: si sottraggono, non si sommano. Ie = (E1 - E2) / (R1 + R2).</source>
        <translation>In the loop of the two generators E1 and E2 oppose each other: they are subtracted, not added. Ie = (E1 - E2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>La caduta di tensione su R1 si sottrae da E1: Ve = E1 - R1 * Ie, non E1 + R1 * Ie.</source>
        <translation>The voltage drop across R1 is subtracted from E1: Ve = E1 - R1 * Ie, not E1 + R1 * Ie.</translation>
    </message>
    <message>
        <source>Con E1 va la sua resistenza R1: Ve = E1 - R1 * Ie (oppure, dal lato di E2, Ve = E2 + R2 * Ie).</source>
        <translation>E1 goes with its own resistance R1: Ve = E1 - R1 * Ie (or, from the side of E2, Ve = E2 + R2 * Ie).</translation>
    </message>
    <message>
        <source>Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: Re = (R1 * R2) / (R1 + R2), non R1 + R2.</source>
        <translation>With the generators short-circuited, R1 and R2 are in parallel, not in series: Re = (R1 * R2) / (R1 + R2), not R1 + R2.</translation>
    </message>
    <message>
        <source>1/R1 + 1/R2 è 1/Re: manca l&apos;ultimo passo, il reciproco. Re = (R1 * R2) / (R1 + R2).</source>
        <translation>1/R1 + 1/R2 is 1/Re: the last step, the reciprocal, is missing. Re = (R1 * R2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>Manca Re: il carico R3 è in serie con la resistenza del generatore equivalente, I3 = Ve / (Re + R3), non Ve / R3.</source>
        <translation>Re is missing: the load R3 is in series with the resistance of the equivalent generator, I3 = Ve / (Re + R3), not Ve / R3.</translation>
    </message>
    <message>
        <source>E3 non è Ve: Ve è la tensione a vuoto, senza il carico. Con il carico attaccato E3 = R3 * I3, meno di Ve per la caduta su Re.</source>
        <translation>E3 is not Ve: Ve is the open-circuit voltage, without the load. With the load connected E3 = R3 * I3, less than Ve by the drop across Re.</translation>
    </message>
    <message>
        <source>Manca E3: la corrente del ramo 1 viene dalla differenza fra E1 e la tensione sul carico, I1 = (E1 - E3) / R1, non E1 / R1.</source>
        <translation>E3 is missing: the current of branch 1 comes from the difference between E1 and the load voltage, I1 = (E1 - E3) / R1, not E1 / R1.</translation>
    </message>
    <message>
        <source>Manca E3: la corrente del ramo 2 viene dalla differenza fra E2 e la tensione sul carico, I2 = (E2 - E3) / R2, non E2 / R2.</source>
        <translation>E3 is missing: the current of branch 2 comes from the difference between E2 and the load voltage, I2 = (E2 - E3) / R2, not E2 / R2.</translation>
    </message>
    <message>
        <source>Esercizio: due generatori reali in parallelo</source>
        <translation>Practice: two real generators in parallel</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Nuovo esercizio</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>Un altro circuito, con un altro seme</source>
        <translation>Another circuit, with another seed</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il teorema di Thévenin calcola i sette risultati, nell&apos;ordine, arrotondati al centesimo, poi premi &quot;Controlla&quot;. Il punto e la virgola vanno bene tutti e due.</source>
        <translation>In the circuit of the schematic E1 and E2 (in V), R1, R2 and R3 (in Ω) are given. With Thévenin&apos;s theorem work out the seven results, in order, rounded to the hundredth, then press &quot;Check&quot;. The point and the comma both do.</translation>
    </message>
    <message>
        <source>Quali correnti scorrono contro la loro freccia?</source>
        <translation>Which currents flow against their arrows?</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Questa pagina ha bisogno di JavaScript.</source>
        <translation>This page needs JavaScript.</translation>
    </message>
    <message>
        <source>Ie, la corrente nella maglia dei due generatori</source>
        <translation>Ie, the current in the loop of the two generators</translation>
    </message>
    <message>
        <source>Ve, la tensione del generatore equivalente</source>
        <translation>Ve, the voltage of the equivalent generator</translation>
    </message>
    <message>
        <source>Re, la resistenza del generatore equivalente, con i generatori cortocircuitati</source>
        <translation>Re, the resistance of the equivalent generator, with the generators short-circuited</translation>
    </message>
    <message>
        <source>I3, la corrente nel carico</source>
        <translation>I3, the current in the load</translation>
    </message>
    <message>
        <source>E3, la tensione sul carico</source>
        <translation>E3, the voltage across the load</translation>
    </message>
    <message>
        <source>I1, la corrente del generatore 1</source>
        <translation>I1, the current of generator 1</translation>
    </message>
    <message>
        <source>I2, la corrente del generatore 2</source>
        <translation>I2, the current of generator 2</translation>
    </message>
    <message>
        <source>Giusto.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Sbagliato.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>Non si legge come un numero: scrivi solo il numero, senza unità, per esempio %1. Questa casella non è stata controllata.</source>
        <translation>This does not read as a number: type the number alone, without a unit, for example %1. This box was not checked.</translation>
    </message>
    <message>
        <source>Errore tipico: %1</source>
        <translation>A typical mistake: %1</translation>
    </message>
    <message>
        <source>Il passaggio svolto:</source>
        <translation>The step worked:</translation>
    </message>
    <message>
        <source>%1 su %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Sbagliato: tutte le correnti scorrono nel verso della loro freccia.</source>
        <translation>Wrong: every current flows the way of its arrow.</translation>
    </message>
    <message>
        <source>Sbagliato: contro la freccia scorre %1.</source>
        <translation>Wrong: %1 flows against its arrow.</translation>
    </message>
    <message>
        <source>Il seme nell&apos;indirizzo, &quot;%1&quot;, non è un numero intero: premi &quot;Nuovo esercizio&quot; per un altro circuito.</source>
        <translation>The seed in the address, &quot;%1&quot;, is not a whole number: press &quot;New exercise&quot; for another circuit.</translation>
    </message>
    <message>
        <source>La pagina non si avvia: %1</source>
        <translation>The page does not start: %1</translation>
    </message>
    <message>
        <source>Un circuito nuovo ogni volta, due generatori reali in parallelo su un carico: risolvilo con il teorema di Thévenin e controlla ogni passaggio.</source>
        <translation>A new circuit each time, two real generators in parallel on a load: solve it with Thévenin&apos;s theorem and check every step.</translation>
    </message>
    <message>
        <source>Cambia il segno di %1</source>
        <translation>Change the sign of %1</translation>
    </message>
    <message>
        <source>Ve non è la media di E1 ed E2: lo sarebbe solo con R1 = R2. Ve = E1 - R1 * Ie, la tensione di E1 meno la caduta su R1.</source>
        <translation>Ve is not the mean of E1 and E2: it would be only with R1 = R2. Ve = E1 - R1 * Ie, the voltage of E1 less the drop across R1.</translation>
    </message>
    <message>
        <source>Nel denominatore va Re, R1 e R2 in parallelo, non R1 + R2: I3 = Ve / (Re + R3) con Re = (R1 * R2) / (R1 + R2).</source>
        <translation>The denominator takes Re, R1 and R2 in parallel, not R1 + R2: I3 = Ve / (Re + R3) with Re = (R1 * R2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>R2 è comune alle due maglie, e le due correnti la percorrono in versi opposti: il suo termine ha il segno meno, (R1 + R2) * Ia - R2 * Ib = E1 - E2 e -R2 * Ia + (R2 + R3) * Ib = E2.</source>
        <translation>R2 is shared by the two meshes, and the two currents run through it in opposite directions: its term takes the minus sign, (R1 + R2) * Ia - R2 * Ib = E1 - E2 and -R2 * Ia + (R2 + R3) * Ib = E2.</translation>
    </message>
    <message>
        <source>Con un generatore solo, l&apos;altro va sostituito da un cortocircuito: lasciandolo al suo posto si trova la corrente dei due generatori insieme, non l&apos;effetto parziale.</source>
        <translation>With one generator alone, the other is replaced by a short circuit: left in place, it gives the current of both generators together, not the partial effect.</translation>
    </message>
    <message>
        <source>Con l&apos;altro generatore in cortocircuito, la sua resistenza e R3 sono in parallelo, non in serie: nel denominatore va R2∥R3 (o R1∥R3), il prodotto diviso la somma.</source>
        <translation>With the other generator short-circuited, its resistance and R3 are in parallel, not in series: the denominator takes R2∥R3 (or R1∥R3), the product over the sum.</translation>
    </message>
    <message>
        <source>Nella somma ogni effetto parziale va con il suo segno: una corrente parziale contro la freccia è negativa e si sottrae.</source>
        <translation>In the sum each partial effect keeps its sign: a partial current against the arrow is negative and is subtracted.</translation>
    </message>
    <message>
        <source>Questo generatore assorbe potenza: la sua corrente scorre contro la freccia, quindi E * I è negativa, come per un carico.</source>
        <translation>This generator absorbs power: its current flows against the arrow, so E * I is negative, as for a load.</translation>
    </message>
    <message>
        <source>Il massimo trasferimento si ha con R3 uguale alla resistenza del generatore equivalente, Re = (R1 * R2) / (R1 + R2), non R1 + R2.</source>
        <translation>The maximum transfer comes with R3 equal to the resistance of the equivalent generator, Re = (R1 * R2) / (R1 + R2), not R1 + R2.</translation>
    </message>
    <message>
        <source>Nel denominatore vanno le conduttanze di tutti i rami, anche 1/R3 del carico: senza, si trova la tensione a vuoto Ve, non E3.</source>
        <translation>The denominator takes the conductances of every branch, the load&apos;s 1/R3 too: without it you get the open-circuit voltage Ve, not E3.</translation>
    </message>
    <message>
        <source>Ogni generatore porta E / R, la sua corrente di cortocircuito, non E * R: E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3).</source>
        <translation>Each generator brings E / R, its short-circuit current, not E * R: E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3).</translation>
    </message>
    <message>
        <source>(E1 - E2) / (R1 + R2) è Ie, la corrente nella maglia dei due generatori. La corrente di Norton è quella di cortocircuito dei morsetti: In = E1 / R1 + E2 / R2.</source>
        <translation>(E1 - E2) / (R1 + R2) is Ie, the current in the loop of the two generators. Norton&apos;s current is the short-circuit current of the terminals: In = E1 / R1 + E2 / R2.</translation>
    </message>
    <message>
        <source>Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: Rn = (R1 * R2) / (R1 + R2), come Re.</source>
        <translation>With the generators short-circuited, R1 and R2 are in parallel, not in series: Rn = (R1 * R2) / (R1 + R2), as Re.</translation>
    </message>
    <message>
        <source>Il partitore di corrente è capovolto: al carico va la parte di In data dalla resistenza dell&apos;altro ramo, I3 = In * Rn / (Rn + R3), non In * R3 / (Rn + R3).</source>
        <translation>The current divider is upside down: the load takes the part of In set by the other branch&apos;s resistance, I3 = In * Rn / (Rn + R3), not In * R3 / (Rn + R3).</translation>
    </message>
    <message>
        <source>Un generatore che assorbe potenza non la eroga: il rendimento è la potenza sul carico divisa per quella dei soli generatori che la erogano.</source>
        <translation>A generator that absorbs power does not deliver it: the efficiency is the load&apos;s power over the power of only the generators that deliver it.</translation>
    </message>
    <message>
        <source>Un rendimento non supera mai il 100 %: la potenza sul carico è una parte di quella erogata. η = PR3 / Pe, non il contrario.</source>
        <translation>An efficiency is never above 100 %: the load&apos;s power is a part of the power delivered. η = PR3 / Pe, not the other way round.</translation>
    </message>
    <message>
        <source>Metodo</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Lo stesso circuito nella lezione, con tutti i metodi</source>
        <translation>The same circuit in the lesson, by every method</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il metodo «%1» calcola i risultati, nell&apos;ordine, arrotondati al centesimo, poi premi &quot;Controlla&quot;. Il punto e la virgola vanno bene tutti e due.</source>
        <translation>In the circuit of the schematic E1 and E2 (in V), R1, R2 and R3 (in Ω) are given. By the method “%1” work out the results, in order, rounded to the hundredth, then press &quot;Check&quot;. The point and the comma both do.</translation>
    </message>
    <message>
        <source>Sbagliato: nessun generatore assorbe potenza.</source>
        <translation>Wrong: no generator absorbs power.</translation>
    </message>
    <message>
        <source>Sbagliato: assorbe potenza %1.</source>
        <translation>Wrong: %1 absorbs power.</translation>
    </message>
    <message>
        <source>Il metodo nell&apos;indirizzo, &quot;%1&quot;, non c&apos;è: ecco il teorema di Thévenin. Gli altri sono nell&apos;elenco &quot;Metodo&quot;.</source>
        <translation>The method in the address, &quot;%1&quot;, does not exist: here is Thévenin&apos;s theorem. The others are in the list &quot;Method&quot;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Due generatori reali in parallelo su un carico</source>
        <translation>Two real generators in parallel on a load</translation>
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
        <translation>    &apos;the two generators are replaced by the equivalent two-terminal<byte value="xd"/>
    &apos;network; we compute its voltage and its resistance<byte value="xd"/>
    <byte value="xd"/>
    &apos;the current in the loop of the two generators is<byte value="xd"/>
    Ie = (E1 - E2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the voltage of the equivalent two-terminal network is<byte value="xd"/>
    Ve = E1 - R1 * Ie<byte value="xd"/>
    <byte value="xd"/>
    &apos;the resistance of the equivalent network, generators shorted, is<byte value="xd"/>
    Re = (R1 * R2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the load R3 is connected again, and we compute:<byte value="xd"/>
    &apos;the current I3<byte value="xd"/>
    I3 = Ve / (Re + R3)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the voltage across the load E3<byte value="xd"/>
    E3 = R3 * I3<byte value="xd"/>
    <byte value="xd"/>
    &apos;the currents I1 and I2<byte value="xd"/>
    I1 = (E1 - E3) / R1<byte value="xd"/>
    I2 = (E2 - E3) / R2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Forza elettromotrice E1 del primo generatore reale: la casella E1 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Electromotive force E1 of the first real generator: the box E1 and the buttons that raise and lower it by %p. The + sign marks the positive terminal, towards the top wire.</translation>
    </message>
    <message>
        <source>Forza elettromotrice E2 del secondo generatore reale: la casella E2 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Electromotive force E2 of the second real generator: the box E2 and the buttons that raise and lower it by %p. The + sign marks the positive terminal, towards the top wire.</translation>
    </message>
    <message>
        <source>Generatore 1</source>
        <translation>Generator 1</translation>
    </message>
    <message>
        <source>Resistenza interna R1</source>
        <translation>Internal resistance R1</translation>
    </message>
    <message>
        <source>Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Internal resistance of the first generator, in series with E1: the box R1 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Corrente I1</source>
        <translation>Current I1</translation>
    </message>
    <message>
        <source>Corrente del ramo del primo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Current in the branch of the first generator, positive in the direction of the arrow: upwards, from the generator to the top wire.</translation>
    </message>
    <message>
        <source>Generatore 2</source>
        <translation>Generator 2</translation>
    </message>
    <message>
        <source>Resistenza interna R2</source>
        <translation>Internal resistance R2</translation>
    </message>
    <message>
        <source>Resistenza interna del secondo generatore, in serie con E2: la casella R2 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Internal resistance of the second generator, in series with E2: the box R2 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Corrente I2</source>
        <translation>Current I2</translation>
    </message>
    <message>
        <source>Corrente del ramo del secondo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Current in the branch of the second generator, positive in the direction of the arrow: upwards, from the generator to the top wire.</translation>
    </message>
    <message>
        <source>Carico R3</source>
        <translation>Load R3</translation>
    </message>
    <message>
        <source>Resistenza del carico, alimentato dai due generatori in parallelo: la casella R3 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Resistance of the load, fed by the two generators in parallel: the box R3 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Corrente I3</source>
        <translation>Current I3</translation>
    </message>
    <message>
        <source>Corrente nel carico, positiva nel verso della freccia: verso il basso, dal filo in alto attraverso il carico; uguale alla somma di I1 e I2.</source>
        <translation>Current in the load, positive in the direction of the arrow: downwards, from the top wire through the load; equal to the sum of I1 and I2.</translation>
    </message>
    <message>
        <source>Tensione sul carico E3</source>
        <translation>Load voltage E3</translation>
    </message>
    <message>
        <source>Tensione ai capi del carico: il filo in alto rispetto al filo in basso. Il segno + segna il lato positivo, in alto.</source>
        <translation>Voltage across the load: the top wire with respect to the bottom wire. The + sign marks the positive side, at the top.</translation>
    </message>
    <message>
        <source>Uando Thévenin in sette passaggi</source>
        <translation>Using Thévenin in seven steps</translation>
    </message>
    <message>
        <source>Mostra o nasconde i sette passaggi del calcolo</source>
        <translation>Shows or hides the seven steps of the calculation</translation>
    </message>
    <message>
        <source>Sette passaggi di Thévenin</source>
        <translation>Thévenin&apos;s seven steps</translation>
    </message>
    <message>
        <source>Il metodo di calcolo, passo per passo</source>
        <translation>The method of calculation, step by step</translation>
    </message>
    <message>
        <source>Valore: %1. %2</source>
        <translation>Value: %1. %2</translation>
    </message>
    <message>
        <source>+ E1, aumenta di %p</source>
        <translation>+ E1, increase by %p</translation>
    </message>
    <message>
        <source>- E1, diminuisci di %p</source>
        <translation>- E1, decrease by %p</translation>
    </message>
    <message>
        <source>+ R1, aumenta di %p</source>
        <translation>+ R1, increase by %p</translation>
    </message>
    <message>
        <source>- R1, diminuisci di %p</source>
        <translation>- R1, decrease by %p</translation>
    </message>
    <message>
        <source>+ E2, aumenta di %p</source>
        <translation>+ E2, increase by %p</translation>
    </message>
    <message>
        <source>- E2, diminuisci di %p</source>
        <translation>- E2, decrease by %p</translation>
    </message>
    <message>
        <source>+ R2, aumenta di %p</source>
        <translation>+ R2, increase by %p</translation>
    </message>
    <message>
        <source>- R2, diminuisci di %p</source>
        <translation>- R2, decrease by %p</translation>
    </message>
    <message>
        <source>+ R3, aumenta di %p</source>
        <translation>+ R3, increase by %p</translation>
    </message>
    <message>
        <source>- R3, diminuisci di %p</source>
        <translation>- R3, decrease by %p</translation>
    </message>
    <message>
        <source>Non scende sotto %f</source>
        <translation>Does not go below %f</translation>
    </message>
</context>
<context>
    <name>Lezione</name>
    <message>
        <source>Due generatori in parallelo su un carico: tutti i metodi</source>
        <translation>Two generators in parallel on a load: every method</translation>
    </message>
    <message>
        <source>Lo stesso circuito risolto con le leggi di Kirchhoff, la sovrapposizione degli effetti, il teorema di Millman, Thévenin e Norton, con il bilancio delle potenze e il massimo trasferimento, sui valori che scegli.</source>
        <translation>The same circuit solved by Kirchhoff's laws, superposition, Millman's theorem, Thévenin and Norton, with the power balance and the maximum transfer, for the values you choose.</translation>
    </message>
    <message>
        <source>Il circuito</source>
        <translation>The circuit</translation>
    </message>
    <message>
        <source>Scrivi i cinque valori o cambiali con + e −: ogni metodo si rifà subito.</source>
        <translation>Type the five values or change them with + and −: every method is worked again at once.</translation>
    </message>
    <message>
        <source>Stampa la dispensa</source>
        <translation>Print the handout</translation>
    </message>
    <message>
        <source>Questa pagina ha bisogno di JavaScript.</source>
        <translation>This page needs JavaScript.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo chiede il circuito &quot;%1&quot;. %2 Qui sotto i valori di partenza.</source>
        <translation>The address asks for the circuit &quot;%1&quot;. %2 Below are the start values.</translation>
    </message>
    <message>
        <source>La pagina non si avvia: %1</source>
        <translation>The page does not start: %1</translation>
    </message>
</context>
<context>
    <name>Metodi</name>
    <message>
        <source>Al nodo superiore la corrente che entra è uguale a quella che esce: I1 + I2 = I3. Ogni corrente si scrive con la tensione E3:</source>
        <translation>At the top node the current flowing in equals the current flowing out: I1 + I2 = I3. Each current is written through the voltage E3:</translation>
    </message>
    <message>
        <source>Risolta per E3, e poi le correnti:</source>
        <translation>Solved for E3, then the currents:</translation>
    </message>
    <message>
        <source>Due correnti di maglia, tutte e due in senso orario: Ia nella maglia di E1, R1, R2 ed E2; Ib nella maglia di E2, R2 e R3. Allora I1 = Ia, I2 = Ib - Ia, I3 = Ib. Le equazioni delle due maglie:</source>
        <translation>Two mesh currents, both clockwise: Ia in the mesh of E1, R1, R2 and E2; Ib in the mesh of E2, R2 and R3. Then I1 = Ia, I2 = Ib - Ia, I3 = Ib. The equations of the two meshes:</translation>
    </message>
    <message>
        <source>Con la regola di Cramer:</source>
        <translation>By Cramer&apos;s rule:</translation>
    </message>
    <message>
        <source>Le correnti dei rami, con i loro segni:</source>
        <translation>The branch currents, with their signs:</translation>
    </message>
    <message>
        <source>Ogni generatore agisce da solo, l&apos;altro sostituito da un cortocircuito. Le correnti parziali sono prese lungo le frecce di I1, I2 e I3: una corrente negativa scorre contro la sua freccia.</source>
        <translation>Each generator acts alone, the other replaced by a short circuit. The partial currents are taken along the arrows of I1, I2 and I3: a negative current flows against its arrow.</translation>
    </message>
    <message>
        <source>E1 da solo, E2 in cortocircuito:</source>
        <translation>E1 alone, E2 short-circuited:</translation>
    </message>
    <message>
        <source>E2 da solo, E1 in cortocircuito:</source>
        <translation>E2 alone, E1 short-circuited:</translation>
    </message>
    <message>
        <source>Le somme, ogni termine con il suo segno:</source>
        <translation>The sums, each term with its sign:</translation>
    </message>
    <message>
        <source>Per generatori in parallelo la tensione comune è la somma delle correnti di cortocircuito dei generatori divisa per la somma delle conduttanze dei rami:</source>
        <translation>For generators in parallel the common voltage is the sum of the generators&apos; short-circuit currents divided by the sum of the branches&apos; conductances:</translation>
    </message>
    <message>
        <source>I sette passaggi della finestra:</source>
        <translation>The window&apos;s seven steps:</translation>
    </message>
    <message>
        <source>Il generatore equivalente: Ve in serie con Re, che alimenta il carico R3.</source>
        <translation>The equivalent generator: Ve in series with Re, feeding the load R3.</translation>
    </message>
    <message>
        <source>La sua caratteristica esterna V = Ve - Re · I e la retta di carico V = R3 · I si incontrano nel punto di lavoro (I3, E3):</source>
        <translation>Its external characteristic V = Ve - Re · I and the load line V = R3 · I meet at the working point (I3, E3):</translation>
    </message>
    <message>
        <source>In è la corrente di cortocircuito dei due generatori; Rn è la resistenza vista dal carico con i generatori cortocircuitati, Rn = Re:</source>
        <translation>In is the short-circuit current of the two generators; Rn is the resistance the load sees with the generators short-circuited, Rn = Re:</translation>
    </message>
    <message>
        <source>Il generatore equivalente: In in parallelo con Rn, che alimenta il carico R3.</source>
        <translation>The equivalent generator: In in parallel with Rn, feeding the load R3.</translation>
    </message>
    <message>
        <source>%1 assorbe potenza: la sua corrente %2 scorre contro la sua freccia, e il generatore si carica come un carico.</source>
        <translation>%1 absorbs power: its current %2 flows against its arrow, and the generator is charged, as a load.</translation>
    </message>
    <message>
        <source>%1 eroga potenza.</source>
        <translation>%1 delivers power.</translation>
    </message>
    <message>
        <source>%1 non eroga né assorbe potenza.</source>
        <translation>%1 neither delivers nor absorbs power.</translation>
    </message>
    <message>
        <source>Con la convenzione dei generatori la potenza di un generatore è positiva quando la eroga, negativa quando la assorbe.</source>
        <translation>With the generator convention a generator&apos;s power is positive when it delivers it, negative when it absorbs it.</translation>
    </message>
    <message>
        <source>La potenza erogata Pe è quella dei generatori che la erogano; la potenza assorbita Pa è quella delle resistenze e dei generatori che la assorbono:</source>
        <translation>The delivered power Pe is that of the generators that deliver it; the absorbed power Pa is that of the resistors and of the generators that absorb it:</translation>
    </message>
    <message>
        <source>Il bilancio: la potenza erogata meno quella assorbita è zero.</source>
        <translation>The balance: the delivered power minus the absorbed power is zero.</translation>
    </message>
    <message>
        <source>Il rendimento è la potenza sul carico divisa per la potenza erogata:</source>
        <translation>The efficiency is the load&apos;s power divided by the delivered power:</translation>
    </message>
    <message>
        <source>Il carico riceve la potenza massima quando la sua resistenza è uguale a quella del generatore equivalente, R3 = Re:</source>
        <translation>The load receives the most power when its resistance equals the equivalent generator&apos;s, R3 = Re:</translation>
    </message>
    <message>
        <source>Il massimo si ha per R3 = Re = %1 Ω; ora R3 = %2 Ω e P3 = %3 W.</source>
        <translation>The maximum is at R3 = Re = %1 Ω; now R3 = %2 Ω and P3 = %3 W.</translation>
    </message>
    <message>
        <source>Kirchhoff: il metodo dei nodi</source>
        <translation>Kirchhoff: the node method</translation>
    </message>
    <message>
        <source>Kirchhoff: il metodo delle maglie</source>
        <translation>Kirchhoff: the mesh method</translation>
    </message>
    <message>
        <source>Sovrapposizione degli effetti</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Teorema di Millman</source>
        <translation>Millman&apos;s theorem</translation>
    </message>
    <message>
        <source>Teorema di Thévenin</source>
        <translation>Thévenin&apos;s theorem</translation>
    </message>
    <message>
        <source>Teorema di Norton</source>
        <translation>Norton&apos;s theorem</translation>
    </message>
    <message>
        <source>Bilancio delle potenze e massimo trasferimento</source>
        <translation>Power balance and maximum transfer</translation>
    </message>
    <message>
        <source>Due generatori in parallelo su un carico: tutti i metodi</source>
        <translation>Two generators in parallel on a load: every method</translation>
    </message>
    <message>
        <source>E1 in cortocircuito</source>
        <translation>E1 short-circuited</translation>
    </message>
    <message>
        <source>E2 in cortocircuito</source>
        <translation>E2 short-circuited</translation>
    </message>
    <message>
        <source>Circuito con E1 solo, E2 in cortocircuito</source>
        <translation>Circuit with E1 alone, E2 short-circuited</translation>
    </message>
    <message>
        <source>Circuito con E2 solo, E1 in cortocircuito</source>
        <translation>Circuit with E2 alone, E1 short-circuited</translation>
    </message>
    <message>
        <source>Generatore equivalente di Thévenin sul carico R3</source>
        <translation>Thévenin&apos;s equivalent generator on the load R3</translation>
    </message>
    <message>
        <source>Generatore equivalente di Norton sul carico R3</source>
        <translation>Norton&apos;s equivalent generator on the load R3</translation>
    </message>
    <message>
        <source>Potenza sul carico P3 in funzione di R3</source>
        <translation>The load&apos;s power P3 against R3</translation>
    </message>
    <message>
        <source>Il massimo, P3max = %1 W, si ha per R3 = Re = %2 Ω. Ora R3 = %3 Ω e P3 = %4 W.</source>
        <translation>The maximum, P3max = %1 W, is at R3 = Re = %2 Ω. Now R3 = %3 Ω and P3 = %4 W.</translation>
    </message>
    <message>
        <source>massimo: P3max = %1 W a R3 = Re = %2 Ω</source>
        <translation>maximum: P3max = %1 W at R3 = Re = %2 Ω</translation>
    </message>
    <message>
        <source>ora: R3 = %1 Ω, P3 = %2 W</source>
        <translation>now: R3 = %1 Ω, P3 = %2 W</translation>
    </message>
    <message>
        <source>Caratteristica del generatore equivalente e retta di carico</source>
        <translation>The equivalent generator&apos;s characteristic and the load line</translation>
    </message>
    <message>
        <source>La caratteristica V = Ve - Re · I va da V = Ve = %1 V a vuoto a I = Ve / Re = %2 A in cortocircuito. La retta di carico V = R3 · I la incontra nel punto di lavoro I3 = %3 A ed E3 = %4 V.</source>
        <translation>The characteristic V = Ve - Re · I runs from V = Ve = %1 V at no load to I = Ve / Re = %2 A in short circuit. The load line V = R3 · I meets it at the working point I3 = %3 A and E3 = %4 V.</translation>
    </message>
    <message>
        <source>punto di lavoro: I3 = %1 A; E3 = %2 V</source>
        <translation>working point: I3 = %1 A; E3 = %2 V</translation>
    </message>
    <message>
        <source>Il circuito, con le correnti dei rami</source>
        <translation>The circuit, with the branch currents</translation>
    </message>
    <message>
        <source>Il circuito, con le correnti di maglia in senso orario</source>
        <translation>The circuit, with the mesh currents clockwise</translation>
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
        <translation>Usage: ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua L] [-o FILE.pdf]
Shows every third-year method on two real generators in parallel on a
load: Kirchhoff (node and meshes), superposition, Millman, Thévenin,
Norton, the power balance and the maximum power transfer.
Without -o it opens the window.

  --valori E1:E2:R1:R2:R3
                    the circuit (by default 100:100:2:2:20); a comma or a
                    point for the decimals
  --lingua L        the language of the handout and of the window: %1
                    (by default the program&apos;s)
  -o FILE.pdf       writes the handout, every method worked, as a PDF
  -h, --help        this help

Example: ambivolta-metodi --valori 24:12:2:4,5:10 -o lesson.pdf
</translation>
    </message>
    <message>
        <source>La dispensa si scrive in PDF: il nome del file deve finire in .pdf (%1).</source>
        <translation>The handout is written as a PDF: the file&apos;s name must end in .pdf (%1).</translation>
    </message>
    <message>
        <source>Ambivolta: i metodi</source>
        <translation>Ambivolta: the methods</translation>
    </message>
    <message>
        <source>Ogni metodo del terzo anno su due generatori reali in parallelo su un carico, con i numeri del circuito</source>
        <translation>Every third-year method on two real generators in parallel on a load, with the circuit&apos;s numbers</translation>
    </message>
    <message>
        <source>Mostra la dispensa, ogni metodo svolto, come sarà stampata</source>
        <translation>Shows the handout, every method worked, as it will be printed</translation>
    </message>
    <message>
        <source>Scrive la dispensa, ogni metodo svolto, in un file PDF</source>
        <translation>Writes the handout, every method worked, to a PDF file</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Il file %1 non finisce in .pdf (i fogli e le soluzioni) né in .xml (Moodle XML).</source>
        <translation>The file %1 ends neither in .pdf (the sheets and the key) nor in .xml (Moodle XML).</translation>
    </message>
    <message>
        <source>Esporta per Moodle…</source>
        <translation>Export for Moodle…</translation>
    </message>
    <message>
        <source>Scrive la verifica in un file Moodle XML: una domanda Cloze per fila</source>
        <translation>Writes the test to a Moodle XML file: one Cloze question per variant</translation>
    </message>
    <message>
        <source>Esporta per Moodle</source>
        <translation>Export for Moodle</translation>
    </message>
    <message>
        <source>File Moodle XML (*.xml)</source>
        <translation>Moodle XML files (*.xml)</translation>
    </message>
    <message>
        <source>Scarica per Moodle</source>
        <translation>Download for Moodle</translation>
    </message>
    <message>
        <source>Scarica la verifica in un file Moodle XML: una domanda Cloze per fila</source>
        <translation>Downloads the test as a Moodle XML file: one Cloze question per variant</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Ambivolta non si avvia: %1</source>
        <translation>Ambivolta does not start: %1</translation>
    </message>
    <message>
        <source>Ambivolta ha bisogno di JavaScript.</source>
        <translation>Ambivolta needs JavaScript.</translation>
    </message>
</context>
<context>
    <name>Spiegazione</name>
    <message>
        <source>non definito</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 1</source>
        <translation>electromotive force of generator 1</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 2</source>
        <translation>electromotive force of generator 2</translation>
    </message>
    <message>
        <source>tensione sul carico</source>
        <translation>voltage across the load</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 1</source>
        <translation>internal resistance of generator 1</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 2</source>
        <translation>internal resistance of generator 2</translation>
    </message>
    <message>
        <source>resistenza del carico</source>
        <translation>resistance of the load</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 1</source>
        <translation>current in the branch of generator 1</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 2</source>
        <translation>current in the branch of generator 2</translation>
    </message>
    <message>
        <source>corrente nel carico</source>
        <translation>current in the load</translation>
    </message>
    <message>
        <source>Valore non arrotondato: %1</source>
        <translation>Unrounded value: %1</translation>
    </message>
    <message>
        <source>Il valore è oltre ciò che la casella può mostrare (da %1 a %2): la casella mostra &quot;%3&quot;.</source>
        <translation>The value lies beyond what the box can show (from %1 to %2): the box shows &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>Verifica</name>
    <message>
        <source>Verifica: due generatori reali in parallelo</source>
        <translation>Test: two real generators in parallel</translation>
    </message>
    <message>
        <source>Italiano</source>
        <extracomment>The name of this catalogue&apos;s language, written in that language: English, Deutsch.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Il seme deve essere un numero intero da 0 a 18446744073709551615.</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>I valori di una fila devono essere cinque numeri separati da due punti, E1:E2:R1:R2:R3 (per esempio 24:12:2:4,5:10).</source>
        <translation>The values of a variant must be five numbers separated by colons, E1:E2:R1:R2:R3 (for example 24:12:2:4.5:10).</translation>
    </message>
    <message>
        <source>Il numero di file deve essere un numero intero da 1 a 26.</source>
        <translation>The number of variants must be a whole number from 1 to 26.</translation>
    </message>
    <message>
        <source>%1 deve essere un numero (per esempio 12 o 2,5).</source>
        <translation>%1 must be a number (for example 12 or 2.5).</translation>
    </message>
    <message>
        <source>Non si trovano abbastanza circuiti diversi per tante file: provare un altro seme.</source>
        <translation>Not enough different circuits for so many variants: try another seed.</translation>
    </message>
    <message>
        <source>Ci sono valori per più file di quante ne ha la verifica.</source>
        <translation>There are values for more variants than the test has.</translation>
    </message>
    <message>
        <source>la resistenza %1 deve essere almeno %2 Ω.</source>
        <translation>the resistance %1 must be at least %2 Ω.</translation>
    </message>
    <message>
        <source>%1 è oltre ciò che le caselle possono mostrare (da %2 a %3).</source>
        <translation>%1 is beyond what the boxes can show (%2 to %3).</translation>
    </message>
    <message>
        <source>%1 ha più di due decimali: le caselle mostrano i centesimi.</source>
        <translation>%1 has more than two decimals: the boxes show hundredths.</translation>
    </message>
    <message>
        <source>con questi valori %1 è oltre ciò che le caselle possono mostrare (da %2 a %3).</source>
        <translation>with these values %1 is beyond what the boxes can show (%2 to %3).</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>correnti contro la freccia con questi valori: %1; nelle file estratte: %2. La fila non è come le altre.</source>
        <translation>currents against their arrows with these values: %1; in the drawn variants: %2. The variant is not like the others.</translation>
    </message>
    <message>
        <source>con questi valori %1, fuori dall&apos;intervallo delle risposte estratte (da %2 a %3 in valore assoluto).</source>
        <translation>with these values %1, outside the range of the drawn answers (%2 to %3 in magnitude).</translation>
    </message>
    <message>
        <source>la corrente nella maglia dei due generatori</source>
        <translation>the current in the loop of the two generators</translation>
    </message>
    <message>
        <source>la tensione sul dipolo equivalente</source>
        <translation>the voltage of the equivalent two-terminal network</translation>
    </message>
    <message>
        <source>la resistenza del dipolo equivalente cortocircuitando i generatori</source>
        <translation>the resistance of the equivalent network with the generators short-circuited</translation>
    </message>
    <message>
        <source>la corrente nel carico</source>
        <translation>the current in the load</translation>
    </message>
    <message>
        <source>la tensione sul carico</source>
        <translation>the voltage across the load</translation>
    </message>
    <message>
        <source>la corrente del ramo del generatore 1</source>
        <translation>the current in the branch of generator 1</translation>
    </message>
    <message>
        <source>la corrente del ramo del generatore 2</source>
        <translation>the current in the branch of generator 2</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>correnti concordi</source>
        <translation>currents along their arrows</translation>
    </message>
    <message>
        <source>Seme %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <source>Quali correnti scorrono nel verso opposto alla loro freccia?</source>
        <translation>Which currents flow against their arrows?</translation>
    </message>
    <message>
        <source>valori dell&apos;insegnante</source>
        <translation>teacher&apos;s values</translation>
    </message>
    <message>
        <source>Nome e cognome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Classe:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il teorema di Thévenin calcola, nell&apos;ordine:</source>
        <translation>In the circuit of the diagram E1 and E2 (in V), R1, R2 and R3 (in Ω) are given. Using Thévenin&apos;s theorem, work out, in this order:</translation>
    </message>
    <message>
        <source>Suggerimento: le formule dei sette passaggi</source>
        <translation>Hint: the formulas of the seven steps</translation>
    </message>
    <message>
        <source>I risultati sono arrotondati al centesimo solo nella scrittura: ogni passaggio usa i valori non arrotondati dei precedenti. Si arrotonda come a scuola: quando la terza cifra decimale è 5 o più, la seconda sale di uno. È giusto anche il risultato di chi arrotonda così ogni passaggio e continua con i numeri arrotondati, come con la calcolatrice, e ogni valore fra i due con lo stesso segno: l&apos;ultima cifra può differire.</source>
        <translation>The results are rounded to hundredths only in the writing: each step uses the unrounded values of the earlier ones. Rounding is as taught at school: when the third decimal is 5 or more, the second goes up by one. Also right is the result of a student who rounds every step so and works on with the rounded numbers, as with a calculator, and every value between the two with the same sign: the last digit may differ.</translation>
    </message>
    <message>
        <source>Tutte le correnti scorrono nel verso della loro freccia.</source>
        <translation>All currents flow along their arrows.</translation>
    </message>
    <message>
        <source>Contro la freccia: %1.</source>
        <translation>Against the arrow: %1.</translation>
    </message>
    <message>
        <source>Prepara una verifica</source>
        <translation>Prepare a test</translation>
    </message>
    <message>
        <source>Numero di file</source>
        <translation>Number of variants</translation>
    </message>
    <message>
        <source>Quante file, da 1 a 26: Fila A, Fila B, ...</source>
        <translation>How many variants, from 1 to 26: Version A, Version B, ...</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Lo stesso seme dà la stessa verifica</source>
        <translation>The same seed gives the same test</translation>
    </message>
    <message>
        <source>Nuovo seme</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Estrae un altro seme e altri valori</source>
        <translation>Draws another seed and other values</translation>
    </message>
    <message>
        <source>Lingua della verifica</source>
        <translation>Language of the test</translation>
    </message>
    <message>
        <source>La lingua dei fogli e delle soluzioni</source>
        <translation>The language of the sheets and the solutions</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Una corrente scorre contro la sua freccia</source>
        <translation>One current flows against its arrow</translation>
    </message>
    <message>
        <source>In ogni fila la stessa corrente scorre nel verso opposto alla freccia</source>
        <translation>In every variant the same current flows against its arrow</translation>
    </message>
    <message>
        <source>Le formule dei sette passaggi come suggerimento</source>
        <translation>The formulas of the seven steps as a hint</translation>
    </message>
    <message>
        <source>Valori delle file</source>
        <translation>Values of the variants</translation>
    </message>
    <message>
        <source>E1 ed E2 in volt, R1, R2 e R3 in ohm; si possono cambiare</source>
        <translation>E1 and E2 in volts, R1, R2 and R3 in ohms; they can be changed</translation>
    </message>
    <message>
        <source>Ripristina i valori estratti</source>
        <translation>Restore the drawn values</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Salva PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Scrive i fogli e le soluzioni in un file PDF</source>
        <translation>Writes the sheets and the solutions to a PDF file</translation>
    </message>
    <message>
        <source>&amp;Numero di file:</source>
        <translation>&amp;Number of variants:</translation>
    </message>
    <message>
        <source>&amp;Seme:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>&amp;Titolo:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Lingua della verifica:</source>
        <translation>&amp;Language of the test:</translation>
    </message>
    <message>
        <source>Valori dell&apos;insegnante</source>
        <translation>Teacher&apos;s values</translation>
    </message>
    <message>
        <source>Salvato: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>L&apos;opzione %1 è data più volte.</source>
        <translation>The option %1 is given more than once.</translation>
    </message>
    <message>
        <source>L&apos;opzione %1 non prende valori.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Opzione sconosciuta: %1 (--help per l&apos;elenco).</source>
        <translation>Unknown option: %1 (--help for the list).</translation>
    </message>
    <message>
        <source>Argomento inatteso: %1 (--help per l&apos;uso).</source>
        <translation>Unexpected argument: %1 (--help for the usage).</translation>
    </message>
    <message>
        <source>Manca il valore di %1.</source>
        <translation>The value of %1 is missing.</translation>
    </message>
    <message>
        <source>Manca il nome del file dopo -o.</source>
        <translation>The file name after -o is missing.</translation>
    </message>
    <message>
        <source>La lingua «%1» non ha un catalogo: le lingue sono %2.</source>
        <translation>The language “%1” has no catalogue: the languages are %2.</translation>
    </message>
    <message>
        <source>Manca il file da scrivere: -o FILE.pdf (--help per l&apos;uso).</source>
        <translation>The file to write is missing: -o FILE.pdf (--help for the usage).</translation>
    </message>
    <message>
        <source>Non si può scrivere il file %1: %2.</source>
        <translation>The file %1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>Non si può scrivere il PDF %1.</source>
        <translation>The PDF %1 cannot be written.</translation>
    </message>
    <message>
        <source>Questa pagina ha bisogno di JavaScript.</source>
        <translation>This page needs JavaScript.</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stampa i fogli e le soluzioni, o li salva in PDF con la stampa del browser</source>
        <translation>Prints the sheets and the solutions, or saves them as PDF with the browser’s printing</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>La pagina non si avvia: %1</source>
        <translation>The page does not start: %1</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Mostra i fogli e le soluzioni come saranno stampati, poi li stampa</source>
        <translation>Shows the sheets and the key as they will be printed, then prints them</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Stampato su %1.</source>
        <translation>Printed on %1.</translation>
    </message>
    <message>
        <source>Teorema di Thévenin</source>
        <translation>Thévenin&apos;s theorem</translation>
    </message>
    <message>
        <source>Kirchhoff: potenziali di nodo</source>
        <translation>Kirchhoff: node potentials</translation>
    </message>
    <message>
        <source>Kirchhoff: correnti di maglia</source>
        <translation>Kirchhoff: mesh currents</translation>
    </message>
    <message>
        <source>Sovrapposizione degli effetti</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Teorema di Millman</source>
        <translation>Millman&apos;s theorem</translation>
    </message>
    <message>
        <source>Teorema di Norton</source>
        <translation>Norton&apos;s theorem</translation>
    </message>
    <message>
        <source>Bilancio delle potenze e massimo trasferimento</source>
        <translation>Power balance and maximum transfer</translation>
    </message>
    <message>
        <source>il potenziale del nodo superiore, dall&apos;equazione al nodo I1 + I2 = I3</source>
        <translation>the potential of the top node, from the node equation I1 + I2 = I3</translation>
    </message>
    <message>
        <source>la tensione sul carico, con il teorema di Millman</source>
        <translation>the voltage across the load, by Millman&apos;s theorem</translation>
    </message>
    <message>
        <source>il determinante del sistema delle due maglie</source>
        <translation>the determinant of the two meshes&apos; system</translation>
    </message>
    <message>
        <source>il determinante con i termini noti nella colonna di Ia</source>
        <translation>the determinant with the known terms in the column of Ia</translation>
    </message>
    <message>
        <source>il determinante con i termini noti nella colonna di Ib</source>
        <translation>the determinant with the known terms in the column of Ib</translation>
    </message>
    <message>
        <source>la corrente della maglia di sinistra (E1, R1, R2, E2), in senso orario</source>
        <translation>the current of the left mesh (E1, R1, R2, E2), clockwise</translation>
    </message>
    <message>
        <source>la corrente della maglia di destra (E2, R2, R3), in senso orario</source>
        <translation>the current of the right mesh (E2, R2, R3), clockwise</translation>
    </message>
    <message>
        <source>R2 e R3 in parallelo, con il solo E1 (E2 in cortocircuito)</source>
        <translation>R2 and R3 in parallel, with E1 alone (E2 short-circuited)</translation>
    </message>
    <message>
        <source>la corrente del ramo 1 con il solo E1 (E2 in cortocircuito)</source>
        <translation>the current of branch 1 with E1 alone (E2 short-circuited)</translation>
    </message>
    <message>
        <source>la tensione sul carico con il solo E1</source>
        <translation>the voltage across the load with E1 alone</translation>
    </message>
    <message>
        <source>la corrente del ramo 2 con il solo E1</source>
        <translation>the current of branch 2 with E1 alone</translation>
    </message>
    <message>
        <source>la corrente nel carico con il solo E1</source>
        <translation>the current in the load with E1 alone</translation>
    </message>
    <message>
        <source>R1 e R3 in parallelo, con il solo E2 (E1 in cortocircuito)</source>
        <translation>R1 and R3 in parallel, with E2 alone (E1 short-circuited)</translation>
    </message>
    <message>
        <source>la corrente del ramo 2 con il solo E2 (E1 in cortocircuito)</source>
        <translation>the current of branch 2 with E2 alone (E1 short-circuited)</translation>
    </message>
    <message>
        <source>la tensione sul carico con il solo E2</source>
        <translation>the voltage across the load with E2 alone</translation>
    </message>
    <message>
        <source>la corrente del ramo 1 con il solo E2</source>
        <translation>the current of branch 1 with E2 alone</translation>
    </message>
    <message>
        <source>la corrente nel carico con il solo E2</source>
        <translation>the current in the load with E2 alone</translation>
    </message>
    <message>
        <source>la corrente del ramo 1, somma dei due effetti</source>
        <translation>the current of branch 1, the sum of the two effects</translation>
    </message>
    <message>
        <source>la corrente del ramo 2, somma dei due effetti</source>
        <translation>the current of branch 2, the sum of the two effects</translation>
    </message>
    <message>
        <source>la corrente nel carico, somma dei due effetti</source>
        <translation>the current in the load, the sum of the two effects</translation>
    </message>
    <message>
        <source>la corrente di cortocircuito del generatore equivalente di Norton</source>
        <translation>the short-circuit current of Norton&apos;s equivalent generator</translation>
    </message>
    <message>
        <source>la resistenza del generatore equivalente di Norton</source>
        <translation>the resistance of Norton&apos;s equivalent generator</translation>
    </message>
    <message>
        <source>la potenza del generatore 1, positiva se la eroga</source>
        <translation>the power of generator 1, positive when it delivers it</translation>
    </message>
    <message>
        <source>la potenza del generatore 2, positiva se la eroga</source>
        <translation>the power of generator 2, positive when it delivers it</translation>
    </message>
    <message>
        <source>la potenza dissipata in R1</source>
        <translation>the power dissipated in R1</translation>
    </message>
    <message>
        <source>la potenza dissipata in R2</source>
        <translation>the power dissipated in R2</translation>
    </message>
    <message>
        <source>la potenza sul carico R3</source>
        <translation>the power in the load R3</translation>
    </message>
    <message>
        <source>la potenza erogata dai generatori che la erogano</source>
        <translation>the power delivered by the generators that deliver it</translation>
    </message>
    <message>
        <source>il rendimento, la potenza sul carico su quella erogata</source>
        <translation>the efficiency, the load&apos;s power over the power delivered</translation>
    </message>
    <message>
        <source>la potenza massima che il carico può ricevere, con R3 = Re</source>
        <translation>the greatest power the load can receive, with R3 = Re</translation>
    </message>
    <message>
        <source>il valore di R3 che riceve la potenza massima</source>
        <translation>the value of R3 that receives the greatest power</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il metodo «%1» calcola, nell&apos;ordine:</source>
        <translation>In the circuit of the schematic E1 and E2 (in V), R1, R2 and R3 (in Ω) are given. By the method “%1” work out, in order:</translation>
    </message>
    <message>
        <source>Quali generatori assorbono potenza invece di erogarla?</source>
        <translation>Which generators absorb power instead of delivering it?</translation>
    </message>
    <message>
        <source>Nessun generatore assorbe potenza: tutti e due la erogano.</source>
        <translation>No generator absorbs power: both deliver it.</translation>
    </message>
    <message>
        <source>Assorbe potenza, come un carico: %1.</source>
        <translation>Absorbs power, as a load does: %1.</translation>
    </message>
    <message>
        <source>Suggerimento: le formule del procedimento</source>
        <translation>Hint: the formulas of the method</translation>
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
        <translation>Usage: ambivolta-verifica --file N --seme S -o FILE.pdf [options]
Prepares a test on two real generators in parallel: one page per variant
(Version A, Version B, ...) and the worked solutions, in one PDF.
Without arguments it opens the window.

  --file N          number of variants, from 1 to 26 (default: 4)
  --seme S          seed of the draws, a whole number from 0 to
                    18446744073709551615; the same seed gives the same
                    test (if missing, one is drawn and printed)
  -o FILE.pdf       the file to write
  -o FILE.xml       the test for Moodle (Moodle XML): one Cloze question
                    per variant, in the test&apos;s category
  --valori E1:E2:R1:R2:R3
                    the values of the next variant, from Version A on, in
                    place of the drawn ones; a comma or a point for decimals
  --suggerimento    the formulas of the seven steps on every sheet
  --concordi        no current against its arrow
  --titolo TITLE    the title of the test
  --lingua L        the language of the sheets and the solutions: %1
                    (default: the program&apos;s)
  --metodo M        the method the test asks for and the key works:
                    %2 (default: thevenin)
  -h, --help        this help

Example: ambivolta-verifica --file 4 --seme 2027 -o verifica.pdf
</translation>
    </message>
    <message>
        <source>Il metodo «%1» non c&apos;è: i metodi sono %2.</source>
        <translation>There is no method “%1”: the methods are %2.</translation>
    </message>
    <message>
        <source>la tensione sul carico, somma dei due effetti</source>
        <translation>the voltage across the load, the sum of the two effects</translation>
    </message>
    <message>
        <source>la potenza assorbita dalle resistenze e dai generatori che la assorbono</source>
        <translation>the power absorbed by the resistances and by the generators that absorb it</translation>
    </message>
    <message>
        <source>il bilancio, zero</source>
        <translation>the balance, zero</translation>
    </message>
    <message>
        <source>Pe = la somma delle PE positive</source>
        <translation>Pe = the sum of the positive PE</translation>
    </message>
    <message>
        <source>Pa = PR1 + PR2 + PR3 meno le PE negative</source>
        <translation>Pa = PR1 + PR2 + PR3 minus the negative PE</translation>
    </message>
    <message>
        <source>Metodo</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Il metodo che la verifica chiede e le soluzioni svolgono</source>
        <translation>The method the test asks for and the key works</translation>
    </message>
    <message>
        <source>&amp;Metodo:</source>
        <translation>&amp;Method:</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of this catalogue&apos;s language, as its numbers are written: &quot;.&quot; in English, &quot;,&quot; in German.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Nessun generatore assorbe potenza: %1 la eroga, %2 non eroga né assorbe.</source>
        <translation>No generator absorbs power: %1 delivers it, %2 neither delivers nor absorbs.</translation>
    </message>
    <message>
        <source>Nessun generatore eroga né assorbe potenza.</source>
        <translation>No generator delivers or absorbs power.</translation>
    </message>
    <message>
        <source>Nessun generatore eroga potenza: il rendimento non è definito.</source>
        <translation>No generator delivers power: the efficiency is not defined.</translation>
    </message>
    <message>
        <source>I valori del circuito devono essere cinque numeri separati da due punti, E1:E2:R1:R2:R3 (per esempio 24:12:2:4,5:10).</source>
        <translation>The circuit&apos;s values must be five numbers separated by colons, E1:E2:R1:R2:R3 (for example 24:12:2:4.5:10).</translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>generatori che assorbono potenza con questi valori: %1; nelle file estratte: %2. La fila non è come le altre.</source>
        <translation>generators absorbing power with these values: %1; in the drawn variants: %2. The variant is not like the others.</translation>
    </message>
</context>
</TS>
